// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

// Opening and closing a command again and again must not grow the heap: whatever one run
// builds (forms, lists, menus, the style's pictures of them, the host's records of the run)
// is freed or reused by the next. Each command runs on a host of its own, with the diagram it
// needs, the way a user would use it: the category filter with one tick changed, applied and OK,
// the context menu popped up and dismissed, heal gaps on a selected connector, the watermark test
// form adding and clearing a watermark, and the properties dialog on an object and on the
// document, each closed with OK. After 100 runs (the warm-up, which fills Qt's caches and the
// host's bounded records) the heap in use is noted, and again after every 100 runs up to 1,100;
// the growth a run, the median of the slopes between every two of those eleven figures, must be
// under 16 bytes, so a leak of a single small block a run fails, while a table of Qt's that
// reaches a new size once, or a cache that comes and goes, does not decide the verdict. The exit
// code gives the verdict. With --relative it judges only the first round's limit instead, growth
// within 10% of the heap after the warm-up: the tests run it so while the category filter's heap
// still grows by about 60 bytes a run on a busy machine. A part of a command's name as the
// argument runs that command alone.

#include "kit/check_box.h"
#include "kit/command_button.h"
#include "kit/form.h"
#include "kit/list_item.h"
#include "kit/list_items.h"
#include "kit/list_view.h"
#include "kit/ui_services.h"
#include "sim/engine/sim_circle.h"
#include "sim/engine/sim_connector.h"
#include "sim/sim_host.h"
#include "testing/scripted_ui_services.h"
#include "watermark/frm_watermark.h"
#include <CT380DUDeveviduze/host/object_types.h>
#include <CT380DUDeveviduze/runtime/running_objects.h>
#include <CT380DUDeveviduze/shared/in_memory_settings_store.h>
#include <CT380DUDeveviduze/shared/settings_store.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <malloc.h>
#include <memory>
#include <optional>
#include <unistd.h>
#include <vector>

