// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "files_fixture.h"

#include "sim/engine/sim_text_box.h"
#include "sim/sim_host.h"

#include <nlohmann/json.hpp>

#include <QDir>

namespace ct380::testing {
namespace {

nlohmann::json ParsedFile(const QString& path)
{
    const QByteArray bytes = ReadBytes(path);
    return nlohmann::json::parse(bytes.begin(), bytes.end());
}

class SampleRoundTrip : public FilesFixture, public ::testing::WithParamInterface<const char*> {
protected:
    QString Sample() const { return SamplePath(QString::fromLatin1(GetParam())); }
};

TEST_P(SampleRoundTrip, SavingAndLoadingAgainKeepsEverything)
{
    sim::LoadDiagramFile(host(), Sample());
    const QStringList loaded = HostSnapshot(host());
    const QString copy = TempPath(QStringLiteral("copy.pfd.json"));
    sim::SaveDiagramFile(host(), copy);
    sim::LoadDiagramFile(host(), copy);

    EXPECT_EQ(HostSnapshot(host()), loaded);
    // Loading the same diagram again replaced it rather than adding a second one.
    EXPECT_EQ(host().Database().Diagrams().size(), 1u);
    EXPECT_EQ(host().Engine().Drawings().size(), 1u);
}

// The samples are what the saver writes, so a value the loader drops or the saver forgets
// shows up here even when both halves agree with each other.
TEST_P(SampleRoundTrip, SavedFileHoldsWhatTheSampleHolds)
{
    sim::LoadDiagramFile(host(), Sample());
    const QString copy = TempPath(QStringLiteral("copy.pfd.json"));
    sim::SaveDiagramFile(host(), copy);

    nlohmann::json original = ParsedFile(Sample());
    nlohmann::json saved = ParsedFile(copy);
    // Picture drives are written relative to the file's own folder, which differs here.
    const auto originalDrives = original.value("pictureDrives", nlohmann::json::object());
    const auto savedDrives = saved.value("pictureDrives", nlohmann::json::object());
    original.erase("pictureDrives");
    saved.erase("pictureDrives");
    EXPECT_EQ(saved, original) << nlohmann::json::diff(original, saved).dump(2);
    ASSERT_EQ(savedDrives.size(), originalDrives.size());
    for (const auto& [letter, folder] : originalDrives.items()) {
        const QString expected =
            QDir::cleanPath(QDir(SamplesFolder()).absoluteFilePath(QString::fromStdString(folder)));
        EXPECT_EQ(QString::fromStdString(savedDrives.at(letter).get<std::string>()), expected);
    }
}

TEST_P(SampleRoundTrip, SavingBesideTheSampleWritesTheSameText)
{
    // A copy of the sample folder, so the drives come out relative as in the sample.
    const QString folder = TempPath(QStringLiteral("samples"));
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const QString& name : QDir(SamplesFolder()).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(SamplePath(name), QDir(folder).filePath(name)));
    const QString path = QDir(folder).filePath(QString::fromLatin1(GetParam()));
    sim::LoadDiagramFile(host(), path);
    sim::SaveDiagramFile(host(), path);

    EXPECT_EQ(ReadBytes(path), ReadBytes(Sample()));
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleRoundTrip,
                         ::testing::Values("unit-operations.pfd.json", "drawing-imperial.pfd.json",
                                           "feed-preparation.pfd.json"));

// The saver hands its text to the file a part at a time; a diagram many parts long comes back
// whole, with nothing lost or doubled where one part ends and the next begins.
TEST_F(FilesFixture, DiagramManyPartsLongLoadsBackAsItWasSaved)
{
    sim::LoadDiagramFile(host(), SamplePath(QStringLiteral("unit-operations.pfd.json")));
    auto& drawing = host().Engine().ActiveSimDrawing();
    constexpr int Boxes = 5000;
    for (int i = 0; i < Boxes; ++i) {
        const auto box = drawing.Add<sim::SimTextBox>(sim::geometry::Point2{i * 0.001, 0.01},
                                                      QStringLiteral("Box %1").arg(i));
        host().AddProxy(Ref<DrawingObject>(box), {.kind = object_kind::AnnotationItem});
    }
    const QStringList built = HostSnapshot(host());
    const QString first = TempPath(QStringLiteral("first.pfd.json"));
    const QString second = TempPath(QStringLiteral("second.pfd.json"));
    sim::SaveDiagramFile(host(), first);
    ASSERT_GT(ReadBytes(first).size(), 1'000'000);

    sim::LoadDiagramFile(host(), first);
    EXPECT_EQ(HostSnapshot(host()), built);
    sim::SaveDiagramFile(host(), second);
    EXPECT_EQ(ReadBytes(second), ReadBytes(first));
}

} // namespace
} // namespace ct380::testing
