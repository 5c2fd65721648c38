// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "kit/form.h"
#include "kit/label.h"
#include "kit/readable_palette.h"
#include "kit/text_box.h"
#include "kit_test.h"
#include <CT380DUDeveviduze/kit/ole_colour.h>

#include <QApplication>
#include <QStyle>

#include <algorithm>
#include <utility>
#include <vector>

namespace ct380 {
namespace {

// Checks that disabled text stays legible, first on bare palettes and then on real controls. The
// palette tests pass a light and a dark palette through ReadablePalette and measure the contrast
// of each text role against each background role, in the Disabled group. The field tests install a
// palette on the application, build forms under it and measure what the widgets ended up with. The
// application palette is shared by the whole process, so the fixture of the field tests puts the
// old one back after each test.
constexpr QPalette::ColorRole kTexts[] = {QPalette::Text, QPalette::WindowText,
                                          QPalette::ButtonText};
constexpr QPalette::ColorRole kGrounds[] = {QPalette::Base, QPalette::Window, QPalette::Button};

QPalette DarkPalette()
{
    // Qt derives the remaining roles from these two colours, button first and window second.
    QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x2a, 0x2a, 0x2a));
    // Without a group, setColor writes the colour to the active, inactive and disabled groups
    // alike, so the disabled colours must be set after it or they would be overwritten.
    dark.setColor(QPalette::Text, QColor(0xe0, 0xe0, 0xe0));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(0x5a, 0x5a, 0x5a));
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x5a, 0x5a, 0x5a));
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x60, 0x60, 0x60));
    return dark;
}

double LeastDisabledContrast(const QPalette& palette, QPalette::ColorRole text)
{
    // 21 is the ratio of black on white, the largest there is, so the first ground measured can
    // only lower it or leave it equal.
    double least = 21.0;
    for (const QPalette::ColorRole ground : kGrounds)
        least = std::min(least, ContrastRatio(palette.color(QPalette::Disabled, text),
                                              palette.color(QPalette::Disabled, ground)));
    return least;
}

TEST(ContrastRatioTest, MatchesTheKnownRatios)
{
    EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(Qt::white, Qt::white), 1.0, 1e-9);
    // The grey on grey that disabled fields showed.
    EXPECT_NEAR(ContrastRatio(QColor(0xBE, 0xBE, 0xBE), QColor(0xEF, 0xEF, 0xEF)), 1.62, 0.01);
}

TEST(ReadablePaletteTest, DisabledTextsReadOnEveryDisabledBackgroundInLightAndDarkPalettes)
{
    const struct {
        const char* name;
        QPalette palette;
    } cases[] = {{"default", QApplication::style()->standardPalette()}, {"dark", DarkPalette()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QPalette readable = ReadablePalette(c.palette);
        for (const QPalette::ColorRole text : kTexts) {
            SCOPED_TRACE(text);
            EXPECT_GE(LeastDisabledContrast(readable, text), kReadableContrast);
            // Still told apart from an enabled text where the palette leaves room for it.
            EXPECT_EQ(readable.color(QPalette::Active, text),
                      c.palette.color(QPalette::Active, text));
        }
        // Only the texts may be adjusted. Reaching the contrast by shifting a disabled background
        // would fail here.
        for (const QPalette::ColorRole ground : kGrounds)
            EXPECT_EQ(readable.color(QPalette::Disabled, ground),
                      c.palette.color(QPalette::Disabled, ground));
    }
}

TEST(ReadablePaletteTest, AColourThatAlreadyReadsIsKept)
{
    QPalette palette = QApplication::style()->standardPalette();
    // Black stands out from the light disabled backgrounds already, so the colour must come back
    // exactly as set and not merely legible.
    palette.setColor(QPalette::Disabled, QPalette::Text, Qt::black);
    EXPECT_EQ(ReadablePalette(palette).color(QPalette::Disabled, QPalette::Text),
              QColor(Qt::black));
}

class ReadableFieldTest : public KitTest {
protected:
    void TearDown() override
    {
        // Restored before the base class tears down, and also after a test that failed.
        QApplication::setPalette(original_);
        KitTest::TearDown();
    }

    // Taken while the fixture is constructed, before the test body installs a palette of its own.
    QPalette original_ = QApplication::palette();
};

double
LeastContrastOfDisabledValues(const std::vector<std::pair<Control*, QPalette::ColorRole>>& shown)
{
    // Has a side effect: each control passed in is left disabled. The ground is the role the
    // widget itself reports as its background, not the whole list of grounds used for bare
    // palettes.
    double least = 21.0;
    for (const auto& [control, text] : shown) {
        control->SetEnabled(false);
        const QWidget& widget = control->Widget();
        const QPalette& palette = widget.palette();
        least = std::min(least,
                         ContrastRatio(palette.color(QPalette::Disabled, text),
                                       palette.color(QPalette::Disabled, widget.backgroundRole())));
    }
    return least;
}

// A locked style's width, the window's size: values shown in disabled fields, in a form made
// under the default palette and one made under a dark palette.
TEST_F(ReadableFieldTest, DisabledFieldsAndLabelsReadInTheDefaultPaletteAndInADarkOne)
{
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "default");
        // Installed before the form is created, so the controls are built under this palette and
        // not switched to it afterwards.
        QApplication::setPalette(dark ? DarkPalette() : QApplication::style()->standardPalette());
        Form form(QStringLiteral("frmReadable"));
        TextBox& field = *form.Add<TextBox>(QStringLiteral("txtWindowWidth"));
        TextBox& onButtonFace = *form.Add<TextBox>(QStringLiteral("txtName"));
        // Gives the second text box another background than the first, so the same text role is
        // measured on two grounds.
        onButtonFace.SetBackColor(ole_colour::ButtonFace);
        Label& label = *form.Add<Label>(QStringLiteral("lblRevision"));
        EXPECT_GE(LeastContrastOfDisabledValues({{&field, QPalette::Text},
                                                 {&onButtonFace, QPalette::Text},
                                                 {&label, QPalette::WindowText}}),
                  kReadableContrast);
    }
}

// The palette is given to every form's window at once, so the style's cached pictures keep
// serving every form: two forms' fields share one palette.
TEST_F(ReadableFieldTest, EveryFormSharesOnePalette)
{
    Form first(QStringLiteral("frmFirst"));
    Form second(QStringLiteral("frmSecond"));
    TextBox& one = *first.Add<TextBox>(QStringLiteral("txtOne"));
    TextBox& other = *second.Add<TextBox>(QStringLiteral("txtOther"));
    // Equal cache keys mean that both widgets refer to the same palette data. Two separately made
    // palettes with identical colours would compare equal and yet fail here.
    EXPECT_EQ(one.Widget().palette().cacheKey(), other.Widget().palette().cacheKey());
}

} // namespace
} // namespace ct380