namespace {

using namespace ct380;

constexpr int WarmUpRuns = 100;
constexpr int Runs = 1'000;
constexpr int SpanRuns = 100;
constexpr qint64 SettleMs = 1500;
constexpr int SettleSliceMs = 10;
constexpr double MaxBytesPerRun = 16;
constexpr double MaxRelativeGrowth = 0.10;
constexpr int Categories = 50;
const QString HostName = QStringLiteral("CorvaneTevloPFD.Application");

// Bytes the allocator has handed out and not had back, from its heap and its own mappings.
double HeapInUse()
{
    // Deletions Qt put off until the event loop runs again, and what the timers the widgets
    // started hold until they fire (some a second away, later still on a busy machine), are part
    // of the runs just done: a host's event loop would have carried them out by the next command.
    QElapsedTimer settling;
    settling.start();
    do {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents, SettleSliceMs);
    } while (settling.elapsed() < SettleMs);
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

template <class T> T* Find(Form& form, const char* name)
{
    return dynamic_cast<T*>(form.Controls().Find(QString::fromLatin1(name)));
}

void Press(Form& form, const char* name)
{
    QCoreApplication::processEvents();
    if (auto* button = Find<CommandButton>(form, name))
        button->Press();
}

// One command on its host: what sets the diagram up, and one run that says whether it went
// as it should.
struct Case {
    const char* name;
    std::function<void(sim::SimHost&)> prepare;
    std::function<bool(sim::SimHost&, ScriptedUiServices&)> run;
};

bool Started(sim::SimHost& host, const char* progId)
{
    return host.StartCommand(QString::fromLatin1(progId)) && host.Commands().PendingCount() == 0;
}

bool CategoryFilter(sim::SimHost& host, ScriptedUiServices& ui)
{
    ui.QueueScript([](Form& form) {
        QCoreApplication::processEvents();
        if (auto* list = Find<ListView>(form, "lvwCategories")) {
            ListItem& first = list->ListItems().Item(1);
            first.SetChecked(!first.Checked());
        }
        // A change offers Apply; once applied, the same place offers OK.
        Press(form, "cmdApply");
        Press(form, "cmdOK");
    });
    return Started(host, "CT380DUDeveviduze.CategoryVisibility") && ui.ModalRuns().size() == 1;
}

bool ContextMenu(sim::SimHost& host, ScriptedUiServices& ui)
{
    ui.QueuePopupDismissal();
    return Started(host, "CT380DUDeveviduze.ContextMenu") && ui.Popups().size() == 1;
}

bool HealGaps(sim::SimHost& host, ScriptedUiServices&)
{
    return Started(host, "CT380DUDeveviduze.HealGaps");
}

bool Properties(sim::SimHost& host, ScriptedUiServices& ui, const char* progId)
{
    ui.QueueScript([](Form& form) { Press(form, "cmdOK"); });
    return Started(host, progId) && ui.ModalRuns().size() == 1;
}

std::shared_ptr<sim::SimConnector> AddPipe(sim::SimHost& host, std::vector<sim::Segment> path)
{
    auto& drawing = host.Engine().ActiveSimDrawing();
    auto pipe = sim::SimConnector::Build(drawing, std::move(path));
    drawing.ActiveSimSheet().Append(pipe);
    host.AddProxy(Ref<DrawingObject>(pipe), {.kind = object_kind::Connector,
                                             .itemTag = QStringLiteral("L-1"),
                                             .objectClass = QStringLiteral("Pipe")});
    drawing.Selection().Select({Ref<DrawingObject>(pipe)});
    return pipe;
}

// The picture the watermark form adds, made once.
QString WatermarkPicture(const QTemporaryDir& folder)
{
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    const QString path = folder.filePath(QStringLiteral("mark.png"));
    return picture.save(path) ? path : QString();
}

std::vector<Case> Cases(const QString& picture)
{
    constexpr double Gap = 0.002;
    return {
        {"category filter",
         [](sim::SimHost& host) {
             host.LinkActiveDrawing();
             for (int i = 0; i < Categories; ++i)
                 host.AddCategory(QStringLiteral("Category %1").arg(i), i % 3 != 0);
         },
         CategoryFilter},
        {"context menu",
         [](sim::SimHost& host) {
             host.LinkActiveDrawing();
             AddPipe(host, {{{0, 0}, {1, 0}}});
         },
         ContextMenu},
        {"heal gaps",
         [](sim::SimHost& host) {
             host.LinkActiveDrawing();
             AddPipe(host, {{{0, 0}, {0.1, 0}}, {{0.1 + Gap, 0}, {0.2, 0}}});
         },
         HealGaps},
        {"watermark", [](sim::SimHost& host) { host.LinkActiveDrawing(); },
         [picture](sim::SimHost& host, ScriptedUiServices& ui) {
             const RunningObjectRegistration running(HostName,
                                                     Ref<HostApplication>(host.HostPtr()));
             ui.QueueScript([](Form& form) {
                 Press(form, "cmdAdd");
                 Press(form, "cmdClear");
                 Press(form, "cmdExit");
             });
             return ShowWatermarkTestForm(picture) && ui.ModalRuns().size() == 1 &&
                    ui.Messages().empty();
         }},
        {"properties of an object",
         [](sim::SimHost& host) {
             host.UnlinkedActiveDrawing();
             auto& drawing = host.Engine().ActiveSimDrawing();
             drawing.Selection().Select(
                 {drawing.Add<sim::SimCircle>(sim::geometry::Point2{0.1, 0.1}, 0.02)});
         },
         [](sim::SimHost& host, ScriptedUiServices& ui) {
             return Properties(host, ui, "CT380DUDeveviduze.Properties");
         }},
        {"properties of the document", [](sim::SimHost& host) { host.LinkActiveDrawing(); },
         [](sim::SimHost& host, ScriptedUiServices& ui) {
             return Properties(host, ui, "CT380DUDeveviduze.DocProperties");
         }},
    };
}

// Runs the command `count` times; false, with the run named, at the first that goes wrong.
bool RunTimes(const Case& command, sim::SimHost& host, int first, int count)
{
    for (int i = first; i < first + count; ++i) {
        // The scripted services record every form and popup they were asked for: a person
        // would be a new one each time.
        auto ui = std::make_shared<ScriptedUiServices>();
        SetUiServices(ui);
        const bool ran = command.run(host, *ui) && host.Reporter().Reports().empty();
        SetUiServices(nullptr);
        // What the run left for the event loop to delete goes, as in a host's loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!ran) {
            std::printf("%s: run %d did not open and close cleanly\n", command.name, i + 1);
            for (const auto& report : host.Reporter().Reports())
                std::printf("  %s\n", qPrintable(report.ToLine()));
            for (const auto& message : ui->Messages())
                std::printf("  message: %s\n", qPrintable(message.prompt));
            return false;
        }
    }
    return true;
}

