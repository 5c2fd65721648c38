// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

// A host start registers the library's classes (about fifty values) in the settings store. With
// the file store, on a file that holds them already (every start after the first), it must cost
// at most twice what the same start costs with the store in memory: one locked read of the file
// and no write. Each iteration starts and ends a sim host twice, once over a new file store on
// the registered file (a new process reads the file afresh) and once over a new empty store in
// memory (the floor, which writes every value), in alternating order; the counter ratio is the
// file start's time over the floor's and must stay at or below 2, which the program's exit code
// reports.

#include "shared/file_settings_store.h"
#include "sim/sim_host.h"
#include "support/bench_verdict.h"
#include <CT380DUDeveviduze/commands/server_entry_points.h>
#include <CT380DUDeveviduze/shared/in_memory_settings_store.h>
#include <CT380DUDeveviduze/shared/settings_store.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace ct380;

constexpr double MaxRatio = 2.0;

QTemporaryDir* TheFolder = nullptr;

void StartHost(std::shared_ptr<SettingsStore> store)
{
    SetCurrentUserStore(std::move(store));
    {
        sim::SimHost host;
        host.Reporter().SetLogging(false);
        benchmark::DoNotOptimize(&host);
    }
    SetCurrentUserStore(nullptr);
}

void FileStart()
{
    StartHost(std::make_shared<FileSettingsStore>(TheFolder->path()));
}

void MemoryStart()
{
    StartHost(std::make_shared<InMemorySettingsStore>());
}

void BM_HostStartWithTheFileStore(benchmark::State& state)
{
    // The first start registers into the file; the ones measured find it registered.
    FileStart();
    bench::RunAgainstFloor(state, benchmark::kMicrosecond, FileStart, MemoryStart);
}

BENCHMARK(BM_HostStartWithTheFileStore)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    int verdict = 0;
    {
        QTemporaryDir folder;
        TheFolder = &folder;
        verdict = bench::RunAndJudge("file store start / in-memory start", MaxRatio);
        TheFolder = nullptr;
    }
    benchmark::Shutdown();
    return verdict;
}
