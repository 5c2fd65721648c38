// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "properties/line_format.h"

#include "kit/colour_tool.h"
#include "kit/combo_box.h"
#include "kit/image_combo.h"
#include "kit/image_list.h"
#include "properties/frm_properties.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"
#include "runtime/host_references.h"
#include "runtime/report_errors.h"
#include "shared/colour_index.h"
#include "shared/is_metric.h"
#include <CT380DUDeveviduze/host/drawing.h>
#include <CT380DUDeveviduze/host/drawing_object.h>
#include <CT380DUDeveviduze/host/object_types.h>
#include <CT380DUDeveviduze/host/ostra_application.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace ct380 {
namespace {

// Engine names the tab treats specially: a symbol drawn with its members' own format, and a
// line without a pattern.
const QString kAsDrawn = QStringLiteral("As Drawn");
// Works in both directions: PatternName returns it for a style without a pattern, and the
// restyling functions turn it back into an empty pattern or dash name. It is also compared with
// line type keys, which are the image tags, so the image for a plain line has to carry exactly
// this tag.
const QString kContinuous = QStringLiteral("Continuous");

// The engine's value of "no colour", which the picker reports as -1.
constexpr std::int32_t kNoColour = static_cast<std::int32_t>(0x80000000u);
// Two widths closer than this (metres) are the same list entry.
constexpr double kWidthTolerance = 1e-7;

// The kinds that IsLinearObject accepts, used to pick the members of an arrow. The list is wider
// than what the tab can edit as an object of its own: a polygon counts as a linear member, but
// StyleFromObject and ApplyFormatSettings raise the unsupported type error for it.
constexpr auto kLinearTypes = std::to_array<std::int32_t>({
    ObjectTypePoint,
    ObjectTypeLine,
    ObjectTypeCircle,
    ObjectTypeArc,
    ObjectTypeEllipse,
    ObjectTypeEllipticalArc,
    ObjectTypeRectangle,
    ObjectTypeSymbol,
    ObjectTypeConnector,
    ObjectTypeLineString,
    ObjectTypePolygon,
    ObjectTypeBSplineCurve,
    ObjectTypeCurve,
    ObjectTypeComplexString,
    ObjectTypeComplexShape,
    ObjectTypePointString,
});

// True for the kinds whose linear style is read from and written to the object itself. Symbols,
// connectors and arrows are left out because each takes its own path when settings are applied.
bool IsPrimitiveType(std::int32_t type) noexcept
{
    switch (type) {
    case ObjectTypePoint:
    case ObjectTypeLine:
    case ObjectTypeCircle:
    case ObjectTypeArc:
    case ObjectTypeEllipse:
    case ObjectTypeEllipticalArc:
    case ObjectTypeRectangle:
        return true;
    default:
        return false;
    }
}

// Asks the application anew on each call, so the result follows a change of the active drawing and
// should not be mixed with a drawing fetched earlier.
Ref<Drawing> ActiveDrawing()
{
    return Shared().OstraApplication->ActiveDrawing();
}

// The error number thrown here is the one ContinuingStep checks for, so raising it inside such a
// step ends the whole procedure, where another error would only be reported.
[[noreturn]] void RaiseUnsupportedType(const QString& procedure)
{
    throw ComError(UnsupportedObjectTypeError, LoadResString(res::UnsupportedObjectType),
                   PrefixedProcedure(procedure));
}

// Turns a missing pattern into the name Continuous, so that a plain line can be looked up in the
// line type list like a dashed one.
QString PatternName(const Ref<LinearStyle>& style)
{
    const Ref<DashPattern> pattern = style->Pattern();
    return pattern ? pattern->Name() : kContinuous;
}

// Compares names exactly, including case, and returns an empty reference when the drawing has no
// such style; callers have to test for that.
Ref<LinearStyle> FindStyle(const QString& name)
{
    const Ref<LinearStyles> styles = ActiveDrawing()->LinearStyles();
    for (const Ref<LinearStyle>& style : *styles) {
        if (style->Name() == name)
            return style;
    }
    return {};
}

// Runs one step of a procedure that reports each failure and goes on with its next step, but
// ends on an unsupported object kind. False when the procedure has to end.
template <class Step> bool ContinuingStep(const QString& procedure, Step&& step) noexcept
{
    // True also comes back after a reported failure of another kind. The caller then goes on with
    // whatever the failed step left unset.
    const auto error = ReportedError({.procedure = procedure}, std::forward<Step>(step));
    return !error || error->Number() != UnsupportedObjectTypeError;
}

// As ContinuingStep, for the refresh procedures, which report as the form and always go on.
template <class Step> void FormStep(const QString& procedure, Step&& step) noexcept
{
    ReportErrors({.procedure = procedure, .source = QStringLiteral("frmProperties")},
                 std::forward<Step>(step));
}

// The tab's settings, read in full before an object is changed. The colour is already the engine's
// value, with -1 replaced by kNoColour, and the key is an empty string when no line type is
// selected.
struct TabValues {
    QString styleName;
    std::int32_t colour;
    double width;
    QString lineTypeKey;
};

// Gives the target the named style, if the drawing has one, then writes the tab's colour,
// width and line type to whatever style the target has.
void Restyle(DrawingObject& target, const TabValues& values)
{
    if (const Ref<LinearStyle> named = FindStyle(values.styleName))
        target.SetLinearStyle(named);
    // Read after the assignment above, since a style fetched earlier would be the one just
    // replaced.
    const Ref<LinearStyle> style = target.LinearStyle();
    style->SetColor(values.colour);
    style->SetWidth(values.width);
    // Three cases: Continuous removes the pattern, the default key leaves the pattern as it is,
    // and another key is looked up among the drawing's dash patterns. A key that no pattern
    // carries changes nothing.
    if (values.lineTypeKey == kContinuous) {
        style->SetPattern({});
    } else if (values.lineTypeKey != DefaultLineTypeKey) {
        const Ref<DashPatterns> patterns = ActiveDrawing()->DashPatterns();
        for (const Ref<DashPattern>& pattern : *patterns) {
            if (pattern->Name() == values.lineTypeKey) {
                style->SetPattern(pattern);
                break;
            }
        }
    }
}

// A symbol takes its format through properties of its own, by name, instead of through a style
// object. Dash names are therefore passed on without the lookup that Restyle makes.
void RestyleSymbol(DrawingObject& symbol, const TabValues& values)
{
    // Set before the test below, because As Drawn has to reach the symbol too; only the colour,
    // width and dash are skipped for it, as the members then keep their own.
    symbol.SetLinearName(values.styleName);
    if (values.styleName == kAsDrawn)
        return;
    symbol.SetLinearColor(values.colour);
    symbol.SetWidth(values.width);
    if (values.lineTypeKey == kContinuous)
        symbol.SetDashName(QString());
    else if (values.lineTypeKey != DefaultLineTypeKey)
        symbol.SetDashName(values.lineTypeKey);
}

// Restyles the arrow's linear members but its leader; without a leader none is restyled.
void RestyleArrow(DrawingObject& arrow, const TabValues& values)
{
    arrow.SetGraphicsFitToText(false);
    const Ref<DrawingObject> leader = arrow.GetLeader(1);
    // The members are collected first and restyled in a second loop, so the arrow's live
    // collection is not being walked while its members change.
    std::vector<Ref<DrawingObject>> members;
    const Ref<DrawingObjects> all = arrow.DrawingObjects();
    for (const Ref<DrawingObject>& member : *all) {
        if (IsLinearObject(member) && leader && !member.Is(leader))
            members.push_back(member);
    }
    for (const Ref<DrawingObject>& member : members)
        Restyle(*member, values);
    // Runs once, after the last member. An error in one member leaves the function before this
    // point, with the earlier members already restyled.
    arrow.UpdateGraphics();
}

} // namespace

