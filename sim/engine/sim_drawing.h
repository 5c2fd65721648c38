// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "sim/engine/distance_units.h"
#include "sim/engine/sim_dash_pattern.h"
#include "sim/engine/sim_drawing_object.h"
#include "sim/engine/sim_linear_style.h"
#include "sim/engine/sim_select_set.h"
#include "sim/engine/sim_sheet.h"
#include "sim/engine/sim_window.h"
#include "sim/engine/undo_stack.h"
#include "sim/engine/write_target.h"
#include <CT380DUDeveviduze/host/drawing.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace ct380::sim {

class SimOstraApplication;

// A drawing of the stand-in engine: sheets with their objects, the selection, units and
// precision, named line styles and dash patterns, its window and its undo stack. Made by New():
// objects, sheets and views refer back to it weakly.
//
// Building a diagram (tests, diagram files) goes through the plain members: Create, Add,
// AddSheet, the style tables and the settings. They count no calls and ignore ReadOnly.
class SimDrawing final : public Drawing, public std::enable_shared_from_this<SimDrawing> {
public:
    // The style a new object gets, and the one that keeps each member's own format.
    static constexpr const char* DefaultStyleName = "Default";
    static constexpr const char* AsDrawnStyleName = "As Drawn";
    // Gaps up to this width are closed by a connector's gap service unless the drawing says
    // otherwise (docs/geometry.md).
    static constexpr double DefaultHealTolerance = 0.005;
    static constexpr int DefaultDistancePrecision = 3;
    static constexpr int DefaultAnglePrecision = 2;

    // One sheet, the metric default units, the standard styles and patterns.
    static std::shared_ptr<SimDrawing> New();
    ~SimDrawing() override;

    std::int32_t Type() const override;
    QString FormatUnit(std::int32_t unitKind, double value) const override;
    double ParseUnitValue(std::int32_t unitKind, const QString& text) const override;
    bool ReadOnly() const override;
    Ref<ct380::SelectSet> SelectSet() const override;
    Ref<Sheet> ActiveSheet() const override;
    std::int32_t DistanceUnits() const override;
    Ref<ct380::LinearStyles> LinearStyles() const override;
    Ref<ct380::DashPatterns> DashPatterns() const override;
    Ref<ct380::Windows> Windows() const override;

    // A new object of the drawing with the next free id, not yet on a sheet.
    template <class T, class... Args> std::shared_ptr<T> Create(Args&&... args)
    {
        auto object = std::make_shared<T>(std::forward<Args>(args)...);
        Register(object, 0);
        return object;
    }
    // As Create, with a given id (loading a file); an id in use raises error 457.
    template <class T, class... Args>
    std::shared_ptr<T> CreateWithId(std::int64_t id, Args&&... args)
    {
        auto object = std::make_shared<T>(std::forward<Args>(args)...);
        Register(object, id);
        return object;
    }
    // Create, then place it in front on the active sheet.
    template <class T, class... Args> std::shared_ptr<T> Add(Args&&... args)
    {
        auto object = Create<T>(std::forward<Args>(args)...);
        ActiveSimSheet().Append(object);
        return object;
    }
    // Takes an object created elsewhere into the drawing; id 0 takes the next free one.
    void Register(const std::shared_ptr<SimDrawingObject>& object, std::int64_t id);
    // O(1); nullptr for an id no living object of the drawing has.
    std::shared_ptr<SimDrawingObject> ObjectById(std::int64_t id) const;

    SimSheet& ActiveSimSheet() const { return *sheets_[activeSheet_]; }
    const std::shared_ptr<SimSheet>& ActiveSheetPtr() const { return sheets_[activeSheet_]; }
    const std::vector<std::shared_ptr<SimSheet>>& Sheets() const noexcept { return sheets_; }
    SimSheet& AddSheet(QString name);
    void SetActiveSheet(std::size_t index);

    SimSelectSet& Selection() { return *selection_; }
    const SimSelectSet& Selection() const { return *selection_; }

    const QString& Name() const noexcept { return name_; }
    void SetName(QString name) { name_ = std::move(name); }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
    bool IsReadOnly() const noexcept { return readOnly_; }
    // A code that names no distance unit raises error 380.
    void SetDistanceUnits(std::int32_t code);
    const ct380::sim::DistanceUnit& DistanceUnitEntry() const noexcept { return *distanceUnit_; }
    int DistancePrecision() const noexcept { return distancePrecision_; }
    void SetDistancePrecision(int decimals);
    std::int32_t AngleUnits() const noexcept { return angleUnit_; }
    void SetAngleUnits(std::int32_t code);
    int AnglePrecision() const noexcept { return anglePrecision_; }
    void SetAnglePrecision(int decimals);
    double HealTolerance() const noexcept { return healTolerance_; }
    void SetHealTolerance(double metres) { healTolerance_ = metres; }

