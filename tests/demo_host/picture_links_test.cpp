// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause
#include "demo_host_fixture.h"

#include "pfd-host/picture_file.h"
#include "sim/engine/sim_drawing.h"
#include "sim/engine/sim_sheet.h"
#include "sim/engine/sim_smart_frame.h"
#include "sim/sim_host.h"
#include "support/file_bytes.h"

#include <QTemporaryDir>

#include <algorithm>

#include <nlohmann/json.hpp>

#include <sys/stat.h>
#include <unistd.h>

namespace ct380::testing {
namespace {

// Standard input as a pipe nobody writes to, for as long as the object lives: a read of it
// would wait for ever.
class IdleStandardInput {
public:
    IdleStandardInput()
    {
        saved_ = ::dup(STDIN_FILENO);
        if (::pipe(pipe_) == 0)
            ::dup2(pipe_[0], STDIN_FILENO);
    }
    ~IdleStandardInput()
    {
        ::dup2(saved_, STDIN_FILENO);
        ::close(saved_);
        ::close(pipe_[0]);
        ::close(pipe_[1]);
    }
    IdleStandardInput(const IdleStandardInput&) = delete;
    IdleStandardInput& operator=(const IdleStandardInput&) = delete;

private:
    int saved_ = -1;
    int pipe_[2] = {-1, -1};
};

class PictureLinkTest : public DemoHostFixture {
protected:
    PictureLinkTest() { Open({}); }

    // A frame in the middle of the sheet whose link names the file, as a diagram file can
    // (reading a file links without looking at the picture).
    void AddFrameLinkedTo(const QString& file)
    {
        auto& drawing = host().Engine().ActiveSimDrawing();
        auto frame = drawing.Add<sim::SimSmartFrame>(QString(), sim::geometry::Point2{0.05, 0.05},
                                                     sim::geometry::Point2{0.15, 0.1});
        nlohmann::json state;
        frame->WriteState(state);
        state["link"] = file.toStdString();
        frame->ReadState(state);
    }
    qsizetype ReportsNaming(const QString& file)
    {
        return std::count_if(reports().begin(), reports().end(),
                             [&](const auto& report) { return report.ToLine().contains(file); });
    }
};

// Every one of these would stop the first paint for good if it were opened as a file.
TEST_F(PictureLinkTest, LinksToPipesAndDevicesDrawTheMissingMarkAndAreReportedOnce)
{
    const QTemporaryDir folder;
    const QString fifo = folder.filePath(QStringLiteral("picture.png"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const IdleStandardInput stdinIsAnIdlePipe;
    const QStringList links{fifo, QStringLiteral("/dev/stdin"), QStringLiteral("/proc/self/fd/0")};
    const QImage without = Draw();
    for (const QString& link : links)
        AddFrameLinkedTo(link);

    EXPECT_GT(DifferingPixels(without, Draw()), 0);
    Draw();
    for (const QString& link : links) {
        SCOPED_TRACE(link.toStdString());
        EXPECT_EQ(ReportsNaming(link), 1);
        EXPECT_TRUE(pfd::ReadPictureFile(link).image.isNull());
    }
}

TEST(PictureFileTest, ReadsARegularPictureAndRefusesWhatIsNotOne)
{
    const QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("dot.png"));
    QImage dot(3, 2, QImage::Format_RGB32);
    dot.fill(Qt::red);
    ASSERT_TRUE(dot.save(picture));
    const QString text = folder.filePath(QStringLiteral("notes.png"));
    WriteBytes(text, "not a picture");

    const pfd::PictureFile read = pfd::ReadPictureFile(picture);
    EXPECT_TRUE(read.failure.isEmpty());
    EXPECT_EQ(read.image.size(), QSize(3, 2));
    struct Case {
        QString path;
        qint64 limit;
        QString reason;
    };
    for (const Case& refused : {
             Case{picture, 16, QStringLiteral("larger")},
             Case{text, pfd::PictureFileLimit, QStringLiteral("not a picture")},
             Case{folder.path(), pfd::PictureFileLimit, QStringLiteral("not a regular file")},
             Case{folder.filePath(QStringLiteral("gone.png")), pfd::PictureFileLimit, {}},
         }) {
        SCOPED_TRACE(refused.path.toStdString());
        const pfd::PictureFile failed = pfd::ReadPictureFile(refused.path, refused.limit);
        EXPECT_TRUE(failed.image.isNull());
        EXPECT_FALSE(failed.failure.isEmpty());
        EXPECT_TRUE(failed.failure.contains(refused.reason)) << failed.failure.toStdString();
    }
}

} // namespace
} // namespace ct380::testing
