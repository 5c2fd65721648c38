// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "files_fixture.h"

#include "sim/files/diagram_file_errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace ct380::testing {
namespace {

// Writes to files are cut off past a size while it lives, as a full disk cuts off a save.
class FileSizeLimit final {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it
        // lets the write fail with an error that the save can report, so this must come before the
        // limit is lowered.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        // Only the soft limit is lowered. An unprivileged process may raise it again up to the
        // hard limit, but could not raise a lowered hard limit, and the destructor would then fail
        // to restore it.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undoes the steps in reverse, so the signal is ignored for as long as the low limit holds.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

// While it lives, this thread is held to the folders' permissions even when it runs as root:
// the capability that lets root write into any folder leaves the thread's effective set, and
// comes back when it goes.
class FolderPermissionsApply final {
public:
    FolderPermissionsApply()
    {
        // The zero in the header means the calling thread. If its capabilities cannot be read,
        // nothing is changed and the destructor has nothing to restore.
        saved_ = syscall(SYS_capget, &header_, data_) == 0;
        if (!saved_)
            return;
        __user_cap_data_struct lowered[2] = {data_[0], data_[1]};
        // The sets are spread over two 32-bit words, and CAP_TO_INDEX picks the word that holds
        // the bit. The permitted set is left alone, since the destructor can raise only
        // capabilities that are still permitted.
        lowered[CAP_TO_INDEX(CAP_DAC_OVERRIDE)].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &header_, lowered);
    }
    ~FolderPermissionsApply()
    {
        if (saved_)
            syscall(SYS_capset, &header_, data_);
    }
    FolderPermissionsApply(const FolderPermissionsApply&) = delete;
    FolderPermissionsApply& operator=(const FolderPermissionsApply&) = delete;

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data_[2]{};
    bool saved_ = false;
};

class AtomicSave : public FilesFixture {
protected:
    AtomicSave()
    {
        // The folder must exist before a test writes into it, and loading the sample gives the
        // host a diagram to save.
        EXPECT_TRUE(QDir().mkpath(folder_));
        sim::LoadDiagramFile(host(), SamplePath(QStringLiteral("unit-operations.pfd.json")));
    }

