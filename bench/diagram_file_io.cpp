// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

// Saving and loading a diagram file against the least any JSON file of the same text costs.
// A diagram of 1,000, 10,000 and 100,000 represented objects (a third symbols with two
// members, a third connectors with their line strings, a third text boxes) is saved once; the
// floors work on that file's own text:
// - saving: nlohmann's dump(2) of the parsed document, written through QSaveFile (a temporary
//   file, synced and renamed), against SaveDiagramFile, which builds the document from the
//   drawing first and then writes it, synced, under the same rename;
// - loading: reading the file and nlohmann's parse of it, the parsed document freed again,
//   against LoadDiagramFile into a new host, which also checks every entry and builds the
//   drawing and its engineering data, the host and its diagram freed again: each side's
//   teardown is timed, as neither side's work is done without it.
// Both run in every iteration, in alternating order; each counter ratio is the time over the
// floor's and must stay at or below 2, which the program's exit code reports.
//
// With --memory it measures memory instead, each figure in a process of its own: the parsed
// document's size (resident memory it adds), and the peak a load and a save add above what the
// process held before, as ratios to that size (at most 2 each).

#include "sim/engine/sim_circle.h"
#include "sim/engine/sim_connector.h"
#include "sim/engine/sim_line.h"
#include "sim/engine/sim_symbol.h"
#include "sim/engine/sim_text_box.h"
#include "sim/fault_injection.h"
#include "sim/files/diagram_file.h"
#include "sim/sim_host.h"
#include "support/bench_verdict.h"
#include "support/process_memory.h"
#include <CT380DUDeveviduze/shared/in_memory_settings_store.h>
#include <CT380DUDeveviduze/shared/settings_store.h>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstring>
#include <functional>
#include <malloc.h>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace ct380;

constexpr double MaxRatio = 2.0;
constexpr std::int64_t Sizes[] = {1'000, 10'000, 100'000};
// Objects a row of the sheet holds before the next row starts.
constexpr std::int64_t RowLength = 100;
constexpr double Spacing = 0.01;

std::unique_ptr<sim::SimHost> NewHost()
{
    auto host = std::make_unique<sim::SimHost>();
    host->Reporter().SetLogging(false);
    return host;
}

// A linked diagram of `count` represented objects spread over the sheet.
std::unique_ptr<sim::SimHost> CrowdedDiagram(std::int64_t count)
{
    auto host = NewHost();
    sim::FaultInjectionPause pause;
    host->LinkActiveDrawing();
    auto& drawing = host->Engine().ActiveSimDrawing();
    for (std::int64_t i = 0; i < count; ++i) {
        const sim::geometry::Point2 at{static_cast<double>(i % RowLength) * Spacing,
                                       static_cast<double>(i / RowLength) * Spacing};
        const QString tag = QStringLiteral("T-%1").arg(i);
        if (i % 3 == 0) {
            auto symbol = drawing.Add<sim::SimSymbol>(QStringLiteral("Centrifugal Pump"), at);
            symbol->AddMember(drawing.Create<sim::SimCircle>(sim::geometry::Point2{}, 0.004));
            symbol->AddMember(drawing.Create<sim::SimLine>(sim::geometry::Point2{0.0, 0.004},
                                                           sim::geometry::Point2{0.006, 0.004}));
            host->AddProxy(Ref<DrawingObject>(symbol), {.kind = object_kind::EquipmentItem,
                                                        .itemId = QStringLiteral("EQ-%1").arg(i),
                                                        .itemTag = tag,
                                                        .objectClass = QStringLiteral("Pump")});
        } else if (i % 3 == 1) {
            const sim::geometry::Point2 bend{at.x + Spacing / 2, at.y};
            const sim::geometry::Point2 end{bend.x, at.y + Spacing / 2};
            auto connector = sim::SimConnector::Build(drawing, {{at, bend}, {bend, end}});
            drawing.ActiveSimSheet().Append(connector);
            host->AddProxy(Ref<DrawingObject>(connector),
                           {.kind = object_kind::Connector,
                            .itemTag = tag,
                            .objectClass = QStringLiteral("Stream")});
        } else {
            auto box = drawing.Add<sim::SimTextBox>(at, tag + QStringLiteral("\nFEED PUMP"));
            host->AddProxy(Ref<DrawingObject>(box), {.kind = object_kind::AnnotationItem});
        }
    }
    return host;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool WriteThroughSaveFile(const QString& path, const std::string& text)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write(text.data(), static_cast<qint64>(text.size())) ==
               static_cast<qint64>(text.size()) &&
           file.commit();
}

// One size's diagram, saved once; the runs save and load it again beside it.
struct SavedDiagram {
    explicit SavedDiagram(std::int64_t count)
        : host(CrowdedDiagram(count)), file(folder.filePath(QStringLiteral("big.pfd.json"))),
          floorFile(folder.filePath(QStringLiteral("floor.pfd.json")))
    {
        sim::SaveDiagramFile(*host, file);
        const QByteArray text = ReadAll(file);
        document = nlohmann::json::parse(text.begin(), text.end());
        bytes = text.size();
    }

    QTemporaryDir folder;
    std::unique_ptr<sim::SimHost> host;
    QString file;
    QString floorFile;
    nlohmann::json document;
    qsizetype bytes = 0;
};

// Times `measured` and `floor` in every iteration, in alternating order, after an untimed
// `prepare`.
void RunAgainstFloor(
    benchmark::State& state, const SavedDiagram& diagram, const std::function<void()>& measured,
    const std::function<void()>& floor, const std::function<void()>& prepare = [] {})
{
    bench::RunAgainstFloor(state, benchmark::kMillisecond, measured, floor, prepare);
    state.counters["file_MB"] = static_cast<double>(diagram.bytes) / 1e6;
}

void BM_SaveDiagramFile(benchmark::State& state)
{
    SavedDiagram diagram(state.range(0));
    sim::SimHost& host = *diagram.host;
    RunAgainstFloor(
        state, diagram, [&] { sim::SaveDiagramFile(host, diagram.file); },
        [&] {
            if (!WriteThroughSaveFile(diagram.floorFile, diagram.document.dump(2)))
                state.SkipWithError("the floor's file cannot be written");
        });
}

// Each load goes into a host of its own, made untimed, so closing the diagram a load replaces
// is no part of it; freeing the loaded host is, as freeing the parsed document is the floor's.
void BM_LoadDiagramFile(benchmark::State& state)
{
    SavedDiagram diagram(state.range(0));
    diagram.host.reset();
    std::unique_ptr<sim::SimHost> host;
    RunAgainstFloor(
        state, diagram,
        [&] {
            sim::LoadDiagramFile(*host, diagram.file);
            host.reset();
        },
        [&] {
            const QByteArray text = ReadAll(diagram.file);
            benchmark::DoNotOptimize(nlohmann::json::parse(text.begin(), text.end()));
        },
        [&] { host = NewHost(); });
}

BENCHMARK(BM_SaveDiagramFile)
    ->Arg(Sizes[0])
    ->Arg(Sizes[1])
    ->Arg(Sizes[2])
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadDiagramFile)
    ->Arg(Sizes[0])
    ->Arg(Sizes[1])
    ->Arg(Sizes[2])
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Runs `step` in a process of its own, after `prepare` there, and returns the peak resident
// memory the step added (or, when `kept` is set, what it still holds after).
std::int64_t MeasureApart(const std::function<void()>& prepare, const std::function<void()>& step,
                          bool kept = false)
{
    int channel[2];
    if (pipe(channel) != 0)
        return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        prepare();
        // What the preparing freed goes back to the system, so the step cannot reuse it
        // unseen.
        malloc_trim(0);
        bench::ResetPeakResident();
        const std::int64_t before = bench::ResidentBytes();
        step();
        const std::int64_t added =
            (kept ? bench::ResidentBytes() : bench::PeakResidentBytes()) - before;
        const bool sent = write(channel[1], &added, sizeof added) == sizeof added;
        _exit(sent ? 0 : 1);
    }
    close(channel[1]);
    std::int64_t added = -1;
    if (read(channel[0], &added, sizeof added) != sizeof added)
        added = -1;
    close(channel[0]);
    waitpid(child, nullptr, 0);
    return added;
}

