// CountConnectionsNotOnSheet makes one pass over the sheet, whatever the number of names it
// looks for. A sheet of 100,000 objects (nineteen connector items in twenty, the rest symbols)
// is searched for 1,000 names, half of them carried by connectors spread over the sheet and
// half by none, so the whole sheet is always scanned. The floor is the least any such count
// must do: one pass that reads each object's Type and each connector's tag. Both run in every
// iteration, in alternating order; the counter ratio is the count's time over the floor's and
// must stay at or below 2, which the program's exit code reports.

#include "host/object_types.h"
#include "runtime/host_references.h"
#include "shared/in_memory_settings_store.h"
#include "shared/mod_vudorev_orer.h"
#include "shared/settings_store.h"
#include "sim/engine/sim_connector.h"
#include "sim/engine/sim_symbol.h"
#include "sim/fault_injection.h"
#include "sim/sim_host.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

using namespace ct380;

constexpr std::int32_t SheetObjects = 100'000;
constexpr std::int32_t Names = 1'000;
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
    CrowdedSheet()
    {
        SetCurrentUserStore(std::make_shared<InMemorySettingsStore>());
        host = std::make_unique<sim::SimHost>();
        host->Reporter().SetLogging(false);
        sim::FaultInjectionPause pause;
        host->LinkActiveDrawing();
        auto& drawing = host->Engine().ActiveSimDrawing();
        for (std::int32_t i = 0; i < SheetObjects; ++i) {
            if (i % SymbolEvery == 0) {
                drawing.Add<sim::SimSymbol>(QStringLiteral("Pump"), sim::geometry::Point2{});
                continue;
            }
            auto connector = sim::SimConnector::Build(drawing, {{{0, 0}, {1, 0}}});
            drawing.ActiveSimSheet().Append(connector);
            host->AddProxy(Ref<DrawingObject>(connector),
                           {.kind = object_kind::Connector, .itemTag = TagOf(i)});
        }
        // Every other name is a connector's, spread over the sheet to its far end; the others
        // are on no connector.
        const std::int32_t spacing = SheetObjects / (Names / 2);
        for (std::int32_t n = 0; n < Names; ++n) {
            const std::int32_t i = (n / 2 + 1) * spacing - 1;
            names += (n % 2 == 0 ? TagOf(i) : QStringLiteral("X-%1").arg(n)) + QLatin1Char(' ');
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

    std::unique_ptr<sim::SimHost> host;
    QString names;
};

// Built in main, before the runs, and taken down before the library's own statics go.
CrowdedSheet* TheSheet = nullptr;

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

using Clock = std::chrono::steady_clock;

double SecondsOf(const std::function<void()>& pass)
{
    const auto start = Clock::now();
    pass();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_CountConnectionsNotOnSheet(benchmark::State& state)
{
    const QString& names = TheSheet->names;
    const std::int32_t notOnSheet = CountConnectionsNotOnSheet(names);
    if (notOnSheet != Names / 2) {
        state.SkipWithError("the sheet does not carry the names it was built with");
        return;
    }
    double countTotal = 0;
    double floorTotal = 0;
    bool floorFirst = false;
    const auto countPass = [&] { benchmark::DoNotOptimize(CountConnectionsNotOnSheet(names)); };
    for (auto _ : state) {
        if (floorFirst)
            floorTotal += SecondsOf(FloorPass);
        const double count = SecondsOf(countPass);
        if (!floorFirst)
            floorTotal += SecondsOf(FloorPass);
        floorFirst = !floorFirst;
        countTotal += count;
        state.SetIterationTime(count);
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["floor_ms"] = floorTotal / iterations * 1e3;
    state.counters["ratio"] = countTotal / floorTotal;
}

BENCHMARK(BM_CountConnectionsNotOnSheet)->UseManualTime()->Unit(benchmark::kMillisecond);

// Keeps the ratio of the run for the verdict.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && run.counters.contains("ratio"))
                ratio = run.counters.at("ratio").value;
        ConsoleReporter::ReportRuns(runs);
    }

    double ratio = 0;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    {
        CrowdedSheet sheet;
        TheSheet = &sheet;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        TheSheet = nullptr;
    }
    benchmark::Shutdown();
    if (reporter.ratio == 0)
        return 0;
    std::printf("\ncount / floor: %.2fx (at most %.1fx)\n", reporter.ratio, MaxRatio);
    return reporter.ratio <= MaxRatio ? 0 : 1;
}
