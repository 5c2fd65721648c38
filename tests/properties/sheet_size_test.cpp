// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "properties_fixture.h"

#include "kit/combo_box.h"
#include "kit/command_button.h"
#include "kit/option_button.h"
#include "kit/text_box.h"
#include "properties/sheet_size.h"
#include "sim/engine/sim_sheet.h"
#include "sim/engine/sim_sheet_setup.h"
#include "sim/engine/sim_smart_frame.h"
#include "support/fault_sweep.h"
#include "watermark/new_watermark.h"
#include <CT380DUDeveviduze/kit/ole_colour.h>
#include <CT380DUDeveviduze/shared/watermark_service.h>

#include <QImage>
#include <QTemporaryDir>

namespace ct380 {
namespace {

using testing::kDocProperties;

constexpr double kInch = 0.0254;
constexpr double kMillimetre = 0.001;

// One row of the expected list. The caption is compared with the combo box entry character for
// character, spacing included, and both sides are in metres whatever unit the caption names.
struct StandardSize {
    const char* caption;
    double width;
    double height;
};

// The list in code order, with the real dimensions of each size.
const StandardSize kStandardSizes[] = {
    {"Folio Tall (8.5in x 13in)", 8.5 * kInch, 13 * kInch},
    {"Folio Wide (13in x 8.5in)", 13 * kInch, 8.5 * kInch},
    {"Legal Tall (8.5in x 14in)", 8.5 * kInch, 14 * kInch},
    {"Legal Wide (14in x 8.5in)", 14 * kInch, 8.5 * kInch},
    {"Executive Tall (7.5in x 10.5in)", 7.5 * kInch, 10.5 * kInch},
    {"Executive Wide (10.5in x 7.5in)", 10.5 * kInch, 7.5 * kInch},
    {"Statement Tall (5.5in x 8.5in)", 5.5 * kInch, 8.5 * kInch},
    {"Statement Wide (8.5in x 5.5in)", 8.5 * kInch, 5.5 * kInch},
    {"Com-10 Tall (4.125in x 9.5in)", 4.125 * kInch, 9.5 * kInch},
    {"Com-10 Wide (9.5in x 4.125in)", 9.5 * kInch, 4.125 * kInch},
    {"Monarch Tall (3.875in x 7.5in)", 3.875 * kInch, 7.5 * kInch},
    {"Monarch Wide (7.5in x 3.875in)", 7.5 * kInch, 3.875 * kInch},
    {"A Tall (8.5in x 11in)", 8.5 * kInch, 11 * kInch},
    {"A Wide (11in x 8.5in)", 11 * kInch, 8.5 * kInch},
    {"B Tall (11in x 17in)", 11 * kInch, 17 * kInch},
    {"B Wide (17in x 11in)", 17 * kInch, 11 * kInch},
    {"C Tall (17in x22in)", 17 * kInch, 22 * kInch},
    {"C Wide (22in x 17in)", 22 * kInch, 17 * kInch},
    {"D Tall (22in x 34in)", 22 * kInch, 34 * kInch},
    {"D Wide (34in x 22in)", 34 * kInch, 22 * kInch},
    {"E Tall (34in x 44in)", 34 * kInch, 44 * kInch},
    {"E Wide (44in x 34in)", 44 * kInch, 34 * kInch},
    {"Arch. D Tall (24in x 36in)", 24 * kInch, 36 * kInch},
    {"Arch. D Wide (36in x 24in)", 36 * kInch, 24 * kInch},
    {"Arch. E Tall (36in x 48in)", 36 * kInch, 48 * kInch},
    {"Arch. E Wide (48in x 36in)", 48 * kInch, 36 * kInch},
    {"A5 Tall (148mm x 210mm)", 148 * kMillimetre, 210 * kMillimetre},
    {"A5 Wide (210mm x 148mm)", 210 * kMillimetre, 148 * kMillimetre},
    {"A4 Tall (210mm x 297mm)", 210 * kMillimetre, 297 * kMillimetre},
    {"A4 Wide (297mm x 210mm)", 297 * kMillimetre, 210 * kMillimetre},
    {"A3 Tall (297mm x 420mm)", 297 * kMillimetre, 420 * kMillimetre},
    {"A3 Wide (420mm x 297mm)", 420 * kMillimetre, 297 * kMillimetre},
    {"A2 Tall (420mm x 594mm)", 420 * kMillimetre, 594 * kMillimetre},
    {"A2 Wide (594mm x 420mm)", 594 * kMillimetre, 420 * kMillimetre},
    {"A1 Tall (594mm x 841mm)", 594 * kMillimetre, 841 * kMillimetre},
    {"A1 Wide (841mm x 594mm)", 841 * kMillimetre, 594 * kMillimetre},
    {"A0 Tall (841mm x 1189mm)", 841 * kMillimetre, 1189 * kMillimetre},
    {"A0 Wide (1189mm x 841mm)", 1189 * kMillimetre, 841 * kMillimetre},
    {"B5 Tall (182mm x 257mm)", 182 * kMillimetre, 257 * kMillimetre},
    {"B5 Wide (257mm x 182mm)", 257 * kMillimetre, 182 * kMillimetre},
    {"B4 Tall (250mm x 354mm)", 250 * kMillimetre, 354 * kMillimetre},
    {"B4 Wide (354mm x 250mm)", 354 * kMillimetre, 250 * kMillimetre},
    {"C5 Tall (162mm x 229mm)", 162 * kMillimetre, 229 * kMillimetre},
    {"C5 Wide (229mm x 162mm)", 229 * kMillimetre, 162 * kMillimetre},
    {"DL Tall (110mm x 220mm)", 110 * kMillimetre, 220 * kMillimetre},
    {"DL Wide (220mm x 110mm)", 220 * kMillimetre, 110 * kMillimetre},
    {"Quatro Tall (215mm x 275mm)", 215 * kMillimetre, 275 * kMillimetre},
    {"Quatro Wide (275mm x 215mm)", 275 * kMillimetre, 215 * kMillimetre},
};
// A row's position is its size code, and the loops below run to a literal 48 while indexing this
// table, so a missing row would be read past the end. Swapped rows still pass here and show up in
// the caption checks.
static_assert(std::size(kStandardSizes) == 48);

// Drives the document dialog from a script and compares three things: what its controls show, what
// its state records and what the sheet's setup holds afterwards. A test first puts a size on the
// sheet through setup(), then opens the dialog, because the fields and the starting list index
// come from the sheet as it is at opening.
class SheetSizeTest : public testing::PropertiesTest {
protected:
    // Looked up again on each call, so a check made after the dialog has closed reads the sheet as
    // it is then.
    sim::SimSheetSetup& setup() { return drawing().ActiveSimSheet().Setup(); }
    // Expected texts go through the drawing's own formatting, so the tests do not depend on which
    // distance unit the drawing shows.
    QString Distance(double metres) { return drawing().FormatUnit(UnitKindDistance, metres); }

