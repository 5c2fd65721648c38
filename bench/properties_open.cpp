// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

// Opening the properties dialog must cost no more than 1.25 times building and showing the
// same widgets with bare Qt. Each iteration does both: the dialog is started through the
// command's ProgID, as the host does, shown, let draw once and cancelled; the floor builds a
// QDialog with one plain Qt widget per row of the dialog's layout tables, at the same places,
// with the same names and accessible names, hides and disables the pages the dialog does not
// show, puts the ones it shows where it shows them, in a window of the dialog's size with the
// dialog's tabs, shows it, lets it draw once and closes it. The cases: DocProperties on the
// active drawing and Properties on a circle, a connector and a text box (the largest dialog).
// The counter "ratio" is the dialog's time over the floor's.

#include "kit/twips.h"
#include "properties/layout_tables.h"
#include "sim/engine/sim_circle.h"
#include "sim/engine/sim_connector.h"
#include "sim/engine/sim_text_box.h"
#include "sim/sim_host.h"
#include "support/bench_verdict.h"
#include "support/dialog_bench.h"
#include "support/widget_bench_main.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

using namespace ct380;
using Clock = std::chrono::steady_clock;

constexpr double kTarget = 1.25;
const QString kDocProperties = QStringLiteral("CT380DUDeveviduze.DocProperties");
const QString kProperties = QStringLiteral("CT380DUDeveviduze.Properties");

// The object the dialog opens on; none opens the document's dialog.
using MakeObject = std::function<std::shared_ptr<sim::SimDrawingObject>(sim::SimDrawing& drawing)>;

// Selects the object on the active drawing, or links the drawing for the document's dialog.
void PlaceObject(sim::SimHost& host, const MakeObject& makeObject)
{
    if (makeObject) {
        host.UnlinkedActiveDrawing();
        auto& drawing = host.Engine().ActiveSimDrawing();
        drawing.Selection().Select({makeObject(drawing)});
    } else {
        host.LinkActiveDrawing();
    }
}

QWidget* BareWidget(const LayoutRow& row, QWidget* parent)
{
    const QString caption = QString::fromUtf8(row.caption);
    switch (row.kind) {
    case ControlKind::Label:
        return new QLabel(caption, parent);
    case ControlKind::TextBox:
        return new QLineEdit(caption, parent);
    case ControlKind::ComboBox:
    case ControlKind::ComboBoxList:
    case ControlKind::ImageCombo: {
        auto* combo = new QComboBox(parent);
        combo->setEditable(row.kind != ControlKind::ComboBoxList);
        return combo;
    }
    case ControlKind::CheckBox:
        return new QCheckBox(caption, parent);
    case ControlKind::OptionButton:
        return new QRadioButton(caption, parent);
    case ControlKind::CommandButton:
    case ControlKind::ColourTool:
        return new QPushButton(caption, parent);
    case ControlKind::Frame:
        return new QGroupBox(caption, parent);
    case ControlKind::PictureBox:
    case ControlKind::ImageList:
        return new QFrame(parent);
    case ControlKind::TabStrip:
        return new QTabBar(parent);
    case ControlKind::ListView:
        return new QTreeWidget(parent);
    }
    return nullptr;
}

// A page the dialog shows, where it puts it in its container (twips).
struct ShownPage {
    const char* name;
    double left;
    double top;
};

// What the dialog looks like once set up for its object: the pages it shows, its tabs, and the
// sizes of the window and the tab strip (twips).
struct DialogShape {
    std::vector<ShownPage> pages;
    std::vector<const char*> tabs;
    double width = 4725;
    double height = 4575;
    double tabWidth = 4515;
    double tabHeight = 3555;
};

constexpr double kPageLeft = 120;
constexpr double kPageTop = 480;

const DialogShape kDocumentShape{{{"picInfoDoc", kPageLeft, kPageTop}},
                                 {"&Information", "&Sheet Size", "Wi&ndow Size"}};
// A circle's page shows its geometry page inside it.
const DialogShape kCircleShape{{{"picInfoAnnotation", kPageLeft, kPageTop}, {"picCircle", 0, 780}},
                               {"&Information", "&Format"}};
// The dialog has no page of its own for a bare connector.
const DialogShape kConnectorShape{{}, {"&Information", "&Format"}};
const DialogShape kTextBoxShape{{{"picInfoText", kPageLeft, kPageTop}},
                                {"&Information", "Font, &Border and Fill"},
                                7110,
                                6255,
                                6915,
                                5235};