// Adds one item per image, with the image's tag as both key and text. The 1-based i is the item's
// position and its image number alike, so the list should be empty beforehand: the third image
// becomes item 3.
void AddLineTypeItems(ImageCombo& combo)
{
    const ListImages& images = combo.ImageList()->ListImages();
    for (std::int32_t i = 1; i <= images.Count(); ++i) {
        const QString tag = images.Item(i).Tag();
        combo.ComboItems().Add(i, tag, tag, i);
    }
}

// Fills the style, width and line type lists of the format page from the active drawing and the
// form's state. All of it is one reported block, so a failure leaves the later lists unfilled.
void SetupFormatControls(frmProperties& form) noexcept
{
    ReportErrorsPrefixed(QStringLiteral("SetupFormatControls"), [&] {
        auto& styles = form.Pages().format.cboStyle;
        const Ref<Drawing> drawing = ActiveDrawing();
        const Ref<LinearStyles> named = drawing->LinearStyles();
        for (const Ref<LinearStyle>& style : *named)
            styles.AddItem(style->Name());

        auto& widths = form.Pages().format.cboFormatWidth;
        widths.Clear();
        PropertiesState& state = form.State();
        // Starts at 1 because entry 0 of the width tables is not offered; a table of 10 elements
        // gives 9 list entries.
        const auto addWidths = [&](const auto& table) {
            for (std::size_t i = 1; i < table.size(); ++i)
                AddUnitEntry(state, widths, table[i]);
        };
        if (IsMetric(drawing->DistanceUnits()))
            addWidths(state.MetricLineWidths);
        else
            addWidths(state.ImperialLineWidths);

        auto& lineTypes = form.Pages().format.icboFormatType;
        lineTypes.ComboItems().Clear();
        AddLineTypeItems(lineTypes);
        // The default entry has to come last: SelectLineTypeEntry falls back to the last item, and
        // the enabling code recognises the default by its index being equal to the count. With 5
        // images it becomes item 6.
        lineTypes.ComboItems().Add(lineTypes.ComboItems().Count() + 1, DefaultLineTypeKey,
                                   DefaultLineTypeKey);
    });
}

