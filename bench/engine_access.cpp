// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

// Reaching the engine's objects must cost the same per step whatever the size of the sheet:
// reading a selection with Count and Item, and enumerating a sheet's object collection, each
// over every object of a sheet of 1,000, 10,000 and 100,000 objects. A floor walks a plain
// vector of the same objects with one virtual call each. Every run reports its time per object
// as the counter per_item, which stays flat from the smallest sheet to the largest.

#include "sim/engine/sim_drawing.h"
#include "sim/engine/sim_point.h"
#include "sim/fault_injection.h"
#include <CT380DUDeveviduze/host/drawing.h>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <vector>

namespace {

using namespace ct380;

constexpr std::int64_t SmallestSheet = 1'000;
constexpr std::int64_t LargestSheet = 100'000;
constexpr int SizeStep = 10;

// A drawing whose sheet holds n points, all of them selected; built once per size.
struct Fixture {
    explicit Fixture(std::int64_t n) : drawing(sim::SimDrawing::New())
    {
        sim::FaultInjectionPause pause;
        std::vector<Ref<DrawingObject>> all;
        all.reserve(static_cast<std::size_t>(n));
        for (std::int64_t i = 0; i < n; ++i) {
            auto point =
                drawing->Add<sim::SimPoint>(sim::geometry::Point2{static_cast<double>(i), 0.0});
            objects.push_back(point);
            all.emplace_back(point);
        }
        drawing->Selection().Select(std::move(all));
    }

    std::shared_ptr<sim::SimDrawing> drawing;
    std::vector<std::shared_ptr<sim::SimDrawingObject>> objects;
};

Fixture& FixtureOf(std::int64_t n)
{
    static std::map<std::int64_t, std::unique_ptr<Fixture>> fixtures;
    auto& fixture = fixtures[n];
    if (!fixture)
        fixture = std::make_unique<Fixture>(n);
    return *fixture;
}

void ReportPerItem(benchmark::State& state, std::int64_t n)
{
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["per_item"] =
        benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}

void BM_SelectSetItem(benchmark::State& state)
{
    const std::int64_t n = state.range(0);
    Fixture& fixture = FixtureOf(n);
    const Ref<SelectSet> selection = fixture.drawing->SelectSet();
    for (auto _ : state) {
        const std::int32_t count = selection->Count();
        for (std::int32_t i = 1; i <= count; ++i)
            benchmark::DoNotOptimize(selection->Item(i).get());
    }
    ReportPerItem(state, n);
}

void BM_SheetEnumeration(benchmark::State& state)
{
    const std::int64_t n = state.range(0);
    Fixture& fixture = FixtureOf(n);
    const Ref<DrawingObjects> objects = fixture.drawing->ActiveSheet()->DrawingObjects();
    for (auto _ : state) {
        for (const auto& object : *objects)
            benchmark::DoNotOptimize(object->Type());
    }
    ReportPerItem(state, n);
}

void BM_Floor(benchmark::State& state)
{
    const std::int64_t n = state.range(0);
    Fixture& fixture = FixtureOf(n);
    for (auto _ : state) {
        for (const auto& object : fixture.objects)
            benchmark::DoNotOptimize(object->TypeCode());
    }
    ReportPerItem(state, n);
}

BENCHMARK(BM_SelectSetItem)->RangeMultiplier(SizeStep)->Range(SmallestSheet, LargestSheet);
BENCHMARK(BM_SheetEnumeration)->RangeMultiplier(SizeStep)->Range(SmallestSheet, LargestSheet);
BENCHMARK(BM_Floor)->RangeMultiplier(SizeStep)->Range(SmallestSheet, LargestSheet);

} // namespace

BENCHMARK_MAIN();