    // Runs the script on the open document dialog, then presses the button.
    void OpenDocument(const Script& script, const char* button = "cmdCancel")
    {
        // The button comes after the script, so the script's checks see the dialog still open.
        // Cancel is the default: a test that wants the sheet written either passes cmdOK or calls
        // ApplySheetSizeSettings in its script.
        Start(kDocProperties, [&](frmProperties& form) {
            script(form);
            form.Ctl<CommandButton>(button).Press();
        });
    }

    // The two modes are members 0 and 1 of one option button array. Tests check both where it
    // matters that one is on and the other off.
    static bool Standard(frmProperties& form)
    {
        return form.Ctl<OptionButton>("optSheetSizeMode", 0).Value();
    }
    static bool Custom(frmProperties& form)
    {
        return form.Ctl<OptionButton>("optSheetSizeMode", 1).Value();
    }
    // Needs both signs of an editable field: enabled and on the window background. A false result
    // therefore says that at least one is missing, not which one.
    static bool Editable(Control& field)
    {
        return field.Enabled() && field.BackColor() == ole_colour::WindowBackground;
    }
};

TEST_F(SheetSizeTest, EveryStandardCodeIsShownAtItsListPositionWithTheSheetsSize)
{
    for (std::int32_t code = 0; code < 48; ++code) {
        SCOPED_TRACE(code);
        setup().AssignCode(code);
        OpenDocument([&](frmProperties& form) {
            const auto& sizes = form.Ctl<ComboBox>("cboSheetSize");
            // A failed ASSERT leaves only this script. The button press in OpenDocument still
            // follows, so the dialog is closed even then.
            ASSERT_EQ(sizes.ListCount(), 48);
            EXPECT_EQ(sizes.List(static_cast<std::int16_t>(code)), kStandardSizes[code].caption);
            EXPECT_EQ(sizes.ListIndex(), code);
            EXPECT_EQ(form.State().InitialSheetSizeIndex, code);
            EXPECT_TRUE(Standard(form));
            EXPECT_TRUE(Editable(form.Ctl<ComboBox>("cboSheetSize")));
            EXPECT_FALSE(Editable(form.Ctl<TextBox>("txtSheetWidth")));
            EXPECT_EQ(form.Ctl<TextBox>("txtSheetWidth").Text(),
                      Distance(kStandardSizes[code].width));
            EXPECT_EQ(form.Ctl<TextBox>("txtSheetHeight").Text(),
                      Distance(kStandardSizes[code].height));
        });
    }
    EXPECT_TRUE(reports().empty());
}

// Applies 48 picks in a single run of the dialog, which then ends with Cancel, so the sizes
// checked come from the direct calls and not from OK. When the loop reaches 31, the pick equals
// the starting index while the sheet already holds 30, and it must be written all the same.
TEST_F(SheetSizeTest, PickingEachStandardSizeGivesTheSheetItsRealDimensions)
{
    setup().AssignCode(31);
    OpenDocument([&](frmProperties& form) {
        for (std::int16_t code = 0; code < 48; ++code) {
            SCOPED_TRACE(code);
            form.Ctl<ComboBox>("cboSheetSize").SetListIndex(code);
            ApplySheetSizeSettings(form);
            EXPECT_EQ(setup().SizeCode(), code);
            // The tolerance of 1e-12 m absorbs rounding in the last bits of the products but no
            // real difference between two sizes.
            EXPECT_NEAR(setup().Width(), kStandardSizes[code].width, 1e-12);
            EXPECT_NEAR(setup().Height(), kStandardSizes[code].height, 1e-12);
        }
    });
    EXPECT_TRUE(reports().empty());
}

TEST_F(SheetSizeTest, OkWritesTheListedSizeOnlyWhenThePickDiffersFromTheStart)
{
    setup().AssignCode(28);
    OpenDocument(
        [&](frmProperties& form) {
            auto& sizes = form.Ctl<ComboBox>("cboSheetSize");
            // Picking the entry that is already the starting one must not count as a change;
            // moving on from 28 to 29 must.
            sizes.SetListIndex(28);
            EXPECT_FALSE(form.State().SheetSizeChanged);
            sizes.SetListIndex(29);
            EXPECT_TRUE(form.State().SheetSizeChanged);
        },
        "cmdOK");
    EXPECT_EQ(setup().SizeCode(), 29);
    // A4 Wide has the 297 mm side as its width, so 0.297 also shows that the dimensions followed
    // the code; A4 Tall would leave 0.210.
    EXPECT_DOUBLE_EQ(setup().Width(), 0.297);
    EXPECT_TRUE(Ended());
}

TEST_F(SheetSizeTest, ACodeOutsideTheListOpensAsCustomWithTheCurrentSize)
{
    // The valid codes are 0 to 47, so -1 and 48 are the nearest ones outside on either side. The
    // dimensions are assigned along with the code because the list has none for it.
    for (const std::int32_t code : {-2, -1, 48, 1000}) {
        SCOPED_TRACE(code);
        setup().Assign(code, 0.5, 0.25);
        OpenDocument([&](frmProperties& form) {
            EXPECT_TRUE(Custom(form));
            EXPECT_FALSE(Standard(form));
            EXPECT_EQ(form.Ctl<ComboBox>("cboSheetSize").ListIndex(), -1);
            EXPECT_FALSE(Editable(form.Ctl<ComboBox>("cboSheetSize")));
            EXPECT_TRUE(Editable(form.Ctl<TextBox>("txtSheetWidth")));
            EXPECT_TRUE(Editable(form.Ctl<TextBox>("txtSheetHeight")));
            EXPECT_EQ(form.Ctl<TextBox>("txtSheetWidth").Text(), Distance(0.5));
            EXPECT_EQ(form.Ctl<TextBox>("txtSheetHeight").Text(), Distance(0.25));
            // The recorded start is 0 although the combo box has no selection (-1). The next test
            // relies on this when it picks entry 0.
            EXPECT_EQ(form.State().InitialSheetSizeIndex, 0);
        });
    }
    EXPECT_TRUE(reports().empty());
}

// Only the option clicks and a pick equal to the recorded start happen here, so OK has nothing to
// write. The custom option is on again by then.
TEST_F(SheetSizeTest, SwitchingOptionsMovesTheEnablingButMarksNothing)
{
    setup().Assign(CustomSheetSize, 0.5, 0.25);
    OpenDocument(
        [&](frmProperties& form) {
            form.Ctl<OptionButton>("optSheetSizeMode", 0).SetValue(true);
            EXPECT_TRUE(Editable(form.Ctl<ComboBox>("cboSheetSize")));
            EXPECT_FALSE(Editable(form.Ctl<TextBox>("txtSheetWidth")));
            // The start index of a custom sheet is 0, so picking the first size looks unchanged.
            form.Ctl<ComboBox>("cboSheetSize").SetListIndex(0);
            EXPECT_FALSE(form.State().SheetSizeChanged);
            form.Ctl<OptionButton>("optSheetSizeMode", 1).SetValue(true);
            EXPECT_TRUE(Editable(form.Ctl<TextBox>("txtSheetWidth")));
            EXPECT_FALSE(form.State().SheetSizeChanged);
        },
        "cmdOK");
    // Had the pick of entry 0 been written, the code would be 0 and the width 0.2159 instead of
    // 0.5.
    EXPECT_EQ(setup().SizeCode(), CustomSheetSize);
    EXPECT_DOUBLE_EQ(setup().Width(), 0.5);
    EXPECT_DOUBLE_EQ(setup().Height(), 0.25);
}

TEST_F(SheetSizeTest, ACustomSizeLeftAsShownIsWrittenBackToTheLastBit)
{
    // The first has a text that gives it exactly (and far below the precision), the second,
    // made by arithmetic, has none within the digits a text shows.
    for (const double width : {1e-300, 0.1 + 0.2}) {
        SCOPED_TRACE(width);
        setup().Assign(CustomSheetSize, width, 0.25);
        QString shown;
        OpenDocument(
            [&](frmProperties& form) {
                shown = form.Ctl<TextBox>("txtSheetWidth").Text();
                // Set by hand because no field was edited. Without it OK would skip the size, and
                // the sheet would keep its value without the write-back being exercised.
                form.State().SheetSizeChanged = true;
            },
            "cmdOK");
        // Makes sure that the tiny width is not shown as a plain zero, which would lose it before
        // the write-back is even tried.
        EXPECT_NE(drawing().ParseUnitValue(UnitKindDistance, shown), 0.0);
        EXPECT_EQ(setup().SizeCode(), CustomSheetSize);
        // Exact equality on purpose: EXPECT_DOUBLE_EQ accepts neighbouring doubles, and 0.1 + 0.2
        // differs from 0.3 just in its last bit.
        EXPECT_EQ(setup().Width(), width);
        EXPECT_EQ(setup().Height(), 0.25);
    }
    EXPECT_TRUE(reports().empty());
}

TEST_F(SheetSizeTest, ACustomSizeIsWrittenWithTheCustomCode)
{
    setup().AssignCode(12);
    OpenDocument(
        [&](frmProperties& form) {
            // The sheet starts as a listed size, where the width and height fields are not
            // editable, so the custom option comes before the texts.
            form.Ctl<OptionButton>("optSheetSizeMode", 1).SetValue(true);
            form.Ctl<TextBox>("txtSheetWidth").SetText(Distance(0.6));
            form.Ctl<TextBox>("txtSheetHeight").SetText(Distance(0.4));
            EXPECT_TRUE(form.State().SheetSizeChanged);
        },
        "cmdOK");
    EXPECT_EQ(setup().SizeCode(), CustomSheetSize);
    // The values pass through their displayed text on the way to the sheet, hence a wider
    // tolerance than for the listed sizes.
    EXPECT_NEAR(setup().Width(), 0.6, 1e-9);
    EXPECT_NEAR(setup().Height(), 0.4, 1e-9);
    EXPECT_TRUE(reports().empty());
}

// One field is spoilt per pass while the other keeps its readable text. Code, width and height
// must all stay those of A Tall, so a readable width may not be written before an unreadable
// height is found.
TEST_F(SheetSizeTest, ACustomTextTheDrawingCannotReadLeavesTheSheetAsItWas)
{
    for (const char* field : {"txtSheetWidth", "txtSheetHeight"}) {
        SCOPED_TRACE(field);
        setup().AssignCode(12);
        // Reports add up over both passes, so the check is for one more than before and not for a
        // total of one.
        const std::size_t reportsBefore = reports().size();
        OpenDocument([&](frmProperties& form) {
            form.Ctl<OptionButton>("optSheetSizeMode", 1).SetValue(true);
            form.Ctl<TextBox>(field).SetText("wide");
            ApplySheetSizeSettings(form);
        });
        EXPECT_EQ(setup().SizeCode(), 12);
        EXPECT_DOUBLE_EQ(setup().Width(), 8.5 * kInch);
        EXPECT_DOUBLE_EQ(setup().Height(), 11 * kInch);
        // Fatal on failure, because the next line reads the last report and needs one to exist.
        ASSERT_EQ(reports().size(), reportsBefore + 1);
        EXPECT_TRUE(reports().back().procedure.endsWith("ApplySheetSizeSettings"));
    }
}

TEST_F(SheetSizeTest, AReadOnlyDocumentShowsTheSizeWithEveryFieldDisabled)
{
    // Linked before the size is assigned, so that setup() reaches the drawing the dialog will
    // open.
    host().LinkActiveDrawing({.readOnly = true});
    setup().Assign(CustomSheetSize, 0.5, 0.25);
    OpenDocument([&](frmProperties& form) {
        EXPECT_FALSE(form.Ctl<OptionButton>("optSheetSizeMode", 0).Enabled());
        EXPECT_FALSE(form.Ctl<OptionButton>("optSheetSizeMode", 1).Enabled());
        for (const char* name : {"cboSheetSize", "txtSheetWidth", "txtSheetHeight"}) {
            SCOPED_TRACE(name);
            auto& field = form.Controls().Item(name);
            EXPECT_FALSE(field.Enabled());
            // Enabling and colour are checked apart, since a false Editable would be satisfied by
            // either one alone.
            EXPECT_EQ(field.BackColor(), ole_colour::ButtonFace);
        }
        EXPECT_EQ(form.Ctl<TextBox>("txtSheetWidth").Text(), Distance(0.5));
        EXPECT_EQ(form.Ctl<TextBox>("txtSheetHeight").Text(), Distance(0.25));
        EXPECT_FALSE(form.State().SheetSizeChanged);
    });
    EXPECT_TRUE(reports().empty());
}

// Adds a real picture file and a watermark service to the dialog tests. The service puts the mark
// on the sheet directly, the size change goes through the dialog, and the sheet's frames and the
// service are then asked what became of the mark.
class SheetSizeWatermarkTest : public SheetSizeTest {
protected:
    SheetSizeWatermarkTest()
    {
        QImage picture(192, 96, QImage::Format_RGB32);
        picture.fill(Qt::gray);
        picture_ = folder_.filePath(QStringLiteral("mark.png"));
        // EXPECT and not ASSERT, because the fatal form returns from the function and does not
        // compile in a constructor.
        EXPECT_TRUE(picture.save(picture_));
        service_ = NewWatermark();
    }