// Finds the style that stands for an object and copies its settings into values. The kind decides
// the route: directly from primitives and symbols, through the line string of a connector, or from
// the first linear member of an arrow. The result is empty, and values untouched, when the type
// can't be read, is unsupported or yields no style.
Ref<LinearStyle> StyleFromObject(frmProperties& form, const Ref<EngineObject>& object,
                                 LineFormatValues& values) noexcept
{
    const QString procedure = QStringLiteral("StyleFromObject");
    Ref<LinearStyle> style;
    std::int32_t type = 0;
    const auto prefixed = [&] { return PrefixedProcedure(procedure); };
    QString reportName;
    // The function is noexcept, so a failure while composing the name must not escape; the reports
    // then merely lack it.
    IgnoreErrors([&] { reportName = prefixed(); });
    if (!ContinuingStep(reportName, [&] { type = object->Type(); }))
        return {};
    const bool goOn = ContinuingStep(reportName, [&] {
        const auto drawingObject = CastInterface<DrawingObject>(object);
        if (IsPrimitiveType(type) || type == ObjectTypeSymbol) {
            style = drawingObject->LinearStyle();
        } else if (type == ObjectTypeConnector) {
            style = drawingObject->LineString()->LinearStyle();
        } else if (type == ObjectTypeArrow) {
            // The members are taken from the edited object in the form's state; the object passed
            // in only supplies the type here.
            const auto edited = CastInterface<DrawingObject>(form.State().EditObject);
            const Ref<DrawingObjects> members = edited->DrawingObjects();
            for (const Ref<DrawingObject>& member : *members) {
                if (IsLinearObject(member)) {
                    style = member->LinearStyle();
                    break;
                }
            }
        } else {
            RaiseUnsupportedType(procedure);
        }
    });
    // Both tests are needed: a step that failed with an ordinary error still says to go on, but
    // has left no style.
    if (!goOn || !style)
        return {};
    return StyleFromLinearStyle(style, values);
}

Ref<LinearStyle> StyleFromLinearStyle(const Ref<LinearStyle>& style,
                                      LineFormatValues& values) noexcept
{
    QString procedure;
    IgnoreErrors([&] { procedure = PrefixedProcedure(QStringLiteral("StyleFromLinearStyle")); });
    const auto step = [&](auto&& body) { return ContinuingStep(procedure, body); };
    // The chain stops only on the unsupported type error. After another failure the next value is
    // still read, and the failed one keeps what the caller had put there.
    step([&] { values.styleName = style->Name(); }) &&
        step([&] { values.colour = style->Color(); }) &&
        step([&] { values.width = style->Width(); }) &&
        step([&] { values.patternName = PatternName(style); });
    return style;
}

