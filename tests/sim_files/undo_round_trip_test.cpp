// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "files_fixture.h"

#include "kit/command_button.h"
#include "kit/form.h"
#include "kit/list_item.h"
#include "kit/list_items.h"
#include "kit/list_view.h"
#include "kit/text_box.h"
#include "sim/engine/engine_command_numbers.h"
#include "sim/engine/sim_circle.h"
#include "sim/engine/sim_connector.h"
#include "sim/engine/sim_line_string.h"
#include "sim/sim_host.h"
#include "testing/scripted_ui_services.h"
#include <CT380DUDeveviduze/runtime/running_objects.h>
#include <CT380DUDeveviduze/watermark/watermark_test_form.h>

#include <QCoreApplication>

#include <functional>
#include <set>

namespace ct380::testing {
namespace {

namespace command = sim::engine_command;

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

sim::SimDrawing& Drawing(sim::SimHost& host)
{
    return host.Engine().ActiveSimDrawing();
}

// The first object of the sheet of the given kind, selected alone; false when there is none.
template <class Kind> bool SelectFirst(sim::SimHost& host)
{
    auto& drawing = Drawing(host);
    for (const auto& object : drawing.ActiveSimSheet().Objects().Items()) {
        if (std::dynamic_pointer_cast<Kind>(object)) {
            drawing.Selection().Select({Ref<DrawingObject>(object)});
            return true;
        }
    }
    return false;
}

// Moves the start of a connector's second segment a millimetre away from the first's end,
// outside any step, as a sample has no gap to heal, and selects the connector alone.
void OpenAGap(sim::SimHost& host)
{
    for (const auto& object : Drawing(host).ActiveSimSheet().Objects().Items()) {
        const auto connector = std::dynamic_pointer_cast<sim::SimConnector>(object);
        const auto path = connector ? connector->Path() : nullptr;
        if (path && path->Segments().size() > 1) {
            auto segments = path->Segments();
            segments[1].start.x += 0.001;
            path->SetSegments(std::move(segments));
            Drawing(host).Selection().Select({Ref<DrawingObject>(connector)});
            return;
        }
    }
}

void SelectAll(sim::SimHost& host)
{
    host.Engine().RunCommand(command::SelectAll);
}

void Start(sim::SimHost& host, const char* className)
{
    host.StartCommand(QStringLiteral("CT380DUDeveviduze.") + QString::fromLatin1(className));
}

// A command as a user gives it: what is selected first (no step of its own), then the command;
// `prepare` changes the sample before it is saved as the state to come back to.
struct Command {
    const char* name;
    std::function<void(sim::SimHost&, ScriptedUiServices&)> run;
    std::function<void(sim::SimHost&)> prepare = [](sim::SimHost&) {};
};

std::vector<Command> Commands()
{
    const auto engine = [](std::int32_t number) {
        return [number](sim::SimHost& host, ScriptedUiServices&) {
            SelectAll(host);
            host.Engine().RunCommand(number);
        };
    };
    return {
        {"Delete", engine(command::Delete)},
        {"Cut", engine(command::Cut)},
        {"Clone", engine(command::Clone)},
        {"Paste",
         [](sim::SimHost& host, ScriptedUiServices&) {
             SelectAll(host);
             host.Engine().RunCommand(command::CopyToClipboard);
             host.Engine().RunCommand(command::Paste);
         }},
        {"HealGaps", [](sim::SimHost& host, ScriptedUiServices&) { Start(host, "HealGaps"); },
         OpenAGap},
        {"Properties",
         [](sim::SimHost& host, ScriptedUiServices& ui) {
             if (!SelectFirst<sim::SimCircle>(host))
                 return;
             ui.QueueScript([](Form& form) {
                 if (auto* radius = Find<TextBox>(form, "txtCircleR"))
                     radius->SetText(QStringLiteral("0.75"));
                 Press(form, "cmdOK");
             });
             Start(host, "Properties");
         }},
        {"DocProperties",
         [](sim::SimHost& host, ScriptedUiServices& ui) {
             ui.QueueScript([](Form& form) { Press(form, "cmdOK"); });
             Start(host, "DocProperties");
         }},
        {"CategoryVisibility",
         [](sim::SimHost& host, ScriptedUiServices& ui) {
             ui.QueueScript([](Form& form) {
                 QCoreApplication::processEvents();
                 if (auto* list = Find<ListView>(form, "lvwCategories");
                     list && list->ListItems().Count() > 0) {
                     ListItem& first = list->ListItems().Item(1);
                     first.SetChecked(!first.Checked());
                 }
                 Press(form, "cmdApply");
                 Press(form, "cmdOK");
             });
             Start(host, "CategoryVisibility");
         }},
        {"ContextMenu",
         [](sim::SimHost& host, ScriptedUiServices& ui) {
             if (!SelectFirst<sim::SimDrawingObject>(host))
                 return;
             ui.QueuePopupChoice(QStringLiteral("tDelete"));
             Start(host, "ContextMenu");
         }},
        {"Watermark",
         [](sim::SimHost& host, ScriptedUiServices& ui) {
             const RunningObjectRegistration running(QStringLiteral("CorvaneTevloPFD.Application"),
                                                     Ref<HostApplication>(host.HostPtr()));
             ui.QueueScript([](Form& form) {
                 Press(form, "cmdAdd");
                 Press(form, "cmdExit");
             });
             // The test form is no command of the host's: the step is the one a host opens.
             const sim::CommandStep step(Drawing(host), QStringLiteral("Watermark"));
             ShowWatermarkTestForm(SamplePath(QStringLiteral("preliminary-watermark.png")));
         }},
    };
}

class UndoRoundTrip : public FilesFixture {
protected:
    QByteArray Saved()
    {
        const QString path = TempPath(QStringLiteral("saved.pfd.json"));
        sim::SaveDiagramFile(host(), path);
        return ReadBytes(path);
    }
};

// Whatever a command changes in a sample, undo gives back the file as it was loaded and redo
// the file as the command left it, byte for byte; a command that changes nothing leaves
// nothing to undo.
TEST_F(UndoRoundTrip, UndoAndRedoOfEveryCommandGiveBackTheSavedFileOnEverySample)
{
    std::set<std::string> changedSomewhere;
    for (const char* sample :
         {"unit-operations.pfd.json", "drawing-imperial.pfd.json", "feed-preparation.pfd.json"}) {
        for (const Command& c : Commands()) {
            SCOPED_TRACE(std::string(sample) + ", " + c.name);
            sim::LoadDiagramFile(host(), SamplePath(QString::fromLatin1(sample)));
            c.prepare(host());
            const QByteArray loaded = Saved();
            auto ui = std::make_shared<ScriptedUiServices>();
            SetUiServices(ui);
            host().Reporter().Clear();
            c.run(host(), *ui);
            SetUiServices(nullptr);
            for (const auto& report : reports())
                ADD_FAILURE() << report.ToLine().toStdString();
            const QByteArray changed = Saved();
            auto& drawing = Drawing(host());
            if (changed == loaded) {
                EXPECT_FALSE(drawing.UndoStack().CanUndo());
                continue;
            }
            changedSomewhere.insert(c.name);
            ASSERT_EQ(drawing.UndoStack().Depth(), 1u);
            ASSERT_TRUE(drawing.Undo());
            EXPECT_EQ(Saved(), loaded);
            ASSERT_TRUE(drawing.Redo());
            EXPECT_EQ(Saved(), changed);
        }
    }
    // Every command but the read-only document's dialog changes at least one sample.
    for (const Command& c : Commands()) {
        if (std::string_view(c.name) != "DocProperties") {
            EXPECT_TRUE(changedSomewhere.contains(c.name)) << c.name << " changed no sample";
        }
    }
}

} // namespace
} // namespace ct380::testing
