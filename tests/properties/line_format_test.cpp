// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "properties_fixture.h"

#include "kit/colour_tool.h"
#include "kit/combo_box.h"
#include "kit/command_button.h"
#include "kit/image_combo.h"
#include "properties/line_format.h"
#include "sim/engine/sim_arrow.h"
#include "sim/engine/sim_connector.h"
#include "sim/engine/sim_line_string.h"
#include "sim/engine/sim_symbol.h"
#include "sim/engine/sim_text_box.h"
#include "sim/fault_injection.h"
#include "support/diagram_builders.h"
#include <CT380DUDeveviduze/host/object_types.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace ct380 {
namespace {

using sim::geometry::Point2;
using Calls = std::vector<std::string>;

// Drives the line format fields of the properties dialog through real runs of its command and
// checks both directions: what they show for a drawing object, and what is written back. A test
// builds an object, OpenOn selects it and runs a script while the dialog is modal, and the object
// is inspected once the command has returned. Apply sets the fields and calls ApplyFormatSettings
// under a call recorder, so tests can compare the order of the writes as well as the final state.
// Expected failures are looked for in the fixture's reports, not as exceptions.
constexpr std::int32_t kNoColour = static_cast<std::int32_t>(0x80000000u);

class LineFormatTest : public testing::PropertiesTest {
protected:
    // Selects the object, gives it a proxy so the dialog opens on it, and runs the script
    // with the dialog up after the Format tab shows the object.
    void OpenOn(const std::shared_ptr<sim::SimDrawingObject>& object, Script script)
    {
        // The selection and the proxy have to stand before Start, which runs the whole command and
        // returns after the script has pressed Cancel.
        drawing().Selection().Select({object});
        host().AddProxy(Ref<DrawingObject>(object),
                        {.kind = object_kind::AnnotationItem, .itemTag = "T-1"});
        // The lambda holds its own copy of the script, while scripts may capture a test's locals
        // by reference, because they run before Start returns.
        Start(testing::kProperties, [script](frmProperties& form) {
            // Filled here explicitly from the edited object, so the script begins with fields that
            // match the object whatever opening the dialog did to them.
            SetGraphicFormatSettings(form, form.State().EditObject);
            script(form);
            // Cancel closes the modal run, and it is reached even when a fatal assertion leaves
            // the script early, since such an assertion returns from the script alone.
            form.Ctl<CommandButton>("cmdCancel").Press();
        });
    }

    QString Width(double metres) { return drawing().FormatUnit(UnitKindDistance, metres); }