    Ref<Sheet> ActiveSheet() { return Ref<Sheet>(drawing().ActiveSheetPtr()); }
    const auto& Frames() { return drawing().ActiveSimSheet().Frames(); }
    // Goes through the combo box and OK, so the watermark is handled by the dialog's own write and
    // not by a call from the test.
    void ChangeSizeTo(std::int16_t code)
    {
        OpenDocument(
            [&](frmProperties& form) { form.Ctl<ComboBox>("cboSheetSize").SetListIndex(code); },
            "cmdOK");
    }

    // Removes the picture with the folder on destruction. It is declared first and so destroyed
    // last, after the service that was given the path.
    QTemporaryDir folder_;
    QString picture_;
    Ref<WatermarkService> service_;
};

TEST_F(SheetSizeWatermarkTest, TheWatermarkIsAddedAgainCentredOnTheNewSizeAsVisibleAsItWas)
{
    for (const bool visible : {true, false}) {
        SCOPED_TRACE(visible);
        setup().AssignCode(28);
        ASSERT_EQ(service_->AddWatermark(ActiveSheet(), picture_), 0);
        service_->SetVisible(ActiveSheet(), visible);

        // From A4 Tall to A3 Wide the centre moves from x = 0.105 to x = 0.210, while y stays at
        // 0.1485. The x check is thus the one that catches a mark left in its old place.
        ChangeSizeTo(31);

        // Exactly one frame: the old mark has to go when the new one is added. Fatal, because
        // front() needs an element.
        ASSERT_EQ(Frames().size(), 1u);
        const auto& range = Frames().front()->Range();
        EXPECT_NEAR((range.x1 + range.x2) / 2, setup().Width() / 2, 1e-9);
        EXPECT_NEAR((range.y1 + range.y2) / 2, setup().Height() / 2, 1e-9);
        EXPECT_EQ(service_->CurrentWatermark(ActiveSheet()), picture_);
        EXPECT_EQ(service_->Visible(ActiveSheet()), visible);
        // Leaves the sheet without a mark, so the second pass again counts a single frame.
        service_->ClearWatermark(ActiveSheet());
    }
    EXPECT_TRUE(reports().empty());
}

// The code check shows that the sheet has the picked size, and the frames are counted directly so
// that even a frame unknown to the service would be noticed.
TEST_F(SheetSizeWatermarkTest, ASheetWithoutWatermarkGetsNone)
{
    ChangeSizeTo(0);
    EXPECT_EQ(setup().SizeCode(), 0);
    EXPECT_TRUE(Frames().empty());
    EXPECT_TRUE(reports().empty());
}

TEST_F(SheetSizeWatermarkTest, EveryFailingHostCallOfOkWithANewSizeIsReportedAndEndsTheCommand)
{
    // Lives outside the lambdas and is captured by reference, so showedFallback looks at the
    // messages of the services made by the latest makeHost call.
    std::shared_ptr<ScriptedUiServices> ui;
    testing::FaultSweepOptions options;
    options.progId = kDocProperties;
    options.makeHost = [&] {
        ui = std::make_shared<ScriptedUiServices>();
        SetUiServices(ui);
        // Queued before the dialog exists and run when a form is shown. The cast to a reference
        // throws if that form is not the properties dialog.
        ui->QueueScript([](Form& form) {
            auto& properties = dynamic_cast<frmProperties&>(form);
            properties.Ctl<ComboBox>("cboSheetSize").SetListIndex(29);
            properties.Ctl<CommandButton>("cmdOK").Press();
        });
        auto host = std::make_unique<sim::SimHost>();
        host->LinkActiveDrawing();
        auto& drawing = host->Engine().ActiveSimDrawing();
        // Starting at 28 makes the scripted pick of 29 a real change, and the watermark brings the
        // calls that replace it into the sweep.
        drawing.ActiveSimSheet().Setup().AssignCode(28);
        EXPECT_EQ(service_->AddWatermark(Ref<Sheet>(drawing.ActiveSheetPtr()), picture_), 0);
        return host;
    };
    // A run counts as reported once at least one message was shown; the wording is not checked.
    options.showedFallback = [&](const testing::FaultRun&) { return !ui->Messages().empty(); };
    // Clean-up steps that drop their errors: the represented object's edit mode, giving the
    // host back its interactivity, and the watermark's repaint of the windows.
    options.ignoredMembers = {QStringLiteral("ICTObject.EditMode"),
                              QStringLiteral("HostApplication.Interactive"),
                              QStringLiteral("OstraApplication.ScreenUpdating"),
                              QStringLiteral("OstraApplication.Windows"),
                              QStringLiteral("Windows.Count"),
                              QStringLiteral("Windows.Item"),
                              QStringLiteral("Window.Type"),
                              QStringLiteral("Window.Repaint")};
    const auto result = testing::SweepFaults(options);
    // Guards against an empty sweep: if the dialog ended early, few calls would be made and there
    // would be hardly a fault to try.
    EXPECT_GT(result.callsWithoutFault, 100);
    for (const auto& failure : result.failures)
        ADD_FAILURE() << failure;
    // Takes the scripted services out again, so that they do not stay installed after this test.
    SetUiServices(nullptr);
}

} // namespace
} // namespace ct380
