// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

// Opening the category filter must cost no more than 1.2 times building and showing the same
// dialog with bare Qt, at 10, 100, 1,000 and 10,000 categories. Each iteration does both. The
// dialog is started through the command's ProgID, as the host does, shown, let draw once and
// ended with Exit. The floor builds a fixed-size QDialog of the same size holding a QTreeWidget
// at the list's place (two columns with their headers and the first column's width, whole-row
// selection, no root decoration) filled with the same rows (name, item count, tick) in the same
// case-insensitive name order in one insertion, and the dialog's five buttons at their places
// with their captions, Apply hidden; every widget named and given an accessible name as the
// kit's are; then shows it, lets it draw once and closes it. The diagram holds its categories
// in an order that is not the sorted one. The counter "ratio" is the dialog's time over the
// floor's; the exit code says whether each size's median stays within the limit.

#include "kit/twips.h"
#include "sim/sim_host.h"
#include "support/bench_verdict.h"
#include "support/dialog_bench.h"
#include "support/widget_bench_main.h"

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

namespace {

using namespace ct380;
using Clock = std::chrono::steady_clock;

constexpr int kEveryHidden = 3;
constexpr unsigned kSeed = 380;
constexpr double kTarget = 1.2;
const QString kProgId = QStringLiteral("CT380DUDeveviduze.CategoryVisibility");

struct Row {
    QString name;
    QString count;
    bool ticked;
};

// The categories in the diagram's order, which is not the sorted one.
std::vector<Row> MakeRows(int categories)
{
    std::vector<Row> rows;
    rows.reserve(static_cast<std::size_t>(categories));
    for (int i = 0; i < categories; ++i)
        rows.push_back({QStringLiteral("Category %1").arg(i, 5, 10, QLatin1Char('0')),
                        QStringLiteral("0"), i % kEveryHidden != 0});
    std::shuffle(rows.begin(), rows.end(), std::mt19937(kSeed));
    return rows;
}

struct Bench {
    explicit Bench(int categories) : rows(MakeRows(categories))
    {
        dialog.Host().LinkActiveDrawing();
        for (const Row& row : rows)
            dialog.Host().AddCategory(row.name, row.ticked);
    }

    std::vector<Row> rows;
    bench::DialogBench dialog;
};

// The dialog's places, in twips.
struct Place {
    const char* name;
    const char* caption;
    double left;
    double top;
    double width;
    double height;
};

constexpr double kFormWidth = 4440;
constexpr double kFormHeight = 3420;
constexpr Place kList{"lvwCategories", "Categories", 60, 60, 4335, 2835};
constexpr double kCategoryColumnWidth = 2800;
constexpr Place kButtons[] = {{"cmdOK", "E&xit", 120, 3000, 975, 315},
                              {"cmdApply", "&Apply", 120, 3000, 975, 315},
                              {"cmdRestore", "&Defaults", 1200, 3000, 975, 315},
                              {"cmdCancel", "&Cancel", 2280, 3000, 975, 315},
                              {"cmdHelp", "&Help", 3360, 3000, 975, 315}};

QRect PixelsOf(const Place& place)
{
    return {TwipsToPixels(place.left), TwipsToPixels(place.top), TwipsToPixels(place.width),
            TwipsToPixels(place.height)};
}

double BuildFloor(const std::vector<Row>& rows)
{
    const auto start = Clock::now();
    {
        QDialog dialog;
        dialog.setObjectName(QStringLiteral("frmCategoryVisibility"));
        dialog.setFixedSize(TwipsToPixels(kFormWidth), TwipsToPixels(kFormHeight));
        dialog.setWindowTitle(QStringLiteral("Category View Filter"));

        auto* tree = new QTreeWidget(&dialog);
        tree->setObjectName(QString::fromLatin1(kList.name));
        tree->setAccessibleName(QString::fromLatin1(kList.caption));
        tree->setGeometry(PixelsOf(kList));
        tree->setColumnCount(2);
        tree->setHeaderLabels({QStringLiteral("Category"), QStringLiteral("Number of Items")});
        tree->setColumnWidth(0, TwipsToPixels(kCategoryColumnWidth));
        tree->setRootIsDecorated(false);
        tree->setUniformRowHeights(true);
        tree->setAllColumnsShowFocus(true);
        tree->setSelectionBehavior(QAbstractItemView::SelectRows);
        tree->header()->setStretchLastSection(false);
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
        tree->addTopLevelItems(items);

        for (const Place& place : kButtons) {
            auto* button = new QPushButton(QString::fromLatin1(place.caption), &dialog);
            button->setObjectName(QString::fromLatin1(place.name));
            button->setAccessibleName(QString::fromLatin1(place.caption).remove(QLatin1Char('&')));
            button->setGeometry(PixelsOf(place));
            if (QLatin1String(place.name) == QLatin1String("cmdApply"))
                button->hide();
        }
        dialog.show();
        QCoreApplication::processEvents();
        dialog.close();
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_OpenDialogAgainstBareDialog(benchmark::State& state)
{
    Bench bench(static_cast<int>(state.range(0)));
    double dialog = 0;
    double floor = 0;
    bool floorFirst = false;
    for (auto _ : state) {
        if (floorFirst)
            floor += BuildFloor(bench.rows);
        dialog += bench.dialog.OpenDialog(kProgId, QStringLiteral("cmdOK"));
        if (!floorFirst)
            floor += BuildFloor(bench.rows);
        floorFirst = !floorFirst;
    }
    const bool closed = bench.dialog.Host().Commands().PendingCount() == 0;
    if (!closed || !bench.dialog.Host().Reporter().Reports().empty())
        state.SkipWithError("the dialog did not open and close cleanly");
    bench::SetRatioCounters(state, dialog, floor, "dialog_ms", "floor_ms");
}

BENCHMARK(BM_OpenDialogAgainstBareDialog)
    ->ArgName("categories")
    ->Arg(10)
    ->Arg(100)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    return bench::RunWidgetBenchmarks(argc, argv, "dialog / bare dialog", kTarget);
}