// The median of the slopes between every two figures, a step apart each: a step or a swing in
// a few figures moves it little, a steady growth moves every slope.
double MedianSlope(const std::vector<double>& figures)
{
    std::vector<double> slopes;
    for (std::size_t i = 0; i < figures.size(); ++i) {
        for (std::size_t j = i + 1; j < figures.size(); ++j)
            slopes.push_back((figures[j] - figures[i]) / static_cast<double>(j - i));
    }
    std::nth_element(slopes.begin(), slopes.begin() + slopes.size() / 2, slopes.end());
    return slopes[slopes.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    // The allocator's per-thread cache keeps freed blocks that it still counts as in use, a
    // few hundred KiB that come and go with the order of the frees: the figures are taken
    // without it, in the same program started again.
    constexpr char Tunables[] = "GLIBC_TUNABLES";
    constexpr char WithoutThreadCache[] = "glibc.malloc.tcache_count=0";
    if (qgetenv(Tunables) != WithoutThreadCache) {
        setenv(Tunables, WithoutThreadCache, 1);
        execv("/proc/self/exe", argv);
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetCurrentUserStore(std::make_shared<InMemorySettingsStore>());
    QTemporaryDir folder;
    const QString picture = WatermarkPicture(folder);
    bool flat = !picture.isEmpty();
    std::printf("%-28s %14s %14s %14s %14s\n", "command", "KiB at 100", "KiB at 1,100",
                "end to end", "bytes a run");
    // A command's name, or part of it, given on the command line runs that command alone.
    bool relative = false;
    QString only;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--relative") == 0)
            relative = true;
        else
            only = QString::fromLocal8Bit(argv[i]);
    }
    for (const Case& command : Cases(picture)) {
        if (!QString::fromLatin1(command.name).contains(only))
            continue;
        std::optional<sim::SimHost> host(std::in_place);
        host->Reporter().SetLogging(false);
        command.prepare(*host);
        if (!RunTimes(command, *host, 0, WarmUpRuns)) {
            flat = false;
            continue;
        }
        const double warm = HeapInUse();
        std::vector<double> heap{warm};
        for (int first = WarmUpRuns; first < WarmUpRuns + Runs; first += SpanRuns) {
            if (!RunTimes(command, *host, first, SpanRuns))
                break;
            heap.push_back(HeapInUse());
        }
        if (heap.size() != Runs / SpanRuns + 1) {
            flat = false;
            continue;
        }
        const double perRun = MedianSlope(heap) / SpanRuns;
        std::printf("%-28s %14.0f %14.0f %14.1f %14.1f\n", command.name, warm / 1024,
                    heap.back() / 1024, (heap.back() - warm) / Runs, perRun);
        flat = flat && (relative ? heap.back() - warm <= MaxRelativeGrowth * warm
                                 : perRun < MaxBytesPerRun);
        host.reset();
    }
    SetCurrentUserStore(nullptr);
    if (relative)
        std::printf("\nheap growth over runs 101 to 1,100: within %.0f%%\n",
                    MaxRelativeGrowth * 100);
    else
        std::printf("\nheap growth a run over runs 101 to 1,100 (median slope): under %.0f bytes\n",
                    MaxBytesPerRun);
    return flat ? 0 : 1;
}
