#include "demo_host_fixture.h"

#include <QDir>

namespace ct380::testing {

std::vector<DiagramSource> SampleFiles()
{
    std::vector<DiagramSource> samples;
    const QDir folder(QStringLiteral(CT380_SAMPLES_DIR));
    for (const QString& file :
         folder.entryList({QStringLiteral("*.pfd.json")}, QDir::Files, QDir::Name)) {
        QString name = file;
        name.chop(static_cast<qsizetype>(std::char_traits<char>::length(".pfd.json")));
        samples.push_back(
            {name.replace(QLatin1Char('-'), QLatin1Char('_')), folder.absoluteFilePath(file)});
    }
    return samples;
}

std::vector<DiagramSource> DiagramSources()
{
    std::vector<DiagramSource> sources{{QStringLiteral("BuiltInExample"), {}}};
    for (auto& sample : SampleFiles())
        sources.push_back(std::move(sample));
    return sources;
}

DemoHostFixture::DemoHostFixture()
    : document_(std::make_unique<pfd::DiagramDocument>(host())),
      canvas_(std::make_unique<pfd::DiagramCanvas>(host()))
{
    canvas_->resize(CanvasWidth, CanvasHeight);
}

void DemoHostFixture::Open(const DiagramSource& source)
{
    if (source.path.isEmpty())
        document_->NewExample();
    else
        document_->Open(source.path);
    canvas_->FollowActiveDrawing();
    canvas_->Pictures().SetBaseFolder(document_->Folder());
    canvas_->RequestFit();
}

int DifferingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return a.width() * a.height();
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                ++differing;
        }
    }
    return differing;
}

} // namespace ct380::testing
