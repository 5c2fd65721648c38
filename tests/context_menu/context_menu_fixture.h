// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "context_menu/frm_context_menu.h"
#include "kit/ui_services.h"
#include "probe_ui_services.h"
#include "runtime/host_references.h"
#include "sim/engine/sim_arrow.h"
#include "sim/engine/sim_symbol.h"
#include "support/diagram_builders.h"
#include "support/qt_printers.h"
#include "support/sim_fixture.h"
#include <CT380DUDeveviduze/host/basic_command.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

namespace ct380::testing {

inline const QString ContextMenuProgId = QStringLiteral("CT380DUDeveviduze.ContextMenu");
inline const QString ContextMenuPrefix = QStringLiteral("ContextMenu:");

// A reference to an object the test's host owns.
template <class T> Ref<T> Borrow(T& object)
{
    return Ref<T>(std::shared_ptr<T>(std::shared_ptr<void>(), &object));
}

// The framework's command object, for a form the test drives itself.
class TestCommand final : public BasicCommand {
public:
    explicit TestCommand(Ref<ct380::HostApplication> host) : host_(std::move(host)) {}

    Ref<ct380::HostApplication> HostApplication() const override { return host_; }
    void Attach(CommandEvents*) override {}
    void SetFinished() override { finished = true; }

    bool finished = false;

private:
    Ref<ct380::HostApplication> host_;
};

// A host application whose data server or engine is missing.
class PartialHost final : public HostApplication {
public:
    PartialHost(Ref<ICTPFD> dbServer, Ref<ct380::OstraApplication> engine)
        : dbServer_(std::move(dbServer)), engine_(std::move(engine))
    {}

    Ref<ICTPFD> DBServer() const override { return dbServer_; }
    Ref<ct380::OstraApplication> OstraApplication() const override { return engine_; }

private:
    Ref<ICTPFD> dbServer_;
    Ref<ct380::OstraApplication> engine_;
};

// A linked diagram on the sim host, with the builders the context menu's tests share.
class ContextMenuScene {
public:
    ContextMenuScene(sim::SimHost& host, ProbeUiServices& ui) : host_(host), ui_(ui) {}

    sim::SimHost& host() { return host_; }
    ScriptedUiServices& ui() { return ui_.Scripted(); }
    ProbeUiServices& probe() { return ui_; }
    sim::SimDrawing& drawing() { return host_.Engine().ActiveSimDrawing(); }

    std::shared_ptr<sim::SimSymbol> Symbol(const QString& name = QStringLiteral("Pump"))
    {
        return AddSymbol(host_, name);
    }
    // A symbol that represents an item of the diagram.
    std::shared_ptr<sim::SimSymbol> Item(sim::ProxyDetails details)
    {
        auto symbol = Symbol();
        host_.AddProxy(Ref<DrawingObject>(symbol), std::move(details));
        return symbol;
    }
    std::shared_ptr<sim::SimArrow> Arrow() { return drawing().Add<sim::SimArrow>(Origin()); }
    void Select(std::initializer_list<std::shared_ptr<sim::SimDrawingObject>> objects)
    {
        std::vector<Ref<DrawingObject>> selection;
        for (const auto& object : objects)
            selection.emplace_back(object);
        drawing().Selection().Select(std::move(selection));
    }
    // One write-back the document can undo.
    void MakeUndoable()
    {
        auto symbol = Symbol();
        auto proxy = host_.AddProxy(Ref<DrawingObject>(symbol), {});
        auto& diagram = host_.ActiveDiagram();
        diagram.BeginUpdate();
        diagram.UpdateRepresentedObject(proxy);
        diagram.EndUpdate();
    }

    // Starts the command as the user does and checks that it ended.
    void Run()
    {
        ASSERT_TRUE(host_.StartCommand(ContextMenuProgId));
        EXPECT_EQ(host_.Commands().PendingCount(), 0) << "the command did not finish";
        EXPECT_TRUE(
            host_.Commands().Log().contains(QStringLiteral("finished ") + ContextMenuProgId));
    }

    // Runs the command on a form of the test's own, so its menu control can be read after the
    // popup; the command must have ended.
    std::unique_ptr<frmContextMenu> RunForm(Ref<ct380::HostApplication> application = {})
    {
        if (!application)
            application = Borrow<ct380::HostApplication>(host_.Host());
        Shared().ModulePrefix = ContextMenuPrefix;
        auto form = std::make_unique<frmContextMenu>();
        auto command = MakeRef<TestCommand>(std::move(application));
        form->hvCommand1().SetCommand(Ref<BasicCommand>(command));
        EXPECT_TRUE(command->finished) << "the command did not finish";
        return form;
    }

    const ScriptedUiServices::ShownPopup* LastPopup()
    {
        return ui().Popups().empty() ? nullptr : &ui().Popups().back();
    }

private:
    static sim::geometry::Point2 Origin() { return {}; }

    sim::SimHost& host_;
    ProbeUiServices& ui_;
};

// The scene on a fresh host, with the probe installed as the process's UI services.
class ContextMenuTest : public SimFixture {
protected:
    ContextMenuTest()
    {
        SetUiServices(ui_);
        host().LinkActiveDrawing({.identifier = QStringLiteral("DGM-1")});
    }
    ~ContextMenuTest() override { SetUiServices(nullptr); }

    ContextMenuScene& scene() { return scene_; }
    ScriptedUiServices& ui() { return ui_->Scripted(); }

private:
    std::shared_ptr<ProbeUiServices> ui_ = std::make_shared<ProbeUiServices>();
    ContextMenuScene scene_{host(), *ui_};
};

} // namespace ct380::testing
