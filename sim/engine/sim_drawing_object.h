// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "sim/engine/geometry.h"
#include "sim/engine/write_target.h"
#include <CT380DUDeveviduze/host/drawing_object.h>

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace ct380::sim {

class ObjectList;
class SimAttributeSets;
class SimDrawing;
class SimDrawingObject;

// Finds an object of the same drawing by its id (nullptr when there is none).
using ObjectLookup = std::function<std::shared_ptr<SimDrawingObject>(std::int64_t)>;

// What every drawing object of the stand-in engine shares: an id that is stable and unique
// within its drawing, its place in a sheet or in a composite object (display order), members
// when it is a composite, visibility, attribute sets, and its state as JSON for the clipboard,
// undo and diagram files.
//
// Interface members count one call each with the fault injector and, when they change
// something, refuse on a read-only drawing (error 70). The plain C++ members (builders and
// accessors) do neither: they are the sim's own bookkeeping.
class SimDrawingObject : public DrawingObject,
                         public std::enable_shared_from_this<SimDrawingObject> {
public:
    ~SimDrawingObject() override;
    SimDrawingObject(const SimDrawingObject&) = delete;
    SimDrawingObject& operator=(const SimDrawingObject&) = delete;

    // Unique within the drawing; 0 until the drawing has registered the object.
    std::int64_t ObjectId() const noexcept { return id_; }
    // The kind's name in diagram files and on the clipboard ("Line", "Symbol", ...).
    virtual std::string_view KindName() const noexcept = 0;
    virtual std::int32_t TypeCode() const noexcept = 0;

    std::shared_ptr<SimDrawing> OwningDrawing() const { return drawing_.lock(); }
    // The composite that holds this object, nullptr on a sheet or when detached. (Parent gives
    // the sheet's object for an object on a sheet, Nothing for a detached one.)
    SimDrawingObject* ParentObject() const noexcept;
    // The list the object is in (a sheet's or a composite's), nullptr when detached.
    ObjectList* List() const noexcept { return list_; }
    std::size_t ListIndex() const noexcept { return index_; }
    // On a sheet itself, or a member of an object that is.
    bool IsOnSheet() const noexcept;
    bool IsVisible() const noexcept { return visible_; }
    void SetVisibleFlag(bool visible) noexcept { visible_ = visible; }

    // The members of a composite kind, nullptr for the simple kinds.
    ObjectList* Members() const noexcept { return members_.get(); }
    // Appends a member (taking it out of wherever it was).
    void AddMember(std::shared_ptr<SimDrawingObject> member);

    SimAttributeSets& Attributes() const;
    bool HasAttributes() const noexcept { return static_cast<bool>(attributes_); }

    // World extent, for fitting the view and for the canvas.
    virtual geometry::Box Extent() const = 0;
    // Moves the object, and its members with it.
    virtual void Translate(geometry::Point2 delta) = 0;

    // The object's own state, not its members or id.
    virtual void WriteState(nlohmann::json& state) const;
    virtual void ReadState(const nlohmann::json& state);
    // References to other objects of the drawing, by id (smart labels); read after every
    // object of a load or paste exists.
    virtual void WriteLinks(nlohmann::json& links) const;
    virtual void ReadLinks(const nlohmann::json& links, const ObjectLookup& lookup);

    std::int32_t Type() const override;
    Ref<DrawingObject> Parent() const override;
    Ref<ct380::DrawingObjects> DrawingObjects() const override;
    void Delete() override;
    bool Visible() const override;
    void SetVisible(bool visible) override;
    void BringToFront() override;
    void BringForward() override;
    void SendBackward() override;
    void SendToBack() override;
    bool HasAttributeSet(const QString& name) const override;
    Ref<ct380::AttributeSets> AttributeSets() const override;

protected:
    SimDrawingObject();

    // Called first by every interface member that changes the object.
    void BeginWrite() const;
    // Composite kinds call this in their constructor.
    void EnableMembers();
    // The members' extent and movement, for composites whose members are in world coordinates.
    geometry::Box MembersExtent() const;
    void TranslateMembers(geometry::Point2 delta);
    // The drawing has taken the object in; kinds pass the drawing on to their parts.
    virtual void OnRegistered();
    // Where the object's parts report their changes: its drawing, for this object.
    WriteTarget PartsTarget() const { return {drawing_, this}; }

private:
    friend class ObjectList;
    friend class SimDrawing;

    std::int64_t id_ = 0;
    std::weak_ptr<SimDrawing> drawing_;
    ObjectList* list_ = nullptr;
    std::size_t index_ = 0;
    bool visible_ = true;
    std::unique_ptr<ObjectList> members_;
    mutable std::shared_ptr<SimAttributeSets> attributes_;
};

} // namespace ct380::sim
