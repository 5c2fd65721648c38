// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

// CountConnectionsNotOnSheet makes one pass over the sheet, whatever the number of names it
// looks for. Sheets of 1,000, 10,000 and 100,000 objects (nineteen connector items in twenty,
// the rest symbols) are searched for 10 and for 1,000 names, half of them carried by
// connectors spread over the sheet and half by none, so the whole sheet is always scanned. The
// floor is the least any such count must do: one pass that reads each object's Type and each
// connector's tag. Both run in every iteration, in alternating order; the counter ratio is the
// count's time over the floor's and must stay at or below 2 for every size, judged by the
// median of the repetitions, which the program's exit code reports.

#include "runtime/host_references.h"
#include "shared/connections_not_on_sheet.h"
#include "sim/engine/sim_connector.h"
#include "sim/engine/sim_symbol.h"
#include "sim/fault_injection.h"
#include "sim/sim_host.h"
#include "support/bench_verdict.h"
#include <CT380DUDeveviduze/host/object_types.h>
#include <CT380DUDeveviduze/shared/in_memory_settings_store.h>
#include <CT380DUDeveviduze/shared/settings_store.h>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace ct380;

// One object in this many is a symbol, not a connector.
constexpr std::int32_t SymbolEvery = 20;
constexpr double MaxRatio = 2.0;

QString TagOf(std::int32_t i)
{
    return QStringLiteral("L-%1").arg(i);
}

// The host with its sheet, and the shared references pointing at it as a command's start
// leaves them.
struct CrowdedSheet {
    explicit CrowdedSheet(std::int32_t objects) : objects(objects)
    {
        SetCurrentUserStore(std::make_shared<InMemorySettingsStore>());
        host = std::make_unique<sim::SimHost>();
        host->Reporter().SetLogging(false);
        sim::FaultInjectionPause pause;
        host->LinkActiveDrawing();
        auto& drawing = host->Engine().ActiveSimDrawing();
        for (std::int32_t i = 0; i < objects; ++i) {
            if (i % SymbolEvery == 0) {
                drawing.Add<sim::SimSymbol>(QStringLiteral("Pump"), sim::geometry::Point2{});
                continue;
            }
            auto connector = sim::SimConnector::Build(drawing, {{{0, 0}, {1, 0}}});
            drawing.ActiveSimSheet().Append(connector);
            host->AddProxy(Ref<DrawingObject>(connector),
                           {.kind = object_kind::Connector, .itemTag = TagOf(i)});
        }
        auto& shared = Shared();
        shared.DBServer = host->Host().DBServer();
        shared.OstraApplication = host->Host().OstraApplication();
        shared.ModulePrefix = QStringLiteral("Bench:");
    }
    ~CrowdedSheet()
    {
        auto& shared = Shared();
        shared.OstraApplication.reset();
        shared.DBServer.reset();
        shared.ModulePrefix.clear();
        host.reset();
        SetCurrentUserStore(nullptr);
    }

    // Every other name is a connector's, spread over the sheet to its far end; the others are
    // on no connector. The spacing is even, so each carried name falls on a connector.
    QString Names(std::int32_t count) const
    {
        QString names;
        const std::int32_t spacing = objects / (count / 2);
        for (std::int32_t n = 0; n < count; ++n) {
            const std::int32_t i = (n / 2 + 1) * spacing - 1;
            names += (n % 2 == 0 ? TagOf(i) : QStringLiteral("X-%1").arg(n)) + QLatin1Char(' ');
        }
        return names;
    }

    std::int32_t objects;
    std::unique_ptr<sim::SimHost> host;
};

// The sheet of the size being measured; the repetitions of one size run one after another, so
// each size is built once. Taken down in main, before the library's own statics go.
std::unique_ptr<CrowdedSheet> TheSheet;

CrowdedSheet& SheetOf(std::int32_t objects)
{
    if (!TheSheet || TheSheet->objects != objects) {
        TheSheet.reset();
        TheSheet = std::make_unique<CrowdedSheet>(objects);
    }
    return *TheSheet;
}

// The floor: each object's Type, and the tag of each connector's item.
void FloorPass()
{
    const auto objects =
        Shared().OstraApplication->ActiveDrawing()->ActiveSheet()->DrawingObjects();
    const auto proxies = Shared().DBServer->ProxyService();
    for (const Ref<DrawingObject>& object : *objects)
        if (object->Type() == ObjectTypeConnector)
            benchmark::DoNotOptimize(proxies->ProxyFor(object)->EngineeringItem()->ItemTag());
}

void BM_CountConnectionsNotOnSheet(benchmark::State& state)
{
    const auto objects = static_cast<std::int32_t>(state.range(0));
    const auto count = static_cast<std::int32_t>(state.range(1));
    const QString names = SheetOf(objects).Names(count);
    if (CountConnectionsNotOnSheet(names) != count / 2) {
        state.SkipWithError("the sheet does not carry the names it was built with");
        return;
    }
    const auto countPass = [&] { benchmark::DoNotOptimize(CountConnectionsNotOnSheet(names)); };
    bench::RunAgainstFloor(state, benchmark::kMillisecond, countPass, FloorPass);
}

BENCHMARK(BM_CountConnectionsNotOnSheet)
    ->ArgNames({"objects", "names"})
    ->ArgsProduct({{1'000, 10'000, 100'000}, {10, 1'000}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    const int verdict = bench::RunAndJudge("count / floor", MaxRatio);
    TheSheet.reset();
    benchmark::Shutdown();
    return verdict;
}