const ShownPage* ShownAs(const DialogShape& shape, const QString& name)
{
    for (const ShownPage& page : shape.pages) {
        if (name == QLatin1String(page.name))
            return &page;
    }
    return nullptr;
}

// Pages other than the ones shown are hidden, as the dialog hides them.
double BuildFloor(const DialogShape& shape)
{
    const auto start = Clock::now();
    {
        QDialog dialog;
        dialog.setWindowTitle(QStringLiteral("Properties"));
        dialog.resize(TwipsToPixels(shape.width), TwipsToPixels(shape.height));
        std::map<QString, QWidget*> containers;
        for (auto table : PropertiesLayout) {
            for (const LayoutRow& row : table()) {
                const auto container = containers.find(QString::fromLatin1(row.container));
                QWidget* parent = container == containers.end() ? &dialog : container->second;
                QWidget* widget = BareWidget(row, parent);
                widget->setGeometry(TwipsToPixels(row.place.left), TwipsToPixels(row.place.top),
                                    TwipsToPixels(row.place.width),
                                    TwipsToPixels(row.place.height));
                const QString name = QString::fromLatin1(row.name);
                widget->setObjectName(name);
                // The dialog names every control for assistive technology; so does the floor.
                widget->setAccessibleName(*row.caption ? QString::fromUtf8(row.caption) : name);
                if (auto* bar = qobject_cast<QTabBar*>(widget)) {
                    for (const char* tab : shape.tabs)
                        bar->addTab(QString::fromLatin1(tab));
                    bar->resize(TwipsToPixels(shape.tabWidth), TwipsToPixels(shape.tabHeight));
                }
                if (const ShownPage* page = ShownAs(shape, name)) {
                    widget->move(TwipsToPixels(page->left), TwipsToPixels(page->top));
                } else if (row.kind == ControlKind::PictureBox &&
                           name != QLatin1String("picButtons")) {
                    widget->hide();
                    widget->setEnabled(false);
                }
                containers[name] = widget;
            }
        }
        dialog.show();
        QCoreApplication::processEvents();
        dialog.close();
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void RunAgainstFloor(benchmark::State& state, const MakeObject& makeObject, const QString& progId,
                     const DialogShape& shape)
{
    bench::DialogBench bench;
    PlaceObject(bench.Host(), makeObject);
    double dialog = 0;
    double floor = 0;
    for (auto _ : state) {
        dialog += bench.OpenDialog(progId, QStringLiteral("cmdCancel"));
        floor += BuildFloor(shape);
    }
    const bool clean = bench.Host().Commands().PendingCount() == 0 &&
                       bench.Host().Reporter().Reports().empty() && bench.Ui().Messages().empty() &&
                       !bench.Ui().ModalRuns().empty();
    if (!clean)
        state.SkipWithError("the dialog did not open and close cleanly");
    bench::SetRatioCounters(state, dialog, floor, "dialog_ms", "floor_ms");
}

void BM_DocPropertiesAgainstBareWidgets(benchmark::State& state)
{
    RunAgainstFloor(state, {}, kDocProperties, kDocumentShape);
}

void BM_PropertiesOnACircleAgainstBareWidgets(benchmark::State& state)
{
    RunAgainstFloor(
        state,
        [](sim::SimDrawing& drawing) {
            return drawing.Add<sim::SimCircle>(sim::geometry::Point2{0.1, 0.1}, 0.02);
        },
        kProperties, kCircleShape);
}

void BM_PropertiesOnAConnectorAgainstBareWidgets(benchmark::State& state)
{
    RunAgainstFloor(
        state, [](sim::SimDrawing& drawing) { return drawing.Add<sim::SimConnector>(); },
        kProperties, kConnectorShape);
}

void BM_PropertiesOnATextBoxAgainstBareWidgets(benchmark::State& state)
{
    RunAgainstFloor(
        state,
        [](sim::SimDrawing& drawing) {
            return drawing.Add<sim::SimTextBox>(sim::geometry::Point2{0.1, 0.1},
                                                QStringLiteral("Note"));
        },
        kProperties, kTextBoxShape);
}

BENCHMARK(BM_DocPropertiesAgainstBareWidgets)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PropertiesOnACircleAgainstBareWidgets)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PropertiesOnAConnectorAgainstBareWidgets)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PropertiesOnATextBoxAgainstBareWidgets)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    return bench::RunWidgetBenchmarks(argc, argv, "dialog / floor", kTarget);
}