int MeasureMemory()
{
    constexpr double MiB = 1024.0 * 1024.0;
    bool withinTarget = true;
    std::printf("%9s %9s %11s %11s %11s %11s %11s\n", "objects", "file MiB", "parsed MiB",
                "parse peak", "load peak", "save floor", "save peak");
    for (const std::int64_t count : Sizes) {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("big.pfd.json"));
        const QString copy = folder.filePath(QStringLiteral("copy.pfd.json"));
        const auto nothing = [] {};
        // Built apart too, so this process holds no memory the measured ones could reuse.
        MeasureApart(nothing, [&] { sim::SaveDiagramFile(*CrowdedDiagram(count), file); });
        nlohmann::json document;
        std::unique_ptr<sim::SimHost> host;
        const auto parse = [&] {
            const QByteArray text = ReadAll(file);
            document = nlohmann::json::parse(text.begin(), text.end());
        };
        const std::int64_t parsed = MeasureApart(nothing, parse, true);
        const std::int64_t parsePeak = MeasureApart(nothing, parse);
        const std::int64_t loadPeak =
            MeasureApart([&] { host = NewHost(); }, [&] { sim::LoadDiagramFile(*host, file); });
        const std::int64_t saveFloor =
            MeasureApart(parse, [&] { WriteThroughSaveFile(copy, document.dump(2)); });
        const std::int64_t savePeak = MeasureApart(
            [&] {
                host = NewHost();
                sim::LoadDiagramFile(*host, file);
            },
            [&] { sim::SaveDiagramFile(*host, copy); });
        const auto ratio = [&](std::int64_t bytes) {
            return static_cast<double>(bytes) / static_cast<double>(parsed);
        };
        std::printf(
            "%9lld %9.1f %11.1f %10.2fx %10.2fx %10.2fx %10.2fx\n", static_cast<long long>(count),
            static_cast<double>(QFileInfo(file).size()) / MiB, static_cast<double>(parsed) / MiB,
            ratio(parsePeak), ratio(loadPeak), ratio(saveFloor), ratio(savePeak));
        if (parsed <= 0 || loadPeak < 0 || savePeak < 0 || ratio(loadPeak) > MaxRatio ||
            ratio(savePeak) > MaxRatio)
            withinTarget = false;
    }
    std::printf("\npeaks are resident memory added, as multiples of the parsed document "
                "(load and save at most %.1fx)\n",
                MaxRatio);
    return withinTarget ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    SetCurrentUserStore(std::make_shared<InMemorySettingsStore>());
    if (argc > 1 && std::strcmp(argv[1], "--memory") == 0)
        return MeasureMemory();
    benchmark::Initialize(&argc, argv);
    const int verdict = bench::RunAndJudge("time / floor", MaxRatio);
    benchmark::Shutdown();
    SetCurrentUserStore(nullptr);
    return verdict;
}