// An object whose type can't be read is reported and counts as not linear.
bool IsLinearObject(const Ref<DrawingObject>& object) noexcept
{
    bool linear = false;
    ReportErrorsPrefixed(QStringLiteral("IsLinearObject"), [&] {
        const std::int32_t type = object->Type();
        linear = std::find(kLinearTypes.begin(), kLinearTypes.end(), type) != kLinearTypes.end();
    });
    return linear;
}

// Selects the list entry equal to a width and returns its 0-based index, or shows the width as a
// value and returns -1. Entries are compared as parsed distances, not as text: for a width of
// 0.00025, an entry parsed as 0.00025 matches, while one of 0.00035 is off by 0.0001, far above
// the tolerance.
std::int16_t SelectWidthEntry(frmProperties& form, ComboBox& widths, double width)
{
    const Ref<Drawing> drawing = ActiveDrawing();
    for (std::int16_t i = 0; i < widths.ListCount(); ++i) {
        const double entry = drawing->ParseUnitValue(UnitKindDistance, widths.List(i));
        if (std::abs(width - entry) < kWidthTolerance) {
            widths.SetListIndex(i);
            // The entry stands for this width until the user picks or types another.
            form.State().Shown.Remember(widths, widths.Text(), width);
            return i;
        }
    }
    ShowUnitValue(form.State(), widths, UnitKindDistance, width);
    return -1;
}

// Returns the 1-based index of the selected item. The list must not be empty and must end with the
// default entry, which is selected first and stays so if no key matches. With 6 items the search
// covers 1 to 5, and a result of 6 means default.
std::int32_t SelectLineTypeEntry(ImageCombo& lineTypes, const QString& name)
{
    ComboItems& items = lineTypes.ComboItems();
    const std::int32_t count = items.Count();
    items.Item(count).SetSelected(true);
    for (std::int32_t i = 1; i < count; ++i) {
        if (items.Item(i).Key() == name) {
            items.Item(i).SetSelected(true);
            return i;
        }
    }
    return count;
}

// Loads the format page from an object, one control per step, and records the starting selections
// in the form's state. The section text is captured by reference, so each step is reported under
// the section set just before it.
void SetGraphicFormatSettings(frmProperties& form, const Ref<EngineObject>& object) noexcept
{
    QString base;
    IgnoreErrors([&] { base = PrefixedProcedure(QStringLiteral("SetGraphicFormatSettings")); });
    QString section;
    const auto step = [&](auto&& body) { return ContinuingStep(base + section, body); };
    PropertiesState& state = form.State();

    LineFormatValues values;
    Ref<LinearStyle> style;
    if (!step([&] { style = StyleFromObject(form, object, values); }))
        return;

    section = QStringLiteral(":Style Name");
    if (!step([&] {
            auto& styles = form.Pages().format.cboStyle;
            for (std::int16_t i = 0; i < styles.ListCount(); ++i) {
                if (styles.List(i) == values.styleName) {
                    styles.SetListIndex(i);
                    break;
                }
            }
            // Recorded after the search, so it is the list's actual selection even when no entry
            // had the style's name.
            state.InitialStyleIndex = styles.ListIndex();
        }))
        return;

    section = QStringLiteral(":Color");
    if (!step([&] { form.Pages().format.hvrColor.SetSelectedIndex(ColourIndex(values.colour)); }))
        return;

    section = QStringLiteral(":Width");
    if (!step([&] {
            state.InitialWidthIndex =
                SelectWidthEntry(form, form.Pages().format.cboFormatWidth, style->Width());
        }))
        return;

    section = QStringLiteral(":Pattern");
    if (!step([&] {
            state.InitialLineTypeIndex = static_cast<std::int16_t>(
                SelectLineTypeEntry(form.Pages().format.icboFormatType, PatternName(style)));
        }))
        return;
    // Comes last because it needs the line type index stored by the step before. An index equal to
    // the item count is the default entry, so with 6 items an index of 6 disables the fields;
    // otherwise the style's own Modifiable decides.
    step([&] {
        // Without a style there is nothing the fields could change.
        if (!style || values.styleName == kAsDrawn ||
            state.InitialLineTypeIndex == form.Pages().format.icboFormatType.ComboItems().Count())
            form.DisableFormatFields();
        else if (style->Modifiable())
            form.EnableFormatFields();
        else
            form.DisableFormatFields();
    });
}

