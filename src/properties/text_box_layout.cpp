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
#include <CT380DUDeveviduze/runtime/error_reporting.h>

#include <initializer_list>
#include <vector>

namespace ct380 {
namespace {

// An entry of a layout list: one to three words of the string table joined by spaces.
using Entry = std::vector<std::int32_t>;

struct LayoutList {
    const char* name;
    std::vector<Entry> entries;
};

// The lists in the order they are filled; each entry's position is what the text-box set-up
// and write-back translate to and from the text box's values.
const std::vector<LayoutList>& LayoutLists()
{
    using namespace res;
    static const std::vector<LayoutList> lists{
        {"cboWidthLock", {{LayoutAuto}, {LayoutAtLeast}, {LayoutExactly}}},
        {"cboHeightLock", {{LayoutAuto}, {LayoutAtLeast}, {LayoutExactly}}},
        {"cboTextOrient", {{LayoutHorizontal}, {LayoutVertical}}},
        {"cboTextUnits", {{LayoutPaper}, {LayoutWorld}}},
        {"cboTextFlow", {{LayoutLeft, LayoutTo, LayoutRight}, {LayoutRight, LayoutTo, LayoutLeft}}},
        {"cboTextJustH",
         {{LayoutText, LayoutLeft},
          {LayoutText, LayoutCenter},
          {LayoutText, LayoutRight},
          {LayoutShape, LayoutLeft},
          {LayoutShape, LayoutCenter},
          {LayoutShape, LayoutRight}}},
        {"cboTextJustV",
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
        {"cboTextAlignH", {{LayoutLeft}, {LayoutCenter}, {LayoutRight}}},
        {"cboTextAlignV", {{LayoutTop}, {LayoutCenter}, {LayoutBottom}, {LayoutJustify}}},
    };
    return lists;
}

QString EntryText(const Entry& entry)
{
    QStringList words;
    for (std::int32_t id : entry)
        words << LoadResString(id);
    return words.join(QLatin1Char(' '));
}

// "Auto" lets the text box size itself, so its size box takes no input.
void FollowLock(frmProperties& form, const QString& lockList, const QString& sizeBox)
{
    ReportErrorsPrefixed(lockList + QStringLiteral("_Change"), [&] {
        const bool sized = form.Ctl<ComboBox>(lockList).ListIndex() != 0;
        SetFieldEnabled(form.Ctl<TextBox>(sizeBox), sized);
    });
}

} // namespace

void PopulateTextBoxCombos(frmProperties& form) noexcept
{
    ReportErrorsPrefixed(QStringLiteral("PopulateTextBoxCombos"), [&] {
        for (const LayoutList& list : LayoutLists()) {
            auto& combo = form.Ctl<ComboBox>(QString::fromLatin1(list.name));
            combo.Clear();
            for (const Entry& entry : list.entries)
                combo.AddItem(EntryText(entry));
        }
        PopulateFontBorderFillLists(form);
    });
}

void ConnectTextBoxLayoutHandlers(frmProperties& form)
{
    const auto follow = [&form](QString lockList, QString sizeBox) {
        form.AddFieldHook(lockList,
                          [&form, lockList, sizeBox] { FollowLock(form, lockList, sizeBox); });
    };
    follow(QStringLiteral("cboWidthLock"), QStringLiteral("txtTextW"));
    follow(QStringLiteral("cboHeightLock"), QStringLiteral("txtTextH"));
}

} // namespace ct380
