// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

// Building a popup band of many tools on the menu control, against a bare QMenu of the same
// rows. Each iteration empties the control and fills it again as the context menu does: a
// separator tool, then per row a tool added by key with its caption and inserted at the end of
// the band, a separator after every tenth, and the popup. The floor builds the same QMenu by
// hand, with the same titles, rows, object names and separators, and pops it up through the
// same UI services, which dismiss every popup without showing it. The counter "ratio" is the
// control's time over the bare menu's; the target is at most 1.25 at every size.

#include "kit/form.h"
#include "kit/menu_control.h"
#include "kit/ui_services.h"
#include "support/bench_verdict.h"
#include "support/widget_bench_main.h"

#include <QApplication>
#include <QLocale>
#include <QMenu>
#include <QPoint>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace ct380;

constexpr double kTarget = 1.25;
constexpr int kRowsPerSeparator = 10;
constexpr std::int32_t kFirstId = 12000;
const QString kSeparatorKey = QStringLiteral("Separator");
const QString kBandName = QStringLiteral("tbContext");
const QString kBandCaption = QStringLiteral("Context Menu");
const QString kCategory = QStringLiteral("Format");

// Answers every popup as dismissed without looking at it: neither side pays for showing.
class DismissingUi final : public UiServices {
public:
    int MsgBox(const QString&, std::int32_t, const QString&) override { return 0; }
    void RunModal(Form&) override {}
    void SetMousePointer(std::int16_t pointer) override { pointer_ = pointer; }
    std::int16_t MousePointer() const override { return pointer_; }
    std::int32_t DefaultLocaleId() const override { return QLocale::English; }
    QLocale UserLocale() const override { return QLocale::c(); }
    QAction* PopupMenu(QMenu& menu, const QPoint&) override
    {
        benchmark::DoNotOptimize(menu.actions().size());
        return nullptr;
    }
    bool IsClipboardFormatAvailable(std::int32_t) const override { return false; }
    void ShowContextHelp(const QString&, std::int32_t) override {}
    void ShowHelpContents(const QString&, Form*) override {}
    void SetApplicationHelpFile(const QString& helpFile) override { helpFile_ = helpFile; }
    QString ApplicationHelpFile() const override { return helpFile_; }

private:
    std::int16_t pointer_ = 0;
    QString helpFile_;
};

// The rows' keys and captions made once, so neither side pays for making texts.
struct Rows {
    std::vector<QString> keys;
    std::vector<QString> captions;
};

Rows MakeRows(std::int64_t count)
{
    Rows rows;
    for (std::int64_t i = 0; i < count; ++i) {
        rows.keys.push_back(QStringLiteral("tTool%1").arg(i));
        rows.captions.push_back(QStringLiteral("Tool &%1").arg(i));
    }
    return rows;
}

bool SeparatorAfter(std::size_t row)
{
    return (row + 1) % kRowsPerSeparator == 0;
}

void BuildOnTheControl(ActiveBar& bar, const Rows& rows)
{
    bar.Tools().RemoveAll();
    bar.Bands().RemoveAll();
    const Ref<MenuBand> band = bar.Bands().Add(kBandName);
    band->SetCaption(kBandCaption);
    band->SetType(menu_band_type::Popup);
    bar.Tools().Add(0, kSeparatorKey)->SetStyle(menu_tool_style::Separator);
    MenuBandTools& shown = band->Tools();
    for (std::size_t i = 0; i < rows.keys.size(); ++i) {
        const Ref<MenuTool> tool =
            bar.Tools().Add(kFirstId + static_cast<std::int32_t>(i), rows.keys[i]);
        tool->SetCaption(rows.captions[i]);
        tool->SetCategory(kCategory);
        shown.Insert(-1, tool);
        if (SeparatorAfter(i))
            shown.Insert(-1, bar.Tools().Item(kSeparatorKey));
    }
    band->PopupMenu();
}

void BuildByHand(const Rows& rows)
{
    QMenu menu;
    menu.setObjectName(kBandName);
    menu.setTitle(kBandCaption);
    menu.setAccessibleName(kBandCaption);
    menu.setSeparatorsCollapsible(false);
    for (std::size_t i = 0; i < rows.keys.size(); ++i) {
        QAction* action = menu.addAction(QIcon(), rows.captions[i]);
        action->setObjectName(rows.keys[i]);
        action->setEnabled(true);
        if (SeparatorAfter(i))
            menu.addSeparator();
    }
    benchmark::DoNotOptimize(Ui().PopupMenu(menu, QPoint()));
}

// The control against the bare menu in every iteration, so both see the same machine.
void BM_MenuOfTools(benchmark::State& state)
{
    SetUiServices(std::make_shared<DismissingUi>());
    {
        const Rows rows = MakeRows(state.range(0));
        Form form(QStringLiteral("frmMenu"));
        ActiveBar& bar = *form.Add<ActiveBar>(QStringLiteral("mnuDDActiveBar"));
        bench::RunAgainstFloor(
            state, benchmark::kMicrosecond, [&] { BuildOnTheControl(bar, rows); },
            [&] { BuildByHand(rows); });
    }
    SetUiServices(nullptr);
}

BENCHMARK(BM_MenuOfTools)
    ->Arg(40)
    ->Arg(400)
    ->Arg(4000)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime();

} // namespace

int main(int argc, char** argv)
{
    return bench::RunWidgetBenchmarks(argc, argv, "menu control / bare menu", kTarget);
}
