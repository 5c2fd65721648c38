// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

// ProxyFor's cost per call must not grow with the number of objects on the sheet. Each size
// runs ProxyFor over every object of the sheet in order, beside a floor that only reaches each
// object through a virtual call; the summary prints both per call and ProxyFor's growth
// against the smallest sheet.

#include "sim/host/sim_database.h"
#include "sim/host/sim_db_server.h"
#include "sim/host/sim_diagram.h"
#include <CT380DUDeveviduze/host/drawing_object.h>
#include <CT380DUDeveviduze/host/object_types.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <vector>

namespace {

using namespace ct380;

constexpr std::int64_t SmallestSheet = 1'000;
constexpr std::int64_t LargestSheet = 100'000;
constexpr int SizeStep = 10;

class BenchGraphic final : public DrawingObject {
public:
    std::int32_t Type() const override { return ObjectTypeSymbol; }
};

// A sheet of n represented objects, built once per size.
struct Sheet {
    explicit Sheet(std::int64_t n)
        : database(std::make_shared<sim::SimDatabase>()),
          server(std::make_shared<sim::SimDBServer>(database))
    {
        auto diagram = database->AddDiagram({});
        objects.reserve(static_cast<std::size_t>(n));
        for (std::int64_t i = 0; i < n; ++i) {
            Ref<DrawingObject> graphic = MakeRef<BenchGraphic>();
            diagram->AddProxy(graphic, {.itemId = QString::number(i)});
            objects.push_back(graphic);
        }
        proxies = server->ProxyService();
    }

    std::shared_ptr<sim::SimDatabase> database;
    std::shared_ptr<sim::SimDBServer> server;
    Ref<ProxyService> proxies;
    std::vector<Ref<DrawingObject>> objects;
};

Sheet& SheetOf(std::int64_t n)
{
    static std::map<std::int64_t, std::unique_ptr<Sheet>> sheets;
    auto& sheet = sheets[n];
    if (!sheet)
        sheet = std::make_unique<Sheet>(n);
    return *sheet;
}

void BM_ProxyFor(benchmark::State& state)
{
    Sheet& sheet = SheetOf(state.range(0));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(sheet.proxies->ProxyFor(sheet.objects[i]));
        if (++i == sheet.objects.size())
            i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_Floor(benchmark::State& state)
{
    Sheet& sheet = SheetOf(state.range(0));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(sheet.objects[i]->Type());
        if (++i == sheet.objects.size())
            i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_ProxyFor)->RangeMultiplier(SizeStep)->Range(SmallestSheet, LargestSheet);
BENCHMARK(BM_Floor)->RangeMultiplier(SizeStep)->Range(SmallestSheet, LargestSheet);

// Keeps the per-call time of every run for the summary.
class CollectingReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                perCall[run.run_name.function_name][std::stoll(run.run_name.args)] =
                    run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, std::map<std::int64_t, double>> perCall;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto& lookup = reporter.perCall["BM_ProxyFor"];
    const auto& floor = reporter.perCall["BM_Floor"];
    if (lookup.empty() || !lookup.contains(SmallestSheet))
        return 0;
    std::printf("\n%10s %14s %14s %16s\n", "objects", "ProxyFor ns", "floor ns", "growth vs 1,000");
    for (const auto& [n, ns] : lookup)
        std::printf("%10lld %14.1f %14.1f %15.2fx\n", static_cast<long long>(n), ns,
                    floor.contains(n) ? floor.at(n) : 0.0, ns / lookup.at(SmallestSheet));
    benchmark::Shutdown();
    return 0;
}
