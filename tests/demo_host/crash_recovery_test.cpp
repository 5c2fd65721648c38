// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause
#include "demo_host_fixture.h"

#include "pfd-host/autosave.h"
#include "pfd-host/main_window.h"
#include "sim/engine/engine_command_numbers.h"
#include "sim/engine/object_list.h"
#include "sim/engine/sim_drawing.h"
#include "sim/engine/sim_sheet.h"
#include "sim/sim_host.h"
#include "support/sim_fixture.h"
#include "testing/scripted_ui_services.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace ct380::testing {
namespace {

using Choice = pfd::MainWindow::RecoveryChoice;
using namespace std::chrono_literals;

// Set for the child process the crash test starts: the state folder it autosaves into.
constexpr char CrashingSessionState[] = "CT380_CRASHING_SESSION_STATE";
// The word the child prints once its copy is on disk and the parent looks for in the child's
// output.
constexpr char Autosaved[] = "autosaved";

// XDG_STATE_HOME for the object's lifetime.
class StateFolder {
public:
    // The old value is saved in the initializer list, before the body overwrites the variable.
    explicit StateFolder(const QString& folder) : before_(qgetenv("XDG_STATE_HOME"))
    {
        qputenv("XDG_STATE_HOME", QFile::encodeName(folder));
    }
    ~StateFolder() { qputenv("XDG_STATE_HOME", before_); }
    // A copy would put the old value back when it is destroyed, while the original still needs its
    // own folder set.
    StateFolder(const StateFolder&) = delete;
    StateFolder& operator=(const StateFolder&) = delete;

private:
    QByteArray before_;
};

QString SampleFile()
{
    return SampleFiles().front().path;
}

QStringList CopiesIn(const QString& folder)
{
    // Gives bare file names, not paths. A folder that does not exist yet gives an empty list, so
    // tests can poll before the first autosave.
    return QDir(folder).entryList({QStringLiteral("*.pfd.json")}, QDir::Files);
}

// A window of the demo host whose prompts the test answers.
class RecoveryTest : public SimFixture {
protected:
    RecoveryTest() : state_(folder_.path()) { SetUiServices(ui_); }
    // The window goes first, while the host and the UI services it may use are still in place.
    ~RecoveryTest() override
    {
        window_.reset();
        SetUiServices(nullptr);
    }

    pfd::MainWindow& Window()
    {
        // Built on first use, so a test can set another state folder before the window exists.
        if (!window_) {
            window_ = std::make_unique<pfd::MainWindow>(host());
            window_->SetUnsavedChangesPrompt([](const QString&) { return QMessageBox::Discard; });
            // The answer is read at the time of the prompt, so a test can change it between two
            // offers to the same window.
            window_->SetRecoveryPrompt([this](const pfd::RecoveredDiagram& diagram) {
                offered_.push_back(diagram);
                return answer_;
            });
        }
        return *window_;
    }
    void Trigger(std::int32_t engineCommand)
    {
        // Actions are found by object name: command 7 would be "RunCommand7". A missing action
        // fails the test but only returns from this helper, so the caller goes on.
        auto* action =
            Window().findChild<QAction*>(QStringLiteral("RunCommand%1").arg(engineCommand));
        ASSERT_NE(action, nullptr);
        action->trigger();
    }
    std::size_t ObjectsOnTheSheet()
    {
        return host().Engine().ActiveSimDrawing().ActiveSimSheet().Objects().Size();
    }
    QString AutosaveFolder() const { return pfd::Autosave::Folder(); }

