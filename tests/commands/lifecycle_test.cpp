// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "commands/command_form_base.h"
#include "kit/command_button.h"
#include "kit/text_box.h"
#include "kit/ui_services.h"
#include "runtime/host_references.h"
#include "server/class_registry.h"
#include "support/sim_fixture.h"
#include "testing/scripted_ui_services.h"
#include <CT380DUDeveviduze/commands/command_component.h>
#include <CT380DUDeveviduze/commands/create_object.h>
#include <CT380DUDeveviduze/commands/server_entry_points.h>

#include <gmock/gmock.h>

namespace ct380 {
namespace {

using ::testing::ElementsAre;
using testing::SimFixture;

// Starts commands through the simulated host and checks what they leave behind: finished, no live
// class, shared references released and failures reported under the command's prefix. Creating a
// class can write the shared module prefix, which later reports carry, so the last created class
// that sets one decides it. Small test classes for the command object and the form reach the paths
// a normal run does not, such as a refused control or a second end. Dialog scripts must be queued
// before the command starts.
const QStringList kCommandProgIds{
    QStringLiteral("CT380DUDeveviduze.CategoryVisibility"),
    QStringLiteral("CT380DUDeveviduze.ContextMenu"),
    QStringLiteral("CT380DUDeveviduze.HealGaps"),
    QStringLiteral("CT380DUDeveviduze.Properties"),
    QStringLiteral("CT380DUDeveviduze.DocProperties"),
};

// Every command on a linked drawing; the dialogs are left through their Exit button and the
// menu is dismissed.
class Lifecycle : public SimFixture {
protected:
    Lifecycle() { host().LinkActiveDrawing(); }

