// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

// The context menu's own cost over the popup it shows. Each iteration pops up the largest menu
// (a pipe: 23 rows, 10 of them with pictures) through the command, answered by a dismissal,
// and builds the same QMenu by hand, with the same rows and pictures, popped up through the
// same UI services. The counter "ratio" is the command's time over the hand-built menu's.
//
// The UI services answer both popups with a dismissal and record neither, as a host's would
// not: recording the rows of every popup through the test services cost about a third of the
// hand-built menu's time, added to both sides.
//
// BM_MenuThroughTheCommand gives the command to its form's command control, as the class does:
// the whole start (host references, diagram facts, hold set, selection), the menu control
// filled by the builders, the popup and the end. The target is a ratio of at most 1.25.
// BM_WholeCommandThroughTheFramework starts it by ProgID instead, so it also pays for what the
// host's framework and the class do around the menu: the registration (looked up again only
// when the settings store changed), the class object, and the instance taking the form its
// predecessor left. The target for both is a ratio of at most 1.25.

#include "context_menu/frm_context_menu.h"
#include "kit/ui_services.h"
#include "resources/bitmap_resources.h"
#include "runtime/host_references.h"
#include "sim/engine/sim_connector.h"
#include "sim/sim_host.h"
#include "support/bench_verdict.h"
#include "support/widget_bench_main.h"
#include "testing/scripted_ui_services.h"
#include <CT380DUDeveviduze/host/object_types.h>
#include <CT380DUDeveviduze/shared/in_memory_settings_store.h>
#include <CT380DUDeveviduze/shared/settings_store.h>

#include <QApplication>
#include <QCursor>
#include <QMenu>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace {

using namespace ct380;
using Clock = std::chrono::steady_clock;

const QString kContextMenu = QStringLiteral("CT380DUDeveviduze.ContextMenu");
constexpr double kMicrosecondsPerSecond = 1e6;
constexpr double kTarget = 1.25;

// One row of the pipe menu as the hand-built QMenu shows it; no key for a separator.
struct Row {
    const char* key;
    const char* caption;
    const char* picture;
};

const std::vector<Row> kPipeMenu{
    {"tCopy", "&Copy Clipboard", "IMG_COPY"},
    {"Copy Objects", "Copy &Objects", "IMG_COPY"},
    {"Clone Objects", "C&lone Objects", "IMG_CLONE"},
    {"tCut", "Cu&t", "IMG_CUT"},
    {"tDelete", "&Delete from drawing", "IMG_DELETE"},
    {"tDelete_from_WorkSpace", "Delete from WorkSpace", "IMG_DEL_FROM_WG"},
    {nullptr, nullptr, nullptr},
    {"Bring To Front", "Bring To Front", "IMG_BRING_TO_FRONT"},
    {"Pull Up", "Bring Forward", "IMG_BRING_FORWARD"},
    {"Push Down", "Send Backward", "IMG_SEND_BACKWARD"},
    {"Send To Back", "Send To Back", "IMG_SEND_TO_BACK"},
    {nullptr, nullptr, nullptr},
    {"tHighlightPipe", "Highlight A Pipe", nullptr},
    {"tClearHighlight", "Clear Highlight", nullptr},
    {"tRedirectPipe", "Redirect A Pipe", nullptr},
    {"tDeletePipe", "Delete A Pipe", nullptr},
    {"tSwapBranch", "Swap A Branch", nullptr},
    {"tSplitBranch", "Split A Branch", nullptr},
    {nullptr, nullptr, nullptr},
    {"tDatasheet", "Data&sheet ...", nullptr},
    {"tMethod", "&Method", nullptr},
    {nullptr, nullptr, nullptr},
    {"tProperties", "&Properties ...", nullptr},
};

// The rows with their texts and pictures made once, so the hand-built menu pays only for the
// menu.
struct PreparedRow {
    bool separator;
    QString key;
    QString caption;
    QIcon picture;
};

std::vector<PreparedRow> Prepare()
{
    std::vector<PreparedRow> rows;
    for (const Row& row : kPipeMenu) {
        if (!row.key) {
            rows.push_back({true, {}, {}, {}});
            continue;
        }
        rows.push_back(
            {false, QString::fromLatin1(row.key), QString::fromLatin1(row.caption),
             row.picture ? LoadBitmapResource(QString::fromLatin1(row.picture)) : QIcon()});
    }
    return rows;
}

