// Opening the category filter on a diagram with 10,000 categories must cost no more than 1.5
// times filling a bare QTreeWidget with the same rows. Each iteration does both: build the
// window, fill it with the rows (name, item count, tick) in name order, show it, let it draw
// once and close it. The tree is handed its rows sorted already, in one insertion. The dialog is
// opened through the command's ProgID, as the host does; the counter "ratio" is the dialog's time
// over the tree's.

#include "kit/command_button.h"
#include "kit/form.h"
#include "kit/scripted_ui_services.h"
#include "kit/ui_services.h"
#include "shared/in_memory_settings_store.h"
#include "shared/settings_store.h"
#include "sim/sim_host.h"
#include "support/bench_verdict.h"

#include <QApplication>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <vector>

namespace {

using namespace ct380;
using Clock = std::chrono::steady_clock;

constexpr int kCategories = 10'000;
constexpr int kEveryHidden = 3;
constexpr unsigned kSeed = 380;
constexpr double kTarget = 1.5;
const QString kProgId = QStringLiteral("CT380DUDeveviduze.CategoryVisibility");

struct Row {
    QString name;
    QString count;
    bool ticked;
};

// The categories in the diagram's order, which is not the sorted one.
std::vector<Row> MakeRows()
{
    std::vector<Row> rows;
    rows.reserve(kCategories);
    for (int i = 0; i < kCategories; ++i)
        rows.push_back({QStringLiteral("Category %1").arg(i, 5, 10, QLatin1Char('0')),
                        QStringLiteral("0"), i % kEveryHidden != 0});
    std::shuffle(rows.begin(), rows.end(), std::mt19937(kSeed));
    return rows;
}

struct Bench {
    Bench() : rows(MakeRows())
    {
        SetCurrentUserStore(std::make_shared<InMemorySettingsStore>());
        host = std::make_unique<sim::SimHost>();
        host->Reporter().SetLogging(false);
        host->LinkActiveDrawing();
        for (const Row& row : rows)
            host->AddCategory(row.name, row.ticked);
        ui = std::make_shared<ScriptedUiServices>();
        SetUiServices(ui);
    }
    ~Bench()
    {
        SetUiServices(nullptr);
        host.reset();
        SetCurrentUserStore(nullptr);
    }

    std::vector<Row> rows;
    std::unique_ptr<sim::SimHost> host;
    std::shared_ptr<ScriptedUiServices> ui;
};

double OpenDialog(Bench& bench)
{
    bench.ui->QueueScript([](Form& form) {
        QCoreApplication::processEvents();
        Control* exit = form.Controls().Find(QStringLiteral("cmdOK"));
        if (auto* button = dynamic_cast<CommandButton*>(exit))
            button->Press();
    });
    const auto start = Clock::now();
    bench.host->StartCommand(kProgId);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double FillTree(const std::vector<Row>& rows)
{
    const auto start = Clock::now();
    {
        QTreeWidget tree;
        tree.setColumnCount(2);
        tree.setHeaderLabels({QStringLiteral("Category"), QStringLiteral("Number of Items")});
        tree.setRootIsDecorated(false);
        tree.setUniformRowHeights(true);
        std::vector<const Row*> sorted;
        sorted.reserve(rows.size());
        for (const Row& row : rows)
            sorted.push_back(&row);
        std::sort(sorted.begin(), sorted.end(), [](const Row* a, const Row* b) {
            return QString::compare(a->name, b->name, Qt::CaseInsensitive) < 0;
        });
        QList<QTreeWidgetItem*> items;
        items.reserve(static_cast<qsizetype>(rows.size()));
        for (const Row* row : sorted) {
            auto* item = new QTreeWidgetItem;
            item->setText(0, row->name);
            item->setText(1, row->count);
            item->setCheckState(0, row->ticked ? Qt::Checked : Qt::Unchecked);
            items.push_back(item);
        }
        tree.addTopLevelItems(items);
        tree.show();
        QCoreApplication::processEvents();
        tree.close();
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_OpenDialogAgainstTree(benchmark::State& state)
{
    Bench bench;
    double dialog = 0;
    double tree = 0;
    for (auto _ : state) {
        dialog += OpenDialog(bench);
        tree += FillTree(bench.rows);
    }
    const bool closed = bench.host->Commands().PendingCount() == 0;
    if (!closed || !bench.host->Reporter().Reports().empty())
        state.SkipWithError("the dialog did not open and close cleanly");
    bench::SetRatioCounters(state, dialog, tree, "dialog_ms", "tree_ms");
}

BENCHMARK(BM_OpenDialogAgainstTree)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const int verdict = bench::RunAndJudge("dialog / tree", kTarget);
    benchmark::Shutdown();
    return verdict;
}
