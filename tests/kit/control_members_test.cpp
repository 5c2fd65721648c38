// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "kit/check_box.h"
#include "kit/combo_box.h"
#include "kit/command_button.h"
#include "kit/fit_layout.h"
#include "kit/form.h"
#include "kit/frame.h"
#include "kit/label.h"
#include "kit/mouse_pointer.h"
#include "kit/option_button.h"
#include "kit/picture_box.h"
#include "kit/text_box.h"
#include "kit/twips.h"
#include "kit_test.h"
#include "support/com_error_matchers.h"
#include <CT380DUDeveviduze/kit/ole_colour.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

#include <functional>

namespace ct380 {
namespace {

using testing::RaisesComError;

// Checks what controls on a form do with the properties scripts set: which members they accept,
// how twips, colours, fonts, cursors and captions reach the Qt widgets, and how the form names,
// orders and nests controls. The tests build controls with Add on the fixture's form, change them
// through the kit members, then compare both the Qt widget and the value read back, since the two
// can rightly differ. GoogleTest makes a new fixture for each test, so names may repeat between
// tests. The twips conversion test needs no form and stands apart from the fixture.
class ControlMembersTest : public KitTest {
protected:
    Form form_{QStringLiteral("frmMembers")};
};

// Calls members that a given control type does not offer and expects the "not supported" error
// with its exact text. That the calls compile shows the members are reachable on these types, so
// the refusal happens at run time.
TEST_F(ControlMembersTest, MembersAControlLacksRaise438)
{
    Label* label = form_.Add<Label>(QStringLiteral("lblTitle"));
    TextBox* text = form_.Add<TextBox>(QStringLiteral("txtName"));
    Frame* frame = form_.Add<Frame>(QStringLiteral("fraMargins"));
    CommandButton* button = form_.Add<CommandButton>(QStringLiteral("cmdOK"));
    PictureBox* picture = form_.Add<PictureBox>(QStringLiteral("picFormat"));
    const struct {
        const char* member;
        // The call is wrapped so that it runs inside the matcher; made while the table is being
        // built, its exception would end the test before the first check.
        std::function<void()> use;
    } cases[] = {
        {"Label.Text", [&] { label->Text(); }},
        {"Label.TabStop", [&] { label->SetTabStop(true); }},
        {"Label.HelpContextID", [&] { label->HelpContextID(); }},
        {"TextBox.Caption", [&] { text->Caption(); }},
        {"Frame.Text", [&] { frame->SetText(QStringLiteral("x")); }},
        {"Frame.TabStop", [&] { frame->TabStop(); }},
        {"CommandButton.ForeColor", [&] { button->ForeColor(); }},
        {"PictureBox.Caption", [&] { picture->SetCaption(QStringLiteral("x")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        EXPECT_THAT(c.use, RaisesComError(error_number::NotSupported,
                                          "Object doesn't support this property or method"));
    }
    // These two calls are the counterpart: a label does have a font, and a picture box takes
    // TabStop although a label and a frame refuse it.
    EXPECT_NO_THROW(label->Font().SetBold(true));
    EXPECT_NO_THROW(picture->SetTabStop(false));
}

// An inch is 1440 twips, so pixels are twips * dpi / 1440, rounded to the nearest whole pixel. At
// 96 dpi that is 15 twips a pixel: 7 twips are 0.47 and give 0, 8 are 0.53 and give 1. At 144 dpi,
// 975 twips are exactly 97.5 and must give 98, which pins down the rounding of halves.
TEST(TwipsTest, FifteenTwipsAPixelAt96DpiScaledByTheDpi)
{
    const struct {
        double dpi;
        double twips;
        int pixels;
    } cases[] = {
        {96, 15, 1}, {96, 4440, 296},  {96, 0, 0},     {96, 7, 0},
        {96, 8, 1},  {120, 1440, 120}, {144, 975, 98}, {192, 315, 42},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.twips << " twips at " << c.dpi);
        EXPECT_EQ(TwipsToPixels(c.twips, c.dpi), c.pixels);
    }
    // The way back gives a double, so whole pixel counts convert without loss: 296 * 15 = 4440 at
    // 96 dpi, and 120 * 12 = 1440 at 120 dpi.
    EXPECT_DOUBLE_EQ(PixelsToTwips(296, 96), 4440);
    EXPECT_DOUBLE_EQ(PixelsToTwips(120, 120), 1440);
}

// Places a check box inside a frame and checks that its position counts from the frame, not from
// the form: the frame's own offset of 120, 240 appears nowhere in the expected rectangle.
TEST_F(ControlMembersTest, PositionsAndSizesAreTwipsRelativeToTheContainer)
{
    Frame* frame = form_.Add<Frame>(QStringLiteral("fraTextFont"));
    CheckBox* check = form_.Add<CheckBox>(QStringLiteral("chkTextFontUnderline"), frame);
    frame->Move(120, 240, 3000, 1500);
    check->Move(60, 300, 1200, 315);
    form_.SetWidth(4440);

    // Fit has to run before the geometry is read, because the expected pixels come from the dialog
    // units it lays the form out with.
    form_.Fit();

    // The pixels follow the dialog font; the twips read back are those given.
    const DialogUnits units = DialogUnitsOf(form_.Widget().font());
    const auto x = [&](double twips) {
        return static_cast<int>(std::lround(twips * units.across));
    };
    const auto y = [&](double twips) { return static_cast<int>(std::lround(twips * units.down)); };
    EXPECT_EQ(check->Widget().parentWidget(), &frame->Widget());
    // Both edges are rounded and then subtracted, instead of rounding the width itself. The right
    // edge is 60 + 1200 = 1260 and the bottom 300 + 315 = 615. With 0.0712 pixels a twip, the
    // edges land on 4 and 90 and the width is 86, while 1200 twips rounded alone would give 85.
    EXPECT_EQ(check->Widget().geometry(), QRect(x(60), y(300), x(1260) - x(60), y(615) - y(300)));
    EXPECT_EQ(form_.Widget().width(), x(4440));
    EXPECT_DOUBLE_EQ(check->Left(), 60);
    EXPECT_DOUBLE_EQ(check->Height(), 315);
    EXPECT_DOUBLE_EQ(form_.Width(), 4440);
    EXPECT_EQ(check->Container(), frame);
}

// A colour is either a plain value or a system colour that stands for a palette entry. The
// property must return the number it was given, even though the widget is painted with the colour
// looked up for it.
TEST_F(ControlMembersTest, BackColorMapsSystemColoursToThePaletteAndKeepsTheValue)
{
    TextBox* text = form_.Add<TextBox>(QStringLiteral("txtTextW"));
    // This is the application's palette for the widget, not the widget's own, so the colours set
    // below do not alter the values compared against.
    const QPalette app = QApplication::palette(&text->Widget());
    const QPalette::ColorRole role = text->Widget().backgroundRole();
    EXPECT_EQ(text->BackColor(), ole_colour::WindowBackground);

    text->SetBackColor(ole_colour::ButtonFace);
    EXPECT_EQ(text->BackColor(), ole_colour::ButtonFace);
    EXPECT_EQ(text->Widget().palette().color(role), app.color(QPalette::Button));

    text->SetBackColor(ole_colour::WindowBackground);
    EXPECT_EQ(text->Widget().palette().color(role), app.color(QPalette::Base));

    text->SetBackColor(0xFF0000);
    // The red byte is the lowest and the blue byte the highest of the three, so 0xFF0000 is pure
    // blue here, the reverse of the usual RRGGBB reading.
    EXPECT_EQ(text->Widget().palette().color(role), QColor(0, 0, 255)) << "0x00BBGGRR";
    // The high bit marks a system colour, and 0x77 is not an index the control accepts. The failed
    // call must leave the earlier colour in place, which the next line checks. The cast is needed
    // because the unsigned literal does not fit a signed 32-bit value.
    EXPECT_THROW(text->SetBackColor(static_cast<std::int32_t>(0x80000077u)), ComError);
    EXPECT_EQ(text->BackColor(), 0xFF0000);
}

// Changes made through the font object must show on the widget at once, with no further call. The
// charset is read back from the control's font instead, because a QFont has no such property.
TEST_F(ControlMembersTest, FontIsTheWidgetsAndKeepsItsCharset)
{
    Label* label = form_.Add<Label>(QStringLiteral("lblInfoCorvaneOtherDiagrams"));
    ControlFont& font = label->Font();
    font.SetUnderline(true);
    font.SetBold(true);
    font.SetSize(12);
    font.SetCharset(ShiftJisCharset);

    EXPECT_TRUE(label->Widget().font().underline());
    EXPECT_TRUE(label->Widget().font().bold());
    EXPECT_DOUBLE_EQ(label->Widget().font().pointSizeF(), 12);
    EXPECT_EQ(label->Font().Charset(), ShiftJisCharset);
    // Zero is refused, as a point size has to be greater than zero.
    EXPECT_THROW(font.SetSize(0), ComError);
}

// Checks that pointer constants become Qt cursor shapes on labels and on the form itself, and that
// an unknown number such as 42 raises an error.
TEST_F(ControlMembersTest, MousePointerSetsTheWidgetsCursor)
{
    Label* label = form_.Add<Label>(QStringLiteral("lblLink"));
    label->SetMousePointer(mouse_pointer::Hourglass);
    EXPECT_EQ(label->Widget().cursor().shape(), Qt::WaitCursor);
    label->SetMousePointer(mouse_pointer::Default);
    // The attribute is tested instead of the shape, because a widget without a cursor of its own
    // reports the one it inherits. Default has to unset the cursor, not set an arrow.
    EXPECT_FALSE(label->Widget().testAttribute(Qt::WA_SetCursor));
    EXPECT_EQ(label->MousePointer(), mouse_pointer::Default);
    EXPECT_THROW(label->SetMousePointer(42), ComError);

    form_.SetMousePointer(mouse_pointer::Hourglass);
    EXPECT_EQ(form_.Widget().cursor().shape(), Qt::WaitCursor);
}

// The pointer number and the icon are separate settings, and the icon shows only while the pointer
// is Custom. The steps try both orders: pointer first and icon later, then the icon kept through a
// change to Hourglass and back.
TEST_F(ControlMembersTest, TheCustomPointerShowsTheMouseIconOrElseTheWidgetsOwnCursor)
{
    Label* label = form_.Add<Label>(QStringLiteral("lblLink"));
    QPixmap picture(8, 8);
    picture.fill(Qt::black);
    // The hot spot of 1, 2 differs from a default one, so finding it on the widget proves that
    // this very icon arrived and not some other bitmap cursor.
    const QCursor icon(picture, 1, 2);

    label->SetMousePointer(mouse_pointer::Custom);
    EXPECT_FALSE(label->Widget().testAttribute(Qt::WA_SetCursor)) << "no icon yet";
    label->SetMouseIcon(icon);
    EXPECT_EQ(label->Widget().cursor().shape(), Qt::BitmapCursor) << "the icon shows at once";
    EXPECT_EQ(label->Widget().cursor().hotSpot(), QPoint(1, 2));

    label->SetMousePointer(mouse_pointer::Hourglass);
    EXPECT_EQ(label->Widget().cursor().shape(), Qt::WaitCursor) << "only 99 shows the icon";
    label->SetMousePointer(mouse_pointer::Custom);
    EXPECT_EQ(label->Widget().cursor().shape(), Qt::BitmapCursor);
    // Removing the icon takes the widget back to having no cursor of its own, yet the pointer
    // setting still reads Custom.
    label->SetMouseIcon(std::nullopt);
    EXPECT_FALSE(label->Widget().testAttribute(Qt::WA_SetCursor));
    EXPECT_EQ(label->MousePointer(), mouse_pointer::Custom);
}

// Creation order matters here: a label is paired with the field added straight after it, and its
// caption, without the & marker, becomes that field's accessible name.
TEST_F(ControlMembersTest, AccessibleNamesComeFromCaptionsOrTheLabelBeforeAField)
{
    Label* label = form_.Add<Label>(QStringLiteral("lblWidth"));
    label->SetCaption(QStringLiteral("&Width:"));
    TextBox* width = form_.Add<TextBox>(QStringLiteral("txtWidth"));
    CommandButton* apply = form_.Add<CommandButton>(QStringLiteral("cmdApply"));
    apply->SetCaption(QStringLiteral("&Apply"));
    // The control before this one is a button, so no label is free to name it and its accessible
    // name falls back to the control name.
    TextBox* hidden = form_.Add<TextBox>(QStringLiteral("txtHidden"));
    ComboBox* category = form_.Add<ComboBox>(QStringLiteral("cboCategory"));
    // A name set explicitly is used as it stands; this combo box has no label in front of it
    // either.
    category->SetAccessibleName(QStringLiteral("Category"));

    EXPECT_EQ(width->Widget().accessibleName(), QStringLiteral("Width:"));
    EXPECT_EQ(static_cast<QLabel&>(label->Widget()).buddy(), &width->Widget());
    EXPECT_EQ(label->Field(), width);
    EXPECT_EQ(apply->Widget().accessibleName(), QStringLiteral("Apply"));
    EXPECT_EQ(hidden->AccessibleName(), QStringLiteral("txtHidden")) << "no label before it";
    EXPECT_EQ(category->Widget().accessibleName(), QStringLiteral("Category"));

    // The pairing lasts, so a later caption has to be passed on to the field as well.
    label->SetCaption(QStringLiteral("&Height:"));
    EXPECT_EQ(width->Widget().accessibleName(), QStringLiteral("Height:"));
}

// A QLabel treats & as a shortcut marker only when it has a buddy. A button does not count as a
// field, so this label has none, and the kit must resolve the markers itself: && becomes a single
// & and the & before Chips is dropped. Caption still returns the raw text.
TEST_F(ControlMembersTest, LabelWithoutAFieldShowsItsCaptionWithoutTheMarker)
{
    Label* label = form_.Add<Label>(QStringLiteral("lblNote"));
    label->SetCaption(QStringLiteral("Fish && &Chips"));
    form_.Add<CommandButton>(QStringLiteral("cmdOK"));

    EXPECT_EQ(static_cast<QLabel&>(label->Widget()).text(), QStringLiteral("Fish & Chips"));
    EXPECT_EQ(label->Caption(), QStringLiteral("Fish && &Chips"));
}

// The form keeps one flat list in which nested controls stand where they were created, not grouped
// under their container.
TEST_F(ControlMembersTest, ControlsAreKeptInCreationOrderIncludingThoseInContainers)
{
    PictureBox* page = form_.Add<PictureBox>(QStringLiteral("picPoint"));
    form_.Add<TextBox>(QStringLiteral("txtPointX"), page);
    Frame* frame = form_.Add<Frame>(QStringLiteral("fraMargins"), page);
    form_.Add<TextBox>(QStringLiteral("txtMarginTop"), frame);
    form_.Add<CommandButton>(QStringLiteral("cmdOK"));

    QStringList names;
    for (const Control& control : form_.Controls())
        names.push_back(control.Name());
    EXPECT_EQ(names, QStringList({QStringLiteral("picPoint"), QStringLiteral("txtPointX"),
                                  QStringLiteral("fraMargins"), QStringLiteral("txtMarginTop"),
                                  QStringLiteral("cmdOK")}));
    // Lookup by name ignores case, and positions start at zero: picPoint is 0, txtPointX 1,
    // fraMargins 2 and txtMarginTop 3.
    EXPECT_EQ(&form_.Controls().Item(QStringLiteral("TXTMARGINTOP")), &form_.Controls().Item(3));
    EXPECT_EQ(&form_.Controls().Item(0).Parent(), &form_);
}

// Names are compared without regard to case, and an array element is identified by name and index
// together. Once element 0 exists, its name cannot be used for a control without an index, but
// element 1 is still free.
TEST_F(ControlMembersTest, NamesAndArrayElementsAreUniqueAndContainersMustHoldControls)
{
    form_.Add<OptionButton>(QStringLiteral("optSheetSizeMode"), nullptr, 0);
    TextBox* text = form_.Add<TextBox>(QStringLiteral("txtName"));
    const struct {
        const char* what;
        std::function<void()> add;
        std::int32_t number;
    } cases[] = {
        {"same name", [&] { form_.Add<TextBox>(QStringLiteral("txtname")); }, 360},
        {"same element",
         [&] { form_.Add<OptionButton>(QStringLiteral("optSheetSizeMode"), nullptr, 0); }, 360},
        {"array name alone", [&] { form_.Add<OptionButton>(QStringLiteral("optSheetSizeMode")); },
         360},
        {"text box as container", [&] { form_.Add<Label>(QStringLiteral("lblIn"), text); }, 380},
        {"no name", [&] { form_.Add<Label>(QString()); }, 380},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THAT(c.add, RaisesComError(c.number));
    }
    // Just the option button and the text box from the start are left: the five refused additions
    // must not leave a half-made control in the list.
    EXPECT_EQ(form_.Controls().Count(), 2);
    EXPECT_NO_THROW(form_.Add<OptionButton>(QStringLiteral("optSheetSizeMode"), nullptr, 1));
    EXPECT_THAT([&] { form_.Controls().Item(QStringLiteral("cboMissing")); },
                RaisesComError(730, "Control 'cboMissing' not found"));
}

// Enabled and Visible report what was set on the control itself, while Qt's isEnabled also
// reflects the parents. A disabled, hidden frame therefore leaves the check box reading true for
// both, although its widget is disabled.
TEST_F(ControlMembersTest, EnabledAndVisibleAreTheControlsOwnSettings)
{
    Frame* frame = form_.Add<Frame>(QStringLiteral("fraTextBorder"));
    CheckBox* check = form_.Add<CheckBox>(QStringLiteral("chkTextBorderShadow"), frame);
    frame->SetEnabled(false);
    frame->SetVisible(false);

    EXPECT_TRUE(check->Enabled());
    EXPECT_TRUE(check->Visible());
    EXPECT_FALSE(check->Widget().isEnabled());
    check->SetEnabled(false);
    // Enabling the frame again must not overwrite the check box's own setting, which was turned
    // off in the meantime.
    frame->SetEnabled(true);
    EXPECT_FALSE(check->Enabled());
}

} // namespace
} // namespace ct380
