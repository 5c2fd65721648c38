// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "kit/check_box.h"
#include "kit/combo_box.h"
#include "kit/form.h"
#include "kit/frame.h"
#include "kit/label.h"
#include "kit/text_box.h"
#include "kit_test.h"
#include "runtime/locale_id.h"
#include "shared/char_set_utils.h"

#include <QWidget>

namespace ct380 {
namespace {

// A control of a kind that has no Font, like an image list.
class FontlessControl final : public Control {
public:
    explicit FontlessControl(const ControlSite& site) : Control(site, new QWidget(site.parent), {})
    {}
};

// The form holds five controls with a font and one without. The fontless one sits between the
// others, so a loop that stopped at it would leave the later ones unchanged.
class CharSetTest : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        Frame* frame = form_.Add<Frame>(QStringLiteral("fraTextFont"));
        form_.Add<Label>(QStringLiteral("lblFontName"), frame);
        form_.Add<ComboBox>(QStringLiteral("cboTextFontName"), frame);
        form_.Add<FontlessControl>(QStringLiteral("imlLineTypes"));
        form_.Add<CheckBox>(QStringLiteral("chkTextFontUnderline"), frame);
        form_.Add<TextBox>(QStringLiteral("txtTextFontSize"));
    }

    std::vector<std::int16_t> Charsets()
    {
        std::vector<std::int16_t> charsets;
        for (Control& control : form_.Controls()) {
            // Skipped by name, because this control has no font to ask for. The result follows the
            // order of the form's controls.
            if (control.Name() != QStringLiteral("imlLineTypes"))
                charsets.push_back(control.Font().Charset());
        }
        return charsets;
    }

    Form form_{QStringLiteral("frmCharset")};
};

TEST_F(CharSetTest, JapaneseLocaleGivesEveryFontShiftJisSkippingControlsWithoutOne)
{
    ui_->SetDefaultLocaleId(LocaleIdJapanese);

    SetControlsCharset(form_.Controls());

    // The five are the frame, label, combo box, check box and text box; the ones inside the frame
    // count as well.
    EXPECT_EQ(Charsets(), std::vector<std::int16_t>(5, ShiftJisCharset));
}

TEST_F(CharSetTest, AnyOtherLocaleTouchesNothing)
{
    // Gives one font a different value before the snapshot, so that a call resetting all fonts to
    // a common charset would be noticed.
    form_.Controls().Item(QStringLiteral("txtTextFontSize")).Font().SetCharset(AnsiCharset + 1);
    const std::vector<std::int16_t> before = Charsets();
    ui_->SetDefaultLocaleId(0x0409);

    SetControlsCharset(form_.Controls());

    EXPECT_EQ(Charsets(), before);
}

} // namespace
} // namespace ct380