void PopUpByHand(const std::vector<PreparedRow>& rows)
{
    QMenu menu;
    menu.setObjectName(QStringLiteral("tbContext"));
    menu.setTitle(QStringLiteral("Context Menu"));
    menu.setAccessibleName(QStringLiteral("Context Menu"));
    menu.setSeparatorsCollapsible(false);
    for (const PreparedRow& row : rows) {
        if (row.separator) {
            menu.addSeparator();
            continue;
        }
        QAction* action = menu.addAction(row.picture, row.caption);
        action->setObjectName(row.key);
        action->setEnabled(true);
    }
    benchmark::DoNotOptimize(Ui().PopupMenu(menu, QCursor::pos()));
}

// A linked diagram with a pipe selected.
std::unique_ptr<sim::SimHost> PipeHost()
{
    auto host = std::make_unique<sim::SimHost>();
    host->Reporter().SetLogging(false);
    host->LinkActiveDrawing({});
    auto& drawing = host->Engine().ActiveSimDrawing();
    auto pipe = sim::SimConnector::Build(drawing, {{{0, 0}, {1, 0}}});
    drawing.ActiveSimSheet().Append(pipe);
    host->AddProxy(Ref<DrawingObject>(pipe),
                   {.kind = object_kind::Connector, .objectClass = QStringLiteral("Pipe")});
    drawing.Selection().Select({Ref<DrawingObject>(pipe)});
    return host;
}

// The framework's command object for a form driven directly.
class BenchCommand final : public BasicCommand {
public:
    explicit BenchCommand(Ref<ct380::HostApplication> host) : host_(std::move(host)) {}

    Ref<ct380::HostApplication> HostApplication() const override { return host_; }
    void Attach(CommandEvents*) override {}
    void SetFinished() override { ++finished; }

    std::int64_t finished = 0;

private:
    Ref<ct380::HostApplication> host_;
};

double Seconds(Clock::duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

using Start = std::function<void(sim::SimHost&)>;

// Interleaves the command with the hand-built menu, so both see the same machine.
void Measure(benchmark::State& state, const Start& start)
{
    SetCurrentUserStore(std::make_shared<InMemorySettingsStore>());
    {
        const auto host = PipeHost();
        const auto rows = Prepare();
        auto ui = std::make_shared<ScriptedUiServices>();
        SetUiServices(ui);
        start(*host);
        if (ui->Popups().size() != 1 || ui->Popups()[0].rows.size() != kPipeMenu.size() ||
            !host->Reporter().Reports().empty())
            state.SkipWithError("the command did not show the pipe menu");
        ui->SetRecordingPopups(false);

        Clock::duration command{};
        Clock::duration byHand{};
        std::int64_t runs = 0;
        for (auto _ : state) {
            ++runs;
            const auto begin = Clock::now();
            start(*host);
            const auto middle = Clock::now();
            PopUpByHand(rows);
            const auto end = Clock::now();
            command += middle - begin;
            byHand += end - middle;
        }
        const double iterations = static_cast<double>(std::max<std::int64_t>(runs, 1));
        state.counters["command_us"] = Seconds(command) * kMicrosecondsPerSecond / iterations;
        state.counters["by_hand_us"] = Seconds(byHand) * kMicrosecondsPerSecond / iterations;
        state.counters["ratio"] = Seconds(command) / Seconds(byHand);
        SetUiServices(nullptr);
    }
    SetCurrentUserStore(nullptr);
}

void BM_MenuThroughTheCommand(benchmark::State& state)
{
    Shared().ModulePrefix = QStringLiteral("ContextMenu:");
    frmContextMenu form;
    std::shared_ptr<BenchCommand> command;
    Measure(state, [&](sim::SimHost& host) {
        if (!command)
            command = std::make_shared<BenchCommand>(Ref<ct380::HostApplication>(
                std::shared_ptr<ct380::HostApplication>(std::shared_ptr<void>(), &host.Host())));
        form.hvCommand1().SetCommand(Ref<BasicCommand>(command));
    });
    if (command && command->finished != static_cast<std::int64_t>(state.iterations()) + 1)
        state.SkipWithError("a start did not end the command");
}

void BM_WholeCommandThroughTheFramework(benchmark::State& state)
{
    Measure(state, [](sim::SimHost& host) { host.StartCommand(kContextMenu); });
}

BENCHMARK(BM_MenuThroughTheCommand)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WholeCommandThroughTheFramework)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::RunWidgetBenchmarks(argc, argv, "command / menu by hand", kTarget);
}
