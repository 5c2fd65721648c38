// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/engine/sim_drawing.h"

#include "sim/engine/collection_views.h"
#include "sim/engine/engine_errors.h"
#include "sim/engine/sim_ostra_application.h"
#include "sim/engine/unit_text.h"
#include "sim/fault_injection.h"
#include <CT380DUDeveviduze/host/object_types.h>

#include <QLocale>

#include <utility>

#include <algorithm>

namespace ct380::sim {
namespace {

// Keeps the state of one drawing: sheets, styles, patterns, units, windows, the table of objects
// by id and the undo stack. New makes the drawing first and fills it with the standard content
// afterwards. Changes through the object model come in at a BeginWrite overload, which goes
// through Announce and, for an object or a sheet setup, then lets the undo stack take note; the
// caller changes its data only after that returns. The object table holds weak references, so
// being listed in it keeps no object alive.
constexpr double Millimetre = 0.001;

struct StandardPattern {
    const char* name;
    std::vector<double> dashesInMillimetres;
    double endGapInMillimetres;
};

// The ten line types the format dialogs offer, and one more that none of them names.
const std::vector<StandardPattern>& StandardPatterns()
{
    // Built once, on the first call. Each list that is not empty has an even count, so a repeat
    // starts with a drawn length again: Chain draws 12, skips 3, draws 3, skips 3, and starts over
    // after 21 mm.
    static const std::vector<StandardPattern> patterns{
        {"Continuous", {}, 0.0},
        {"Dash", {6.0, 3.0}, 0.0},
        {"Chain", {12.0, 3.0, 3.0, 3.0}, 0.0},
        {"Centered Chain", {20.0, 3.0, 6.0, 3.0}, 0.0},
        {"Double Chain", {12.0, 3.0, 3.0, 3.0, 3.0, 3.0}, 0.0},
        {"Dot", {0.5, 2.0}, 0.0},
        {"Dash Dot", {6.0, 3.0, 0.5, 3.0}, 0.0},
        {"Dash Dash Dot", {6.0, 3.0, 6.0, 3.0, 0.5, 3.0}, 0.0},
        {"Dash Dot Dot", {6.0, 3.0, 0.5, 3.0, 0.5, 3.0}, 0.0},
        {"End Gap", {}, 2.0},
        {"Hidden", {3.0, 1.5}, 0.0},
    };
    return patterns;
}

struct StandardStyle {
    const char* name;
    std::int32_t color;
    double widthInMillimetres;
    const char* pattern;
    bool modifiable;
};

// Red sits in the lowest byte and blue in the highest of the three: Teal, 0x808000, is half blue
// and half green with no red.
constexpr std::int32_t Black = 0x000000;
constexpr std::int32_t Red = 0x0000FF;
constexpr std::int32_t Grey = 0x808080;
constexpr std::int32_t Teal = 0x808000;

const std::vector<StandardStyle>& StandardStyles()
{
    // A pattern named here must match an entry of StandardPatterns to the letter, as an unknown
    // name gives a continuous line without any error. Widths are converted to metres later, 0.25
    // becoming 0.00025.
    static const std::vector<StandardStyle> styles{
        {SimDrawing::AsDrawnStyleName, NoColour, 0.0, "", false},
        {SimDrawing::DefaultStyleName, Black, 0.25, "", true},
        {"Process Line", Black, 0.5, "", false},
        {"Utility Line", Teal, 0.35, "", true},
        {"Instrument Signal", Red, 0.25, "Dash", true},
        {"Centre Line", Grey, 0.18, "Chain", true},
        {"Hidden Line", Grey, 0.18, "Hidden", true},
        {"Thick", Black, 0.7, "", true},
    };
    return styles;
}

QString Utf8Text(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// Members initialise in the order the class declares them, window_ before windows_, so the list
// starts with the main window and not a null pointer. No sheet exists yet, so the active sheet
// must not be asked for until New has added one.
SimDrawing::SimDrawing(Key)
    : selection_(std::make_shared<SimSelectSet>()),
      distanceUnit_(FindDistanceUnit(distance_unit::Millimetre)),
      window_(std::make_shared<SimWindow>(ObjectTypeDrawingWindow)), windows_{window_}, undo_(*this)
{}

std::shared_ptr<SimDrawing> SimDrawing::New()
{
    // The sheets and styles refer back to the drawing, which needs its shared_ptr first.
    auto drawing = std::make_shared<SimDrawing>(Key{});
    // activeSheet_ starts at 0 and is used as an index without a check, so the first sheet has to
    // exist before the drawing is handed out.
    drawing->AddSheet(QStringLiteral("Sheet1"));
    drawing->AddStandardStylesAndPatterns();
    return drawing;
}

SimDrawing::~SimDrawing() = default;

std::int32_t SimDrawing::Type() const
{
    FaultInjector::Touch("Drawing.Type");
    return ObjectTypeDrawing;
}

namespace {

// Texts are written and read with the decimal separator of the user's locale (the default
// locale), as every other number in a dialog is; a "." always reads as one too. The rules
// themselves know only ".".
QString WithLocaleSeparator(const std::string& text)
{
    QString shown = Utf8Text(text);
    const QString separator = QLocale().decimalPoint();
    if (separator != QStringLiteral("."))
        shown.replace(QLatin1Char('.'), separator);
    return shown;
}

std::string WithPointSeparator(const QString& text)
{
    const QString separator = QLocale().decimalPoint();
    if (separator == QStringLiteral("."))
        return text.toStdString();
    // Works on a copy, because replace changes the string in place. With a comma as separator,
    // "12,5" becomes "12.5", and "12.5" comes through unchanged.
    return QString(text).replace(separator, QStringLiteral(".")).toStdString();
}

} // namespace

QString SimDrawing::FormatUnit(std::int32_t unitKind, double value) const
{
    FaultInjector::Touch("Drawing.FormatUnit");
    try {
        if (unitKind == UnitKindDistance)
            return WithLocaleSeparator(FormatDistance(value, *distanceUnit_, distancePrecision_));
        if (unitKind == UnitKindAngle)
            return WithLocaleSeparator(FormatAngle(value, angleUnit_, anglePrecision_));
    } catch (const UnitTextError& e) {
        RaiseError(error_number::Overflow, QString::fromUtf8(e.what()), EngineErrorSource());
    }
    RaiseInvalidCall(QStringLiteral("unit kind %1").arg(unitKind));
}

double SimDrawing::ParseUnitValue(std::int32_t unitKind, const QString& text) const
{
    FaultInjector::Touch("Drawing.ParseUnitValue");
    // Checked before anything is parsed, so the choices below can take every kind that is not a
    // distance to be an angle.
    if (unitKind != UnitKindDistance && unitKind != UnitKindAngle)
        RaiseInvalidCall(QStringLiteral("unit kind %1").arg(unitKind));
    const std::string utf8 = WithPointSeparator(text);
    const QString kind =
        unitKind == UnitKindDistance ? QStringLiteral("a distance") : QStringLiteral("an angle");
    try {
        return unitKind == UnitKindDistance ? ParseDistance(utf8, *distanceUnit_)
                                            : ParseAngle(utf8, angleUnit_);
    } catch (const UnitOverflowError&) {
        // A number too large to hold is an Overflow, while text that cannot be read is a
        // TypeMismatch. Both messages quote the text as it was passed in, not the form with the
        // separator replaced.
        RaiseError(error_number::Overflow,
                   QStringLiteral("\"%1\" is %2 too large to hold").arg(text, kind),
                   EngineErrorSource());
    } catch (const UnitTextError& e) {
        RaiseError(
            error_number::TypeMismatch,
            QStringLiteral("\"%1\" is not %2 (%3)").arg(text, kind, QString::fromUtf8(e.what())),
            EngineErrorSource());
    }
}

bool SimDrawing::ReadOnly() const
{
    FaultInjector::Touch("Drawing.ReadOnly");
    return readOnly_;
}

Ref<ct380::SelectSet> SimDrawing::SelectSet() const
{
    FaultInjector::Touch("Drawing.SelectSet");
    return Ref<ct380::SelectSet>(selection_);
}

Ref<Sheet> SimDrawing::ActiveSheet() const
{
    FaultInjector::Touch("Drawing.ActiveSheet");
    // The index needs no check here: SetActiveSheet refuses one past the end, and no member of the
    // drawing removes a sheet.
    return Ref<Sheet>(sheets_[activeSheet_]);
}

std::int32_t SimDrawing::DistanceUnits() const
{
    FaultInjector::Touch("Drawing.DistanceUnits");
    return distanceUnit_->code;
}

Ref<ct380::LinearStyles> SimDrawing::LinearStyles() const
{
    FaultInjector::Touch("Drawing.LinearStyles");
    return MakeVectorView<LinearStyle>(shared_from_this(), styles_, "LinearStyles.Count",
                                       "LinearStyles.Item");
}

Ref<ct380::DashPatterns> SimDrawing::DashPatterns() const
{
    FaultInjector::Touch("Drawing.DashPatterns");
    return MakeVectorView<DashPattern>(shared_from_this(), patterns_, "DashPatterns.Count",
                                       "DashPatterns.Item");
}

Ref<ct380::Windows> SimDrawing::Windows() const
{
    FaultInjector::Touch("Drawing.Windows");
    return MakeVectorView<ct380::Window>(shared_from_this(), windows_, "Windows.Count",
                                         "Windows.Item");
}

// Gives the object its id and its link to the drawing, then enters it in the table. An id counts
// as taken only while its object is alive, so the id of an object that has gone can be given
// again.
void SimDrawing::Register(const std::shared_ptr<SimDrawingObject>& object, std::int64_t id)
{
    if (id == 0) {
        id = nextId_++;
    } else {
        if (ObjectById(id))
            RaiseKeyExists(QStringLiteral("object id %1").arg(id));
        // Keeps automatic ids clear of loaded ones. With nextId_ at 5, loading id 9 moves it to
        // 10, while loading id 3 leaves it at 5.
        nextId_ = std::max(nextId_, id + 1);
    }
    object->id_ = id;
    object->drawing_ = weak_from_this();
    // Assignment, not insertion, so that an expired entry left under the same id is replaced.
    objects_[id] = object;
    SweepGoneObjects();
    // Comes last because the object passes its drawing on to its parts here, and so needs drawing_
    // to be set.
    object->OnRegistered();
}

// The entry of an object that has gone would keep its memory, made in one piece with the
// reference count: the entries are swept whenever the table has doubled since the last sweep,
// so it keeps in step with the living objects at a constant cost a registration.
void SimDrawing::SweepGoneObjects()
{
    // The first sweep comes at 128 entries. If 100 of them are still living, the next comes at
    // 200.
    if (objects_.size() < 2 * swept_)
        return;
    std::erase_if(objects_, [](const auto& entry) { return entry.second.expired(); });
    // Without the lower bound a table with one survivor would be swept again at two entries, and
    // small drawings would pay for a sweep at nearly every registration.
    swept_ = std::max(objects_.size(), SweptAtLeast);
}

std::shared_ptr<SimDrawingObject> SimDrawing::ObjectById(std::int64_t id) const
{
    const auto it = objects_.find(id);
    // Locking an expired entry also gives nullptr, so callers cannot tell an object that has gone
    // from an id never used.
    return it == objects_.end() ? nullptr : it->second.lock();
}

SimSheet& SimDrawing::AddSheet(QString name)
{
    auto sheet = std::make_shared<SimSheet>(std::move(name));
    sheet->SetDrawing(weak_from_this());
    sheets_.push_back(sheet);
    // The reference stays good when more sheets are added, since the vector holds pointers and
    // only those move. The new sheet does not become the active one.
    return *sheet;
}

SimWindow& SimDrawing::AddWindow(std::int32_t type)
{
    windows_.push_back(std::make_shared<SimWindow>(type));
    return *windows_.back();
}

void SimDrawing::SetActiveSheet(std::size_t index)
{
    if (index >= sheets_.size())
        RaiseError(error_number::SubscriptOutOfRange);
    activeSheet_ = index;
}

void SimDrawing::SetDistanceUnits(std::int32_t code)
{
    const auto* unit = FindDistanceUnit(code);
    if (!unit)
        RaiseInvalidValue(QStringLiteral("distance unit %1").arg(code));
    // Assigned only after the lookup has succeeded, so a refused code leaves the former unit in
    // place and distanceUnit_ is never set to null here.
    distanceUnit_ = unit;
}

void SimDrawing::SetDistancePrecision(int decimals)
{
    distancePrecision_ = std::clamp(decimals, 0, MaxUnitPrecision);
}

void SimDrawing::SetAngleUnits(std::int32_t code)
{
    if (!IsAngleUnit(code))
        RaiseInvalidValue(QStringLiteral("angle unit %1").arg(code));
    angleUnit_ = code;
}

void SimDrawing::SetAnglePrecision(int decimals)
{
    anglePrecision_ = std::clamp(decimals, 0, MaxUnitPrecision);
}

std::shared_ptr<SimLinearStyle> SimDrawing::AddLinearStyle(const QString& name, std::int32_t color,
                                                           double width, const QString& patternName,
                                                           bool modifiable)
{
    if (FindLinearStyle(name))
        RaiseKeyExists(name);
    // The pattern is looked up now, not when the style is used, so it has to be added before any
    // style that names it.
    auto style = std::make_shared<SimLinearStyle>(name, color, width, FindDashPattern(patternName),
                                                  modifiable);
    // With no object in the target, a change to a named style is announced as a change of the
    // drawing as a whole, and no object is recorded for undo.
    style->SetTarget({weak_from_this(), nullptr});
    styles_.push_back(style);
    return style;
}

std::shared_ptr<SimLinearStyle> SimDrawing::FindLinearStyle(const QString& name) const
{
    const auto it = std::find_if(styles_.begin(), styles_.end(),
                                 [&name](const auto& s) { return s->StyleName() == name; });
    return it == styles_.end() ? nullptr : *it;
}

std::shared_ptr<SimDashPattern>
SimDrawing::AddDashPattern(const QString& name, std::vector<double> dashes, double endGap)
{
    if (FindDashPattern(name))
        RaiseKeyExists(name);
    auto pattern = std::make_shared<SimDashPattern>(name, std::move(dashes), endGap);
    patterns_.push_back(pattern);
    return pattern;
}

std::shared_ptr<SimDashPattern> SimDrawing::FindDashPattern(const QString& name) const
{
    const auto it = std::find_if(patterns_.begin(), patterns_.end(),
                                 [&name](const auto& p) { return p->PatternName() == name; });
    return it == patterns_.end() ? nullptr : *it;
}

std::shared_ptr<SimLinearStyle> SimDrawing::NewObjectStyle(const QString& name) const
{
    auto source = FindLinearStyle(name);
    if (!source)
        source = FindLinearStyle(QString::fromLatin1(DefaultStyleName));
    // A copy, so that formatting one object leaves the named style and other objects alone. The
    // fallback relies on the Default style, which New adds and no member removes.
    auto style = std::make_shared<SimLinearStyle>(*source);
    style->SetTarget({std::const_pointer_cast<SimDrawing>(shared_from_this()), nullptr});
    return style;
}

void SimDrawing::BeginWrite()
{
    Announce(nullptr);
}

void SimDrawing::BeginWrite(const SimDrawingObject& object)
{
    // Announce goes first: on a read-only drawing it raises before the undo stack has recorded
    // anything.
    Announce(&object);
    undo_.WillChange(object);
}

void SimDrawing::Announce(const SimDrawingObject* object)
{
    // Tested before the counters and the listener, so a refused change leaves the revision as it
    // was and triggers no repaint.
    if (readOnly_)
        RaisePermissionDenied();
    ++revision_;
    FaultInjector::NoteWrite();
    if (listener_)
        listener_(object);
}

void SimDrawing::BeginWrite(SimSheetSetup& setup)
{
    BeginWrite();
    undo_.WillChange(setup);
}

bool SimDrawing::Undo()
{
    // Asked before BeginWrite, so that with nothing to undo the call returns false even on a
    // read-only drawing, and neither counts a change nor calls the listener.
    if (!undo_.CanUndo())
        return false;
    BeginWrite();
    return undo_.Undo();
}

bool SimDrawing::Redo()
{
    if (!undo_.CanRedo())
        return false;
    BeginWrite();
    return undo_.Redo();
}

// Clears the object from the selection and, when an application has the drawing open, tells that
// too. It then does the same for the members at every depth, since a member can be selected on its
// own: a group of two lines makes three calls.
void SimDrawing::ObjectDeleted(SimDrawingObject& object)
{
    selection_->Remove(&object);
    if (application_)
        application_->ObjectDeleted(object);
    if (const auto* members = object.Members()) {
        for (const auto& member : members->Items())
            ObjectDeleted(*member);
    }
}

void SimDrawing::AddStandardStylesAndPatterns()
{
    // Patterns go in before styles because AddLinearStyle resolves pattern names at once; the
    // other way round, Centre Line would not find Chain and would be drawn continuous.
    for (const auto& p : StandardPatterns()) {
        std::vector<double> dashes;
        for (const double mm : p.dashesInMillimetres)
            dashes.push_back(mm * Millimetre);
        AddDashPattern(QString::fromLatin1(p.name), std::move(dashes),
                       p.endGapInMillimetres * Millimetre);
    }
    for (const auto& s : StandardStyles()) {
        AddLinearStyle(QString::fromLatin1(s.name), s.color, s.widthInMillimetres * Millimetre,
                       QString::fromLatin1(s.pattern), s.modifiable);
    }
}

// Does nothing when the target has no living drawing, so an object can be set up freely before it
// is registered. The locked pointer keeps the drawing alive until the change has been announced.
void BeginWriteOn(const WriteTarget& target)
{
    const auto drawing = target.drawing.lock();
    if (!drawing)
        return;
    if (target.object)
        drawing->BeginWrite(*target.object);
    else
        drawing->BeginWrite();
}

} // namespace ct380::sim
