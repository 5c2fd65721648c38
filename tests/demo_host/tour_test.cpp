// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "pfd-host/library_commands.h"
#include "pfd-host/tour.h"
#include <CT380DUDeveviduze/shared/in_memory_settings_store.h>
#include <CT380DUDeveviduze/shared/settings_store.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ct380::testing {
namespace {

// The tour makes its own sim host, so it gets a settings store of its own and no other host.
class TourTest : public ::testing::Test {
protected:
    // The store is set before a test body can run the tour. Each test gets a fresh one, so
    // settings written by one tour are not seen by the next.
    TourTest() { SetCurrentUserStore(std::make_shared<InMemorySettingsStore>()); }
    ~TourTest() override { SetCurrentUserStore(nullptr); }

    // Gives an empty string when there is no index, so the searches in it fail as ordinary
    // expectations.
    QString Index() const
    {
        QFile file(QDir(folder_.path()).filePath(QStringLiteral("index.md")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QTemporaryDir folder_;
};

TEST_F(TourTest, PicturesTheDiagramAndEveryCommandAndListsThemAll)
{
    ASSERT_TRUE(folder_.isValid());
    // An empty path runs the tour without a diagram file. Zero means success, and the pictures and
    // index.md are then in the folder.
    ASSERT_EQ(pfd::RunTour(folder_.path(), {}), 0);

    const QDir folder(folder_.path());
    const QImage canvas(folder.filePath(QStringLiteral("canvas.png")));
    ASSERT_FALSE(canvas.isNull());
    EXPECT_GT(canvas.width(), 0);

    const QString index = Index();
    // Goes through the program's own command table, so a command added there must appear in the
    // index without a change here.
    for (const char* command : pfd::AllCommands)
        EXPECT_TRUE(index.contains(pfd::CommandProgId(command))) << command;
    for (const char* selection : {"nothing selected", "one equipment item", "a connector",
                                  "a label", "a sheet connector", "several objects"})
        EXPECT_TRUE(index.contains(QString::fromLatin1(selection))) << selection;

    // Every picture is listed, and every picture listed is there.
    const QStringList pictures = folder.entryList({QStringLiteral("*.png")}, QDir::Files);
    // Keeps the loop below from passing merely because the folder holds no pictures.
    EXPECT_GT(pictures.size(), 2);
    // The brackets belong to the Markdown link and make the match exact: "1-a.png" alone would
    // also be found inside "11-a.png".
    for (const QString& picture : pictures)
        EXPECT_TRUE(index.contains(QLatin1Char('(') + picture + QLatin1Char(')')))
            << picture.toStdString();
    // Brackets are excluded from the name so that one match cannot run across two links.
    static const QRegularExpression link(QStringLiteral("\\(([^()]+\\.png)\\)"));
    for (const auto& match : link.globalMatch(index))
        EXPECT_TRUE(folder.exists(match.captured(1))) << match.captured(1).toStdString();
}

TEST_F(TourTest, PicturesEveryTabOfTheDocumentPropertiesUnderItsCaption)
{
    ASSERT_TRUE(folder_.isValid());
    ASSERT_EQ(pfd::RunTour(folder_.path(), {}), 0);
    const QString index = Index();
    const QStringList pictures =
        QDir(folder_.path()).entryList({QStringLiteral("*.png")}, QDir::Files);
    for (const char* caption : {"Information", "Sheet Size", "Window Size"}) {
        SCOPED_TRACE(caption);
        EXPECT_TRUE(index.contains(QStringLiteral("tab \"%1\" of frmProperties").arg(caption)));
        // Picture names carry the caption in lower case with hyphens: "Sheet Size" is looked for
        // as "tab-sheet-size".
        const QString slug =
            QStringLiteral("tab-") + QString::fromLatin1(caption).toLower().replace(' ', '-');
        EXPECT_FALSE(pictures.filter(slug).isEmpty());
    }
}

// Each sample's tour opens every panel without a report: the document's Information tab and
// the Information tab of each kind of engineering object the sample holds.
TEST_F(TourTest, EverySampleIsToldWithoutAReport)
{
    // Selections as they are spelt in picture names. Both process samples must show all four, and
    // the second one a hold cloud as well.
    const QStringList linked{"one-equipment-item", "a-connector", "a-label", "a-sheet-connector"};
    const struct {
        const char* file;
        QStringList panels;
    } samples[] = {
        {"feed-preparation.pfd.json", linked},
        {"unit-operations.pfd.json", linked + QStringList{"a-hold-cloud"}},
        {"drawing-imperial.pfd.json", {"a-line", "a-text-box"}},
    };
    for (const auto& sample : samples) {
        SCOPED_TRACE(sample.file);
        // A folder for each sample, so that pictures left by one tour cannot satisfy the checks of
        // the next.
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QDir sampleFolder(QStringLiteral(CT380_SAMPLES_DIR));
        ASSERT_EQ(pfd::RunTour(folder.path(), sampleFolder.filePath(sample.file)), 0);
        QFile file(QDir(folder.path()).filePath(QStringLiteral("index.md")));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The index marks a report with this word, so one occurrence anywhere in it fails the
        // sample.
        EXPECT_FALSE(QString::fromUtf8(file.readAll()).contains(QStringLiteral("reported:")));
        const QStringList pictures = QDir(folder.path()).entryList({"*.png"}, QDir::Files);
        // With nothing selected the panel is that of the document, which every sample must have.
        const QStringList panels = QStringList{"nothing-selected"} + sample.panels;
        for (const QString& panel : panels) {
            // The selection must follow directly after the leading number, as in
            // "12-a-label-properties-tab-information.png". Without the anchor the words could
            // match further along in another picture's name.
            const QRegularExpression information(
                QStringLiteral("^\\d+-%1-.*properties-tab-information").arg(panel));
            EXPECT_FALSE(pictures.filter(information).isEmpty()) << panel.toStdString();
        }
    }
}

TEST_F(TourTest, AFileThatCannotBeOpenedFailsWithAnIndexThatSaysSo)
{
    ASSERT_TRUE(folder_.isValid());
    // A name in a new temporary folder, so it cannot exist by chance.
    const QString missing = QDir(folder_.path()).filePath(QStringLiteral("missing.pfd.json"));
    // The failure is told twice, by the exit value for a script and by the index for a reader, so
    // the index must be written even then.
    EXPECT_NE(pfd::RunTour(folder_.path(), missing), 0);
    EXPECT_TRUE(Index().contains(QStringLiteral("missing.pfd.json")));
}

} // namespace
} // namespace ct380::testing