    QStringList FolderEntries() const
    {
        // Hidden entries are listed too, so a temporary whose name starts with a dot would not be
        // missed.
        return QDir(folder_).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    const QString folder_ = TempPath(QStringLiteral("diagrams"));
    // Built from folder_, so it must stay declared after it: members are initialised in the order
    // of declaration.
    const QString target_ = QDir(folder_).filePath(QStringLiteral("unit.pfd.json"));
};

TEST_F(AtomicSave, SaveCutOffHalfwayLeavesTheOldFileAndNoTemporary)
{
    const QByteArray old = "{\"an\": \"older diagram\"}\n";
    WriteBytes(target_, old);
    // The sample must take more than this when saved, or the write is not cut off. The old file is
    // written before the limit applies.
    constexpr rlim_t Limit = 4096;
    ComError error(0, {});
    {
        FileSizeLimit limit(Limit);
        error = ErrorOf([&] { sim::SaveDiagramFile(host(), target_); });
    }
    EXPECT_EQ(error.Number(), error_number::PathFileAccess);
    EXPECT_TRUE(error.Description().contains(target_)) << error.Description().toStdString();
    EXPECT_EQ(ReadBytes(target_), old);
    EXPECT_EQ(FolderEntries(), QStringList{QStringLiteral("unit.pfd.json")});
}

TEST_F(AtomicSave, SaveIntoAFolderThatIsNotThereCreatesNothing)
{
    const QString path = QDir(folder_).filePath(QStringLiteral("missing/unit.pfd.json"));
    const ComError error = ErrorOf([&] { sim::SaveDiagramFile(host(), path); });
    EXPECT_EQ(error.Number(), error_number::PathFileAccess);
    EXPECT_TRUE(error.Description().contains(path));
    EXPECT_TRUE(FolderEntries().isEmpty());
}

TEST_F(AtomicSave, SaveIntoAReadOnlyFolderLeavesTheOldFile)
{
    const QByteArray old = "{\"an\": \"older diagram\"}\n";
    WriteBytes(target_, old);
    QFile::setPermissions(folder_, QFile::ReadOwner | QFile::ExeOwner);
    ComError error(0, {});
    bool writable = false;
    {
        FolderPermissionsApply permissions;
        // Tries whether the folder really refuses new files. If it does not, the save is not
        // attempted and the ASSERT below reports the setup instead of blaming the save.
        QFile probe(QDir(folder_).filePath(QStringLiteral("probe")));
        writable = probe.open(QIODevice::WriteOnly);
        if (writable)
            probe.remove();
        else
            error = ErrorOf([&] { sim::SaveDiagramFile(host(), target_); });
    }
    // Made writable again before the ASSERT, which leaves the test when it fails and would
    // otherwise leave the folder read-only.
    QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_FALSE(writable) << "the folder could not be made read-only";
    EXPECT_EQ(error.Number(), error_number::PathFileAccess);
    EXPECT_EQ(ReadBytes(target_), old);
    EXPECT_EQ(FolderEntries(), QStringList{QStringLiteral("unit.pfd.json")});
}

TEST_F(AtomicSave, SuccessfulSaveReplacesTheOldFileWhole)
{
    WriteBytes(target_, "{\"an\": \"older diagram\"}\n");
    sim::SaveDiagramFile(host(), target_);
    EXPECT_EQ(FolderEntries(), QStringList{QStringLiteral("unit.pfd.json")});
    // Taken before loading, so the comparison shows that the file holds the whole diagram.
    const QStringList saved = HostSnapshot(host());
    sim::LoadDiagramFile(host(), target_);
    EXPECT_EQ(HostSnapshot(host()), saved);
}

// A save killed between writing its temporary and renaming it leaves the temporary; the next
// save of the same file removes it, and nothing else.
TEST_F(AtomicSave, NextSaveRemovesTemporariesAKilledSaveLeft)
{
    // Near misses that must survive: another file's temporary, a different ending, and seven
    // characters after "saving-" where a temporary of this file has six.
    const QStringList kept{QStringLiteral("other.pfd.json.saving-Ab12Cd"),
                           QStringLiteral("unit.pfd.json.backup"),
                           QStringLiteral("unit.pfd.json.saving-Ab12Cd7")};
    const QStringList left{QStringLiteral("unit.pfd.json.saving-Ab12Cd"),
                           QStringLiteral("unit.pfd.json.saving-000000")};
    for (const QString& name : kept + left)
        WriteBytes(QDir(folder_).filePath(name), "{\n  \"format\": \"ct380-pfd-diagram\",");
    sim::SaveDiagramFile(host(), target_);
    QStringList expected = kept;
    expected << QStringLiteral("unit.pfd.json");
    expected.sort();
    EXPECT_EQ(FolderEntries(), expected);
}

TEST_F(AtomicSave, SaveKeepsThePermissionsOfTheFileItReplaces)
{
    WriteBytes(target_, "{}\n");
    const auto permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(target_, permissions));
    sim::SaveDiagramFile(host(), target_);
    // Qt also reports the current user's own access in the User bits, which were not part of what
    // was set, so they are masked out.
    EXPECT_EQ(QFile::permissions(target_) & ~(QFile::ReadUser | QFile::WriteUser), permissions);
}

TEST_F(AtomicSave, SaveThroughALinkWritesTheFileItNames)
{
    const QString real = QDir(folder_).filePath(QStringLiteral("real.pfd.json"));
    WriteBytes(real, "{}\n");
    ASSERT_TRUE(QFile::link(real, target_));
    sim::SaveDiagramFile(host(), target_);
    // Renaming a temporary over target_ itself would replace the link with a plain file and leave
    // the file it names unchanged.
    EXPECT_TRUE(QFileInfo(target_).isSymLink());
    EXPECT_NE(ReadBytes(real), QByteArray("{}\n"));
    EXPECT_EQ(FolderEntries(),
              (QStringList{QStringLiteral("real.pfd.json"), QStringLiteral("unit.pfd.json")}));
}

} // namespace
} // namespace ct380::testing
