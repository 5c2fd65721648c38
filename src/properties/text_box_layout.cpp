// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "properties/text_box_layout.h"

#include "kit/combo_box.h"
#include "kit/text_box.h"
#include "properties/field_protocol.h"
#include "properties/frm_properties.h"
#include "properties/text_box_font.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"
#include "runtime/report_errors.h"

#include <initializer_list>
#include <vector>

namespace ct380 {
namespace {

// An entry of a layout list: one to three words of the string table joined by spaces.
using Entry = std::vector<std::int32_t>;

struct LayoutList {
    ComboBox* combo;
    std::vector<Entry> entries;
};

// The lists in the order they are filled; each entry's position is what the text-box set-up
// and write-back translate to and from the text box's values.
std::vector<LayoutList> LayoutLists(const InfoTextPage& p)
{
    using namespace res;
    return {
        {&p.cboWidthLock, {{LayoutAuto}, {LayoutAtLeast}, {LayoutExactly}}},
        {&p.cboHeightLock, {{LayoutAuto}, {LayoutAtLeast}, {LayoutExactly}}},
        {&p.cboTextOrient, {{LayoutHorizontal}, {LayoutVertical}}},
        {&p.cboTextUnits, {{LayoutPaper}, {LayoutWorld}}},
        {&p.cboTextFlow,
         {{LayoutLeft, LayoutTo, LayoutRight}, {LayoutRight, LayoutTo, LayoutLeft}}},
        {&p.cboTextJustH,
         {{LayoutText, LayoutLeft},
          {LayoutText, LayoutCenter},
          {LayoutText, LayoutRight},
          {LayoutShape, LayoutLeft},
          {LayoutShape, LayoutCenter},
          {LayoutShape, LayoutRight}}},
        {&p.cboTextJustV,
         {{LayoutText, LayoutBaseline},
          {LayoutText, LayoutTop},
          {LayoutText, LayoutCapline},
          {LayoutText, LayoutHalfAscender},
          {LayoutText, LayoutHalfCap},
          {LayoutText, LayoutCenter},
          {LayoutText, LayoutBottom},
          {LayoutShape, LayoutTop},
          {LayoutShape, LayoutCenter},
          {LayoutShape, LayoutBottom}}},
        {&p.cboTextAlignH, {{LayoutLeft}, {LayoutCenter}, {LayoutRight}}},
        {&p.cboTextAlignV, {{LayoutTop}, {LayoutCenter}, {LayoutBottom}, {LayoutJustify}}},
    };
}

QString EntryText(const Entry& entry)
{
    QStringList words;
    // The words are loaded on each call and joined in entry order, so cboTextFlow's first entry
    // reads as left, to, right.
    for (std::int32_t id : entry)
        words << LoadResString(id);
    return words.join(QLatin1Char(' '));
}

// "Auto" lets the text box size itself, so its size box takes no input.
void FollowLock(ComboBox& lockList, TextBox& sizeBox)
{
    ReportErrorsPrefixed(lockList.Name() + QStringLiteral("_Change"), [&] {
        const bool sized = lockList.ListIndex() != 0;
        SetFieldEnabled(sizeBox, sized);
    });
}

} // namespace

void PopulateTextBoxCombos(frmProperties& form) noexcept
{
    ReportErrorsPrefixed(QStringLiteral("PopulateTextBoxCombos"), [&] {
        for (const LayoutList& list : LayoutLists(form.Pages().infoText)) {
            ComboBox& combo = *list.combo;
            combo.Clear();
            for (const Entry& entry : list.entries)
                combo.AddItem(EntryText(entry));
        }
        PopulateFontBorderFillLists(form);
    });
}

void ConnectTextBoxLayoutHandlers(frmProperties& form)
{
    const auto follow = [&form](ComboBox& lockList, TextBox& sizeBox) {
        form.AddFieldHook(lockList, [&lockList, &sizeBox] { FollowLock(lockList, sizeBox); });
    };
    const InfoTextPage& text = form.Pages().infoText;
    follow(text.cboWidthLock, text.txtTextW);
    follow(text.cboHeightLock, text.txtTextH);
}

} // namespace ct380