    const std::vector<std::shared_ptr<SimLinearStyle>>& NamedStyles() const noexcept
    {
        return styles_;
    }
    // A pattern name that is empty or names no pattern gives a continuous line.
    std::shared_ptr<SimLinearStyle> AddLinearStyle(const QString& name, std::int32_t color,
                                                   double width, const QString& patternName,
                                                   bool modifiable);
    std::shared_ptr<SimLinearStyle> FindLinearStyle(const QString& name) const;
    const std::vector<std::shared_ptr<SimDashPattern>>& Patterns() const noexcept
    {
        return patterns_;
    }
    std::shared_ptr<SimDashPattern> AddDashPattern(const QString& name, std::vector<double> dashes,
                                                   double endGap = 0.0);
    std::shared_ptr<SimDashPattern> FindDashPattern(const QString& name) const;
    // A new object's own style: a copy of the named style, or of "Default" when there is none.
    std::shared_ptr<SimLinearStyle> NewObjectStyle(const QString& name = DefaultStyleName) const;

    SimWindow& Window() const noexcept { return *window_; }
    const std::shared_ptr<SimWindow>& WindowPtr() const noexcept { return window_; }
    // Another window on the drawing, after the ones it has.
    SimWindow& AddWindow(std::int32_t type);

    // Counts every change made through the object model, for the canvas and for undo steps.
    std::uint64_t Revision() const noexcept { return revision_; }
    // Called before each change through the object model (schedule a repaint, do not paint),
    // with the object about to change, or null for a change of no one object (a sheet's or a
    // composite's list, a sheet's size, an undo or redo).
    using ChangeListener = std::function<void(const SimDrawingObject*)>;
    void SetChangeListener(ChangeListener listener) { listener_ = std::move(listener); }
    // Refuses a change to a read-only drawing (error 70); counts the change otherwise.
    void BeginWrite();
    // BeginWrite for a change of the object, which an open undo step records first.
    void BeginWrite(const SimDrawingObject& object);
    void BeginWrite(SimSheetSetup& setup);
    // What a command (of the library or the engine) changes undoes as one step: a command that
    // changes nothing leaves none. Steps nest; the outermost names the step.
    void BeginCommandStep(QString label) { undo_.Open(std::move(label)); }
    void EndCommandStep() { undo_.Close(); }
    // Undo and Redo as changes of the drawing (refused when it is read-only); false when there
    // is no step to play.
    bool Undo();
    bool Redo();
    // The object has left its sheet or group: it is no longer selected or marked.
    void ObjectDeleted(SimDrawingObject& object);

    SimUndoStack& UndoStack() noexcept { return undo_; }

    // The engine that has the drawing open, nullptr when none has.
    SimOstraApplication* Application() const noexcept { return application_; }
    void SetApplication(SimOstraApplication* application) noexcept { application_ = application; }

private:
    struct Key {
        explicit Key() = default;
    };

public:
    // For New() only: the key cannot be made outside the class.
    explicit SimDrawing(Key);

private:
    // Refuses a change to a read-only drawing, counts it and tells the listener.
    void Announce(const SimDrawingObject* object);
    void AddStandardStylesAndPatterns();
    void SweepGoneObjects();

    QString name_;
    std::vector<std::shared_ptr<SimSheet>> sheets_;
    std::size_t activeSheet_ = 0;
    std::shared_ptr<SimSelectSet> selection_;
    std::unordered_map<std::int64_t, std::weak_ptr<SimDrawingObject>> objects_;
    // Entries in objects_ after its last sweep.
    static constexpr std::size_t SweptAtLeast = 64;
    std::size_t swept_ = SweptAtLeast;
    std::int64_t nextId_ = 1;
    bool readOnly_ = false;
    const ct380::sim::DistanceUnit* distanceUnit_;
    int distancePrecision_ = DefaultDistancePrecision;
    std::int32_t angleUnit_ = angle_unit::Degree;
    int anglePrecision_ = DefaultAnglePrecision;
    double healTolerance_ = DefaultHealTolerance;
    std::vector<std::shared_ptr<SimLinearStyle>> styles_;
    std::vector<std::shared_ptr<SimDashPattern>> patterns_;
    std::shared_ptr<SimWindow> window_;
    std::vector<std::shared_ptr<SimWindow>> windows_;
    std::uint64_t revision_ = 0;
    ChangeListener listener_;
    SimUndoStack undo_;
    SimOstraApplication* application_ = nullptr;
};

// Opens a command step on the drawing for the scope's life.
class CommandStep {
public:
    CommandStep(SimDrawing& drawing, QString label) : drawing_(drawing)
    {
        drawing_.BeginCommandStep(std::move(label));
    }
    ~CommandStep() { drawing_.EndCommandStep(); }
    CommandStep(const CommandStep&) = delete;
    CommandStep& operator=(const CommandStep&) = delete;

private:
    SimDrawing& drawing_;
};

} // namespace ct380::sim