    // The order of these members matters: state_ needs the path of folder_, and on destruction the
    // environment is restored before the folder is deleted.
    QTemporaryDir folder_;
    StateFolder state_;
    std::vector<pfd::RecoveredDiagram> offered_;
    Choice answer_ = Choice::Open;

private:
    std::shared_ptr<ScriptedUiServices> ui_ = std::make_shared<ScriptedUiServices>();
    std::unique_ptr<pfd::MainWindow> window_;
};

// The session the crash test kills: it runs only as that test's child process. It opens the
// sample, deletes everything, waits for the autosave and then for the end.
class CrashingSession : public RecoveryTest {};

TEST_F(CrashingSession, DeletesEverythingAndWaitsToBeKilled)
{
    // The variable is set only by the parent test, so in an ordinary run of the whole suite this
    // test skips itself instead of waiting forever.
    const QByteArray state = qgetenv(CrashingSessionState);
    if (state.isEmpty())
        GTEST_SKIP() << "the child process of the crash recovery test";
    // Overrides the folder the fixture has just set, and must come before the first call of
    // Window().
    const StateFolder intoTheParentsFolder(QFile::decodeName(state));
    ASSERT_TRUE(Window().OpenFile(SampleFile()));
    Window().SetAutosaveInterval(20ms);
    Trigger(sim::engine_command::SelectAll);
    Trigger(sim::engine_command::Delete);
    // qWaitFor keeps the event loop running, which lets the autosave timer fire.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !CopiesIn(AutosaveFolder()).isEmpty(); }, 30000));
    std::printf("%s\n", Autosaved);
    // Output to a pipe is buffered, and this process never exits normally, so without the flush
    // the parent would not see the word.
    std::fflush(stdout);
    for (;;)
        QTest::qWait(1000);
}

TEST_F(RecoveryTest, AnEditAutosavedBeforeAKillOpensAsTheUnsavedOriginalAtTheNextStart)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(CrashingSessionState), folder_.path());
    child.setProcessEnvironment(environment);
    // Runs this same test program again, limited to the session that is to be killed.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=CrashingSession.*")});
    ASSERT_TRUE(child.waitForStarted());
    QByteArray said;
    // The word may arrive in pieces, so the output is collected until it is complete. The loop
    // also ends when the child exits or stays silent for 60 seconds, twice as long as the child
    // waits for its autosave.
    while (!said.contains(Autosaved) && child.waitForReadyRead(60000))
        said += child.readAllStandardOutput();
    ASSERT_TRUE(said.contains(Autosaved))
        << said.toStdString() << child.readAllStandardError().toStdString();
    // Ends the child with no chance to clean up, so its destructors do not run and the copy stays
    // behind.
    child.kill();
    ASSERT_TRUE(child.waitForFinished());
    const QStringList leftBehind = CopiesIn(AutosaveFolder());
    ASSERT_EQ(leftBehind.size(), 1);
    // The mask covers the group and other bits of QFile: a file only its owner may read and write
    // reports 0x6600, and 0x6600 & 0x0077 is 0.
    EXPECT_EQ(QFile::permissions(QDir(AutosaveFolder()).filePath(leftBehind.front())) & 0x0077,
              QFile::Permissions());

    // Puts objects on the sheet first, so that the empty sheet found later can only come from the
    // recovered copy.
    Window().NewExample();
    ASSERT_GT(ObjectsOnTheSheet(), 0u);
    Window().OfferRecovery();
    ASSERT_EQ(offered_.size(), 1u);
    EXPECT_EQ(offered_.front().original, QFileInfo(SampleFile()).absoluteFilePath());
    EXPECT_EQ(ObjectsOnTheSheet(), 0u);
    EXPECT_EQ(Window().Document().Path(), QFileInfo(SampleFile()).absoluteFilePath());
    EXPECT_TRUE(Window().Document().IsModified());
    // The copy left behind gave way to this session's own, which a close removes.
    const QStringList now = CopiesIn(AutosaveFolder());
    ASSERT_EQ(now.size(), 1);
    EXPECT_NE(now.front(), leftBehind.front());
    EXPECT_TRUE(pfd::Autosave::LeftBehind().empty());
    // The close goes through despite the unsaved changes because the fixture's prompt answers
    // Discard.
    EXPECT_TRUE(Window().close());
    EXPECT_TRUE(CopiesIn(AutosaveFolder()).isEmpty());
}

TEST_F(RecoveryTest, ACopyKeptForLaterIsOfferedAgainADiscardedOneNeverAndALiveOneNot)
{
    {
        // A session that ended without removing its copy.
        pfd::Autosave ended;
        ended.Write(host(), QStringLiteral("/elsewhere/plant.pfd.json"));
    }
    // Lives to the end of the test, so its copy belongs to a running session throughout and must
    // not be offered.
    pfd::Autosave running;
    running.Write(host(), QString());

    answer_ = Choice::KeepForLater;
    Window().OfferRecovery();
    Window().OfferRecovery();
    // One offer for each call. Had the running session's copy been offered as well, there would be
    // four.
    ASSERT_EQ(offered_.size(), 2u);
    EXPECT_EQ(offered_[0].original, QStringLiteral("/elsewhere/plant.pfd.json"));
    EXPECT_EQ(offered_[1].copy, offered_[0].copy);
    EXPECT_FALSE(Window().Document().IsModified());

    answer_ = Choice::Discard;
    Window().OfferRecovery();
    EXPECT_FALSE(QFileInfo::exists(offered_.back().copy));
    offered_.clear();
    Window().OfferRecovery();
    EXPECT_TRUE(offered_.empty());
    // What remains is the copy of the running session, untouched by the discard.
    EXPECT_EQ(CopiesIn(AutosaveFolder()).size(), 1);
}

TEST_F(RecoveryTest, OnlyUnsavedChangesAreAutosavedAndASaveRemovesTheCopy)
{
    const QString file = folder_.filePath(QStringLiteral("plant.pfd.json"));
    // The test saves over its file, so it works on a copy and leaves the sample as it was.
    ASSERT_TRUE(QFile::copy(SampleFile(), file));
    Window().SetAutosaveInterval(10ms);
    ASSERT_TRUE(Window().OpenFile(file));
    // Five times the autosave interval, long enough for an unmodified diagram to be written if
    // modification were not checked.
    QTest::qWait(50);
    EXPECT_TRUE(CopiesIn(AutosaveFolder()).isEmpty());
    Trigger(sim::engine_command::SelectAll);
    Trigger(sim::engine_command::Delete);
    EXPECT_TRUE(QTest::qWaitFor([&] { return CopiesIn(AutosaveFolder()).size() == 1; }));
    EXPECT_EQ(QFile::permissions(AutosaveFolder()) & 0x0077, QFile::Permissions());
    Window().Document().SaveAs(file);
    // The copy may go only on a later turn of the event loop, so its removal is waited for.
    EXPECT_TRUE(QTest::qWaitFor([&] { return CopiesIn(AutosaveFolder()).isEmpty(); }));
}

} // namespace
} // namespace ct380::testing