// Shows a style picked in the list. Each control has its own step, so one failure does not hold up
// the others. The initial selections in the form's state are left alone and still describe what
// SetGraphicFormatSettings recorded.
void SetFormatCtrlsFromLinearStyle(frmProperties& form, const Ref<LinearStyle>& style) noexcept
{
    const QString procedure = QStringLiteral("SetFormatCtrlsFromLinearStyle");
    FormStep(procedure,
             [&] { form.Pages().format.hvrColor.SetSelectedIndex(ColourIndex(style->Color())); });
    FormStep(procedure,
             [&] { SelectWidthEntry(form, form.Pages().format.cboFormatWidth, style->Width()); });
    std::int32_t lineType = 0;
    FormStep(procedure, [&] {
        lineType = SelectLineTypeEntry(form.Pages().format.icboFormatType, PatternName(style));
    });
    FormStep(procedure, [&] {
        const bool isDefault = lineType == form.Pages().format.icboFormatType.ComboItems().Count();
        if (style->Name() == kAsDrawn || isDefault)
            form.DisableFormatFields();
        else
            form.EnableFormatFields();
    });
}

void RefreshFormatFromStyle(frmProperties& form) noexcept
{
    const QString procedure = QStringLiteral("RefreshFormatFromStyle");
    QString name;
    FormStep(procedure, [&] { name = form.Pages().format.cboStyle.Text(); });
    Ref<LinearStyle> style;
    FormStep(procedure, [&] { style = FindStyle(name); });
    // A text that names no style in the drawing leaves the colour, width and line type as they
    // are.
    if (style)
        SetFormatCtrlsFromLinearStyle(form, style);
}

// Writes the tab to the edited object. All controls are read before the object is touched, so a
// width that can't be read leaves it unchanged. The choice by type mirrors StyleFromObject; a
// newly supported kind has to be added to both.
void ApplyFormatSettings(frmProperties& form) noexcept
{
    ReportErrors(QStringLiteral("ApplyFormatSettings"), [&] {
        TabValues values;
        values.styleName = form.Pages().format.cboStyle.Text();
        values.colour = form.Pages().format.hvrColor.SelectedColor();
        if (values.colour == -1)
            values.colour = kNoColour;
        // Goes through the form's state, where SelectWidthEntry has remembered the exact width
        // behind the entry shown.
        values.width =
            UnitValueOf(form.State(), form.Pages().format.cboFormatWidth, UnitKindDistance);
        const ComboItem* lineType = form.Pages().format.icboFormatType.SelectedItem();
        values.lineTypeKey = lineType ? lineType->Key() : QString();

        const auto object = CastInterface<DrawingObject>(form.State().EditObject);
        const std::int32_t type = object->Type();
        if (IsPrimitiveType(type))
            Restyle(*object, values);
        else if (type == ObjectTypeConnector)
            Restyle(*object->LineString(), values);
        else if (type == ObjectTypeSymbol)
            RestyleSymbol(*object, values);
        else if (type == ObjectTypeArrow)
            RestyleArrow(*object, values);
        else
            RaiseUnsupportedType(QStringLiteral("ApplyFormatSettings"));
    });
}

void ConnectLineFormatHandlers(frmProperties& form)
{
    // Only the style list needs a hook, since it changes the other controls; those are read when
    // the settings are applied. The handler holds a reference to the form, so it must not outlive
    // it.
    form.AddFieldHook(form.Pages().format.cboStyle, [&form] { RefreshFormatFromStyle(form); });
}

} // namespace ct380