    static QString LineTypeKey(frmProperties& form)
    {
        const ComboItem* item = form.Ctl<ImageCombo>("icboFormatType").SelectedItem();
        return item ? item->Key() : QString();
    }
    // True needs all three fields enabled; false says that at least one is not, without telling
    // which.
    static bool FormatFieldsEnabled(frmProperties& form)
    {
        return form.Ctl<ColourTool>("hvrColor").ToolEnabled() &&
               form.Ctl<ComboBox>("cboFormatWidth").Enabled() &&
               form.Ctl<ImageCombo>("icboFormatType").Enabled();
    }
    // The tab set to a style, colour, width text and line type, then written back.
    static Calls Apply(frmProperties& form, const QString& style, std::int16_t colourIndex,
                       const QString& width, const QString& lineType)
    {
        // The style goes first because choosing one refills the width and the line type with its
        // own values; set later, it would overwrite the ones given here.
        form.Ctl<ComboBox>("cboStyle").SetText(style);
        form.Ctl<ColourTool>("hvrColor").SetSelectedIndex(colourIndex);
        form.Ctl<ComboBox>("cboFormatWidth").SetText(width);
        auto& types = form.Ctl<ImageCombo>("icboFormatType");
        types.SetSelectedItem(&types.ComboItems().Item(lineType));
        // The recorder starts after the fields are set, so what the controls do while being filled
        // stays out of the result.
        sim::CallRecorder recorder;
        ApplyFormatSettings(form);
        return Writes(recorder.Calls());
    }
    // The calls but the look-ups (names, types, collections, parsing) and the reports: what
    // was written, with the reads of the object's style and leader that the writes go through.
    static Calls Writes(const Calls& calls)
    {
        // Matched as substrings, so the punctuation counts: .Name drops a plain name read but
        // keeps Symbol.LinearName and Symbol.DashName, and LinearStyles drops the collection but
        // keeps DrawingObject.LinearStyle.
        static const char* const lookUps[] = {
            ".Name",        ".Type",          "Count",          "Item",          "LinearStyles",
            "DashPatterns", "ParseUnitValue", "DrawingObjects", "ActiveDrawing", "ErrorReporter"};
        Calls writes;
        for (const std::string& call : calls) {
            // A call survives when none of the parts occurs in it; the order of the survivors is
            // unchanged, which the tests rely on.
            if (std::none_of(std::begin(lookUps), std::end(lookUps), [&](const char* part) {
                    return call.find(part) != std::string::npos;
                }))
                writes.push_back(call);
        }
        return writes;
    }
};

TEST_F(LineFormatTest, ListsHoldTheStylesTheWidthsOfTheUnitsAndTheElevenLineTypes)
{
    auto line = drawing().Add<sim::SimLine>(Point2{0, 0}, Point2{0.1, 0});
    OpenOn(line, [&](frmProperties& form) {
        const auto& styles = form.Ctl<ComboBox>("cboStyle");
        ASSERT_EQ(styles.ListCount(), static_cast<int>(drawing().NamedStyles().size()));
        for (std::int16_t i = 0; i < styles.ListCount(); ++i)
            EXPECT_EQ(styles.List(i), drawing().NamedStyles()[i]->Name());
        const auto& widths = form.Ctl<ComboBox>("cboFormatWidth");
        ASSERT_EQ(widths.ListCount(), 9);
        EXPECT_EQ(widths.List(3), Width(0.00035));
        auto& types = form.Ctl<ImageCombo>("icboFormatType").ComboItems();
        QStringList keys;
        // These items count from 1, unlike the combo box lists above, which count from 0.
        for (std::int32_t i = 1; i <= types.Count(); ++i)
            keys << types.Item(i).Key();
        EXPECT_EQ(keys, QStringList({"Continuous", "Dash", "Chain", "Centered Chain",
                                     "Double Chain", "Dot", "Dash Dot", "Dash Dash Dot",
                                     "Dash Dot Dot", "End Gap", "<Default>"}));
        EXPECT_EQ(types.Item(11).Image(), 0);
        EXPECT_EQ(types.Item(4).Image(), 4);
    });
    EXPECT_TRUE(reports().empty());
}

TEST_F(LineFormatTest, AnImperialDrawingOffersFifteenWidthsInItsOwnUnits)
{
    // Changed before the dialog opens, so both the filled list and the expected text of 0.00254 m
    // (0.1 inch) use the new units.
    drawing().SetDistanceUnits(64);
    auto line = drawing().Add<sim::SimLine>(Point2{0, 0}, Point2{0.1, 0});
    OpenOn(line, [&](frmProperties& form) {
        const auto& widths = form.Ctl<ComboBox>("cboFormatWidth");
        ASSERT_EQ(widths.ListCount(), 15);
        EXPECT_EQ(widths.List(12), Width(0.00254));
    });
}

struct ShownCase {
    const char* what;
    const char* style; // given to the object before the dialog opens
    double width;
    const char* pattern; // "" for none
    const char* shownLineType;
    // Zero-based place in the width list, or -1 when no entry matches and the box shows the width
    // as text.
    std::int16_t widthIndex;
    bool enabled;
};

TEST_F(LineFormatTest, TheTabShowsTheObjectsStyleWidthAndLineType)
{
    // The third and fourth rows both disable the fields, one for its pattern and the other for its
    // style: Default with no pattern, in the last row, leaves them enabled. That last row is 5e-8
    // m off the listed 0.00035 and still picks entry 3.
    const ShownCase cases[] = {
        {"named width, no pattern", "Utility Line", 0.00035, "", "Continuous", 3, true},
        {"typed width, dashed", "Instrument Signal", 0.0003, "Dash", "Dash", -1, true},
        {"unknown pattern", "Default", 0.00025, "Hidden", "<Default>", 2, false},
        {"style that is not modifiable", "Process Line", 0.0005, "", "Continuous", 4, false},
        {"width within 1e-7 m of an entry", "Default", 0.00035 + 5e-8, "", "Continuous", 3, true},
    };
    for (const ShownCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto line = drawing().Add<sim::SimLine>(Point2{0, 0}, Point2{0.1, 0});
        // UseStyle brings the style's own width and pattern, so the case's values must be set
        // after it.
        line->UseStyle(c.style);
        line->Style().SetValues(0x0000FF, c.width, drawing().FindDashPattern(c.pattern));
        OpenOn(line, [&](frmProperties& form) {
            EXPECT_EQ(form.Ctl<ComboBox>("cboStyle").Text(), c.style);
            EXPECT_EQ(form.State().InitialWidthIndex, c.widthIndex);
            EXPECT_EQ(form.Ctl<ComboBox>("cboFormatWidth").ListIndex(), c.widthIndex);
            if (c.widthIndex < 0)
                EXPECT_EQ(form.Ctl<ComboBox>("cboFormatWidth").Text(), Width(c.width));
            EXPECT_EQ(LineTypeKey(form), c.shownLineType);
            EXPECT_EQ(form.Ctl<ColourTool>("hvrColor").SelectedColor(), 0x0000FF);
            EXPECT_EQ(FormatFieldsEnabled(form), c.enabled);
        });
        EXPECT_TRUE(reports().empty());
    }
}

TEST_F(LineFormatTest, PickingAStyleShowsItsValuesAndMarksTheFormatChanged)
{
    auto line = drawing().Add<sim::SimLine>(Point2{0, 0}, Point2{0.1, 0});
    OpenOn(line, [&](frmProperties& form) {
        // Cleared first, so the true value read below comes from picking the style and not from
        // filling the tab.
        form.State().FormatChanged = false;
        form.Ctl<ComboBox>("cboStyle").SetText("Centre Line");
        EXPECT_EQ(form.Ctl<ComboBox>("cboFormatWidth").Text(), Width(0.00018));
        EXPECT_EQ(LineTypeKey(form), "Chain");
        EXPECT_TRUE(FormatFieldsEnabled(form));
        EXPECT_TRUE(form.State().FormatChanged);
        // The set-up indexes keep the values the object showed.
        EXPECT_EQ(form.State().InitialWidthIndex, 2);
        form.Ctl<ComboBox>("cboStyle").SetText("As Drawn");
        EXPECT_FALSE(FormatFieldsEnabled(form));
    });
}

TEST_F(LineFormatTest, APrimitiveIsRestyledInItsOwnStyle)
{
    auto line = drawing().Add<sim::SimLine>(Point2{0, 0}, Point2{0.1, 0});
    // Palette index 3 is compared through the colour the tool reports for it, so the test does not
    // fix the palette.
    std::int32_t picked = 0;
    OpenOn(line, [&](frmProperties& form) {
        const Calls calls = Apply(form, "Thick", 3, Width(0.0014), "Dash Dot");
        picked = form.Ctl<ColourTool>("hvrColor").SelectedColor();
        // Colour, width and pattern follow the style, which is what keeps them from being replaced
        // by the style's own values.
        EXPECT_EQ(calls, Calls({"DrawingObject.LinearStyle", "DrawingObject.LinearStyle",
                                "LinearStyle.Color", "LinearStyle.Width", "LinearStyle.Pattern"}));
    });
    EXPECT_EQ(line->Style().StyleName(), "Thick");
    EXPECT_EQ(line->Style().StyleColor(), picked);
    EXPECT_NEAR(line->Style().StyleWidth(), 0.0014, 1e-12);
    ASSERT_TRUE(line->Style().StylePattern());
    EXPECT_EQ(line->Style().StylePattern()->Name(), "Dash Dot");
    EXPECT_TRUE(reports().empty());
}

TEST_F(LineFormatTest, AConnectorIsRestyledThroughItsLineString)
{
    auto connector = testing::AddConnector(host());
    connector->Path()->UseStyle("Utility Line");
    OpenOn(connector, [&](frmProperties& form) {
        EXPECT_EQ(form.Ctl<ComboBox>("cboStyle").Text(), "Utility Line");
        EXPECT_EQ(form.Ctl<ComboBox>("cboFormatWidth").ListIndex(), 3);
        // Index 17 ends as kNoColour in the style, and Continuous ends as a null pattern; both are
        // still written, as the last three calls show.
        EXPECT_EQ(
            Apply(form, "Default", 17, Width(0.0007), "Continuous"),
            Calls({"Connector.LineString", "DrawingObject.LinearStyle", "DrawingObject.LinearStyle",
                   "LinearStyle.Color", "LinearStyle.Width", "LinearStyle.Pattern"}));
    });
    const sim::SimLinearStyle& style = connector->Path()->Style();
    EXPECT_EQ(style.StyleName(), "Default");
    EXPECT_EQ(style.StyleColor(), kNoColour);
    EXPECT_NEAR(style.StyleWidth(), 0.0007, 1e-12);
    EXPECT_FALSE(style.StylePattern());
}

struct SymbolCase {
    const char* what;
    const char* style;
    const char* lineType;
    Calls writes;
};

TEST_F(LineFormatTest, ASymbolIsWrittenThroughItsLineProperties)
{
    // Continuous writes an empty dash name, the default line type writes no dash name at all, and
    // As Drawn stops after the style name.
    const SymbolCase cases[] = {
        {"pattern",
         "Thick",
         "Dash",
         {"Symbol.LinearName", "Symbol.LinearColor", "Symbol.Width", "Symbol.DashName"}},
        {"continuous",
         "Thick",
         "Continuous",
         {"Symbol.LinearName", "Symbol.LinearColor", "Symbol.Width", "Symbol.DashName"}},
        {"default line type",
         "Thick",
         "<Default>",
         {"Symbol.LinearName", "Symbol.LinearColor", "Symbol.Width"}},
        {"as drawn", "As Drawn", "Dash", {"Symbol.LinearName"}},
    };
    for (const SymbolCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto symbol = testing::AddSymbol(host());
        OpenOn(symbol, [&](frmProperties& form) {
            EXPECT_EQ(Apply(form, c.style, 2, Width(0.001), c.lineType), c.writes);
        });
        EXPECT_EQ(symbol->LinearName(), c.style);
        if (QString(c.style) != "As Drawn")
            EXPECT_NEAR(symbol->Width(), 0.001, 1e-12);
        if (c.writes.back() == "Symbol.DashName")
            EXPECT_EQ(symbol->DashName(), QString(c.lineType) == "Dash" ? "Dash" : "");
    }
    EXPECT_TRUE(reports().empty());
}

TEST_F(LineFormatTest, AnArrowShowsItsFirstLinearMemberAndRestylesAllButTheLeader)
{
    for (const bool withLeader : {true, false}) {
        SCOPED_TRACE(withLeader ? "with a leader" : "without a leader");
        auto arrow = drawing().Add<sim::SimArrow>(Point2{0.2, 0.2});
        auto leader = drawing().Create<sim::SimLine>(Point2{0.1, 0.1}, Point2{0.2, 0.2});
        if (withLeader)
            arrow->AddLeader(leader);
        auto frame = drawing().Create<sim::SimLine>(Point2{0.2, 0.2}, Point2{0.3, 0.2});
        frame->UseStyle("Utility Line");
        // Added after the leader, so the leader, when there is one, is the first linear member and
        // its style is shown. Without it the frame comes first: the tab shows Utility Line and the
        // frame keeps that style when the format is applied.
        arrow->AddMember(frame);
        OpenOn(arrow, [&](frmProperties& form) {
            EXPECT_EQ(form.Ctl<ComboBox>("cboStyle").Text(),
                      withLeader ? "Default" : "Utility Line");
            const Calls calls = Apply(form, "Thick", 2, Width(0.002), "Dot");
            EXPECT_EQ(calls.front(), "Arrow.GraphicsFitToText");
            EXPECT_EQ(calls.back(), "Arrow.UpdateGraphics");
        });
        EXPECT_FALSE(arrow->FitsToText());
        EXPECT_EQ(arrow->UpdateCount(), 1);
        EXPECT_EQ(frame->Style().StyleName(), withLeader ? "Thick" : "Utility Line");
        EXPECT_EQ(leader->Style().StyleName(), "Default");
    }
    EXPECT_TRUE(reports().empty());
}

TEST_F(LineFormatTest, AnUnsupportedObjectIsReportedOnceAndDisablesTheFields)
{
    auto box = drawing().Add<sim::SimTextBox>(Point2{0.1, 0.1}, QStringLiteral("Note"));
    OpenOn(box, [&](frmProperties& form) {
        EXPECT_FALSE(FormatFieldsEnabled(form));
        EXPECT_TRUE(form.Ctl<ComboBox>("cboStyle").Enabled());
    });
    int unsupported = 0;
    for (const auto& report : reports()) {
        if (report.number == UnsupportedObjectTypeError) {
            ++unsupported;
            EXPECT_EQ(report.description, "Unsupported Ostra Object Type");
            EXPECT_TRUE(report.procedure.endsWith("StyleFromObject"));
        }
    }
    EXPECT_EQ(unsupported, 1);
}

TEST_F(LineFormatTest, AnEmptyWidthIsReportedByOKAndWritesNothing)
{
    auto line = drawing().Add<sim::SimLine>(Point2{0, 0}, Point2{0.1, 0});
    OpenOn(line, [&](frmProperties& form) {
        // The style was picked as Thick, yet no write comes before the width fails, so the line is
        // not left half changed.
        EXPECT_TRUE(Apply(form, "Thick", 2, QString(), "Dot").empty());
    });
    EXPECT_EQ(line->Style().StyleName(), "Default");
    EXPECT_EQ(ReportedProcedures(), QStringList({"ApplyFormatSettings"}));
}

TEST_F(LineFormatTest, ASectionThatFailsIsReportedUnderItsNameAndTheRestStillShow)
{
    auto line = drawing().Add<sim::SimLine>(Point2{0, 0}, Point2{0.1, 0});
    line->UseStyle("Instrument Signal");
    drawing().Selection().Select({line});
    host().AddProxy(Ref<DrawingObject>(line),
                    {.kind = object_kind::AnnotationItem, .itemTag = "T-1"});
    Start(testing::kProperties, [&](frmProperties& form) {
        // Counts the calls of the width section, then fails its first one.
        std::int64_t before = 0;
        // Fills the tab once before recording, so the recorded run and the failing run both start
        // from a filled tab and the index taken from one fits the other.
        SetGraphicFormatSettings(form, form.State().EditObject);
        {
            sim::CallRecorder recorder;
            SetGraphicFormatSettings(form, form.State().EditObject);
            const auto& calls = recorder.Calls();
            // The style's width is read first for the style's values, then for the width box.
            before = std::find(calls.rbegin(), calls.rend(), "LinearStyle.Width").base() -
                     calls.begin() - 1;
        }
        // The reverse search gives the zero-based index of the last width read, so an index of 7
        // means seven calls come before it and the eighth is armed.
        sim::FaultInjector::Arm(before + 1);
        SetGraphicFormatSettings(form, form.State().EditObject);
        // Disarmed before Cancel, so the fault cannot hit the closing of the dialog.
        sim::FaultInjector::Disarm();
        EXPECT_EQ(LineTypeKey(form), "Dash");
        form.Ctl<CommandButton>("cmdCancel").Press();
    });
    EXPECT_EQ(ReportedProcedures(), QStringList({"Properties:SetGraphicFormatSettings:Width"}));
}

} // namespace
} // namespace ct380