    void ExitTheNextDialog()
    {
        // The script has to be waiting when the dialog opens, because the dialog is modal and
        // holds up StartCommand until it is closed. The cast is unchecked and relies on cmdOK
        // being a CommandButton.
        ui().QueueScript([](Form& form) {
            static_cast<CommandButton&>(form.Controls().Item(QStringLiteral("cmdOK"))).Press();
        });
    }
};

TEST_F(Lifecycle, EveryCommandStartsThroughItsProgIdAndFinishes)
{
    for (const QString& progId : kCommandProgIds) {
        SCOPED_TRACE(progId.toStdString());
        host().Host().SetInteractive(false);
        ExitTheNextDialog();
        ASSERT_TRUE(host().StartCommand(progId));
        EXPECT_EQ(host().Commands().PendingCount(), 0) << "the command did not finish";
        EXPECT_TRUE(host().Commands().Log().contains(QStringLiteral("finished ") + progId));
        EXPECT_EQ(ServerObject::LiveInstances(), 0) << "the host still holds the class";
        EXPECT_EQ(DllCanUnloadNow(), hresult::Ok);
        EXPECT_TRUE(reports().empty());
        // The shared references are released when the command ends.
        EXPECT_FALSE(Shared().HostApplication);
        EXPECT_FALSE(Shared().OstraApplication);
        EXPECT_FALSE(Shared().DBServer);
    }
}

TEST_F(Lifecycle, DialogCommandsGiveTheHostBackItsInteractivity)
{
    // Picks CategoryVisibility, Properties and DocProperties by position, so reordering
    // kCommandProgIds changes which commands are tested here.
    for (const QString& progId : {kCommandProgIds[0], kCommandProgIds[3], kCommandProgIds[4]}) {
        SCOPED_TRACE(progId.toStdString());
        // Switched off first, so that the true expected below can only come from the command.
        host().Host().SetInteractive(false);
        ExitTheNextDialog();
        host().StartCommand(progId);
        EXPECT_TRUE(host().Host().Interactive());
    }
}

TEST_F(Lifecycle, TheLastCreatedClassSetsPrefixAndDocumentMode)
{
    // Creating the object is enough to write the shared values; no command has to start. Each
    // object is kept alive while the next is made, so the values follow the latest creation, not
    // the oldest living object.
    auto docProperties = CreateObject(QStringLiteral("CT380DUDeveviduze.DocProperties"));
    EXPECT_TRUE(Shared().DocumentMode);
    EXPECT_EQ(Shared().ModulePrefix, QStringLiteral("DocProperties:"));
    auto properties = CreateObject(QStringLiteral("CT380DUDeveviduze.Properties"));
    EXPECT_FALSE(Shared().DocumentMode);
    EXPECT_EQ(Shared().ModulePrefix, QStringLiteral("Properties:"));
    auto watermark =
        CreateObject(QStringLiteral("CT380") + QStringLiteral("DUDeveviduze.Watermark"));
    EXPECT_EQ(Shared().ModulePrefix, QStringLiteral("Properties:")) << "Watermark sets no prefix";
}

TEST_F(Lifecycle, EachClassSetsItsOwnPrefix)
{
    const std::pair<const char*, const char*> table[] = {
        {"CT380DUDeveviduze.CategoryVisibility", "CatagoryVisibility:"},
        {"CT380DUDeveviduze.ContextMenu", "ContextMenu:"},
        {"CT380DUDeveviduze.HealGaps", "HealGaps:"},
        {"CT380DUDeveviduze.DocProperties", "DocProperties:"},
        {"CT380DUDeveviduze.Properties", "Properties:"},
    };
    // No two prefixes are alike, so a class that set none would leave the last one in place and
    // fail its comparison.
    for (const auto& [progId, prefix] : table) {
        SCOPED_TRACE(progId);
        auto instance = CreateObject(QString::fromLatin1(progId));
        EXPECT_EQ(Shared().ModulePrefix, QString::fromLatin1(prefix));
    }
}

TEST_F(Lifecycle, CommandInitializeWithoutACommandObjectIsReportedAndStartsNothing)
{
    auto component = QueryInterface<CommandComponent>(
        CreateObject(QStringLiteral("CT380DUDeveviduze.HealGaps")));
    ASSERT_TRUE(component);
    Ref<BasicCommand> nothing;
    component->Command_Initialize(nothing);
    ASSERT_EQ(reports().size(), 1u);
    const auto& report = reports().front();
    EXPECT_EQ(report.procedure, QStringLiteral("HealGaps:Command_Initialize"));
    EXPECT_EQ(report.number, 424);
    EXPECT_EQ(report.style, 48);
    EXPECT_EQ(report.reserved1, 0);
    EXPECT_EQ(report.reserved2, 0);
}

// A command object that refuses the control, as a broken framework would.
class RefusingCommand final : public BasicCommand {
public:
    // Only a real events pointer is refused; null is accepted without an error.
    void Attach(CommandEvents* events) override
    {
        if (events)
            throw ComError(5, QStringLiteral("Invalid procedure call or argument"),
                           QStringLiteral("Framework"));
    }
};

TEST_F(Lifecycle, ARefusedCommandObjectIsReportedUnderCommandInitialize)
{
    auto component = QueryInterface<CommandComponent>(
        CreateObject(QStringLiteral("CT380DUDeveviduze.CategoryVisibility")));
    Ref<BasicCommand> refusing = MakeRef<RefusingCommand>();
    component->Command_Initialize(refusing);
    ASSERT_EQ(reports().size(), 1u);
    // The number and source thrown in Attach, 5 and Framework, arrive unchanged in the report,
    // while the procedure name is the component's own.
    EXPECT_EQ(reports().front().procedure, QStringLiteral("CatagoryVisibility:Command_Initialize"));
    EXPECT_EQ(reports().front().source, QStringLiteral("Framework"));
    EXPECT_EQ(reports().front().number, 5);
}

TEST_F(Lifecycle, AFailureWhileCapturingTheHostStillEndsTheCommand)
{
    // The first call into the host is HostApplication.DBServer, while the form captures.
    sim::FaultInjector::Arm(1);
    // The start itself succeeds although initialization fails: the error is reported inside the
    // command, which then finishes.
    ASSERT_TRUE(host().StartCommand(QStringLiteral("CT380DUDeveviduze.HealGaps")));
    EXPECT_TRUE(sim::FaultInjector::Fired());
    EXPECT_EQ(host().Commands().PendingCount(), 0);
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports().front().procedure, QStringLiteral("HealGaps:hvCommand1_Initialize"));
    EXPECT_EQ(reports().front().number, error_number::ApplicationDefined);
}

// A form that ends its command twice, as Exit followed by a close-box close does.
class EndsTwice final : public CommandFormBase {
public:
    EndsTwice() : CommandFormBase(QStringLiteral("frmEndsTwice")) {}
    // Counts the calls of ReleaseFormReferences, which the base class makes once for each
    // EndCommand.
    int releases = 0;

protected:
    void hvCommand1_Initialize() override
    {
        CaptureHostReferences();
        EndCommand({.restoreInteractive = true});
        EndCommand({.restoreInteractive = true});
    }
    void ReleaseFormReferences() noexcept override { ++releases; }
};

class CountingCommand final : public BasicCommand {
public:
    // The HostApplication method hides the type of the same name inside this class, so the type is
    // written with its namespace.
    explicit CountingCommand(Ref<ct380::HostApplication> host) : host_(std::move(host)) {}
    Ref<ct380::HostApplication> HostApplication() const override { return host_; }
    void Attach(CommandEvents*) override {}
    void SetFinished() override { ++finishedCalls; }
    int finishedCalls = 0;

private:
    Ref<ct380::HostApplication> host_;
};

TEST_F(Lifecycle, EndingTwiceDoesNoHarm)
{
    // The simulated host keeps ownership of this object, so the deleter does nothing; the default
    // one would destroy it under its owner.
    auto hostApplication = std::shared_ptr<HostApplication>(&host().Host(), [](auto*) {});
    auto command = std::make_shared<CountingCommand>(Ref<HostApplication>(hostApplication));
    EndsTwice form;
    // Setting the command runs hvCommand1_Initialize, so both EndCommand calls have happened when
    // this returns.
    form.hvCommand1().SetCommand(Ref<BasicCommand>(command));
    EXPECT_TRUE(form.hvCommand1().Finished());
    EXPECT_EQ(command->finishedCalls, 1) << "the framework is told once";
    // One finish but two releases: the second end still reaches ReleaseFormReferences, so
    // overrides have to bear repeated calls.
    EXPECT_EQ(form.releases, 2);
    EXPECT_TRUE(host().Host().Interactive());
    EXPECT_TRUE(reports().empty());
}

class JapaneseForm final : public CommandFormBase {
public:
    JapaneseForm() : CommandFormBase(QStringLiteral("frmJapanese"))
    {
        field = Add<TextBox>(QStringLiteral("txtName"));
    }
    TextBox* field;

protected:
    void hvCommand1_Initialize() override {}
};

TEST_F(Lifecycle, LoadingACommandFormAppliesTheJapaneseCharset)
{
    auto ui = std::make_shared<ScriptedUiServices>();
    ui->SetDefaultLocaleId(1041);
    SetUiServices(ui);
    JapaneseForm form;
    EXPECT_NE(form.field->Font().Charset(), 128);
    // The first use of hvCommand1 loads the form, and loading applies the charset; building the
    // form leaves it alone, as the check above shows.
    form.hvCommand1();
    EXPECT_EQ(form.field->Font().Charset(), 128);
    // Drops the replacement so that it does not stay installed after this test.
    SetUiServices(nullptr);
}

} // namespace
} // namespace ct380
