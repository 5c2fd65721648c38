// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "demo_host_fixture.h"

#include "sim/engine/object_list.h"
#include "sim/engine/sim_drawing.h"
#include "sim/host/sim_diagram.h"

#include <QDir>

namespace ct380::testing {

// Gathers the diagrams the demo host tests run on, opens one of them in a document with a canvas
// over it, and compares two pictures of the result. The sample folder supplies the sources, and
// the built-in example goes in front of them with an empty path, which is what makes opening
// choose it. Document and canvas are built on the same host, so the drawing one opens is the
// drawing the other follows.
std::vector<DiagramSource> SampleFiles()
{
    std::vector<DiagramSource> samples;
    const QDir folder(QStringLiteral(CT380_SAMPLES_DIR));
    for (const QString& file :
         folder.entryList({QStringLiteral("*.pfd.json")}, QDir::Files, QDir::Name)) {
        QString name = file;
        // Takes off 9 characters, so "feed-preparation.pfd.json" becomes "feed-preparation" and
        // then, below, "feed_preparation"; the path keeps the real file name.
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
    // The document has to be open by now: the canvas follows whichever drawing is active, and the
    // fit is asked for that one.
    canvas_->FollowActiveDrawing();
    canvas_->Pictures().SetBaseFolder(document_->Folder());
    canvas_->RequestFit();
}

void DemoHostFixture::RepresentItemsWhereThereAreNone()
{
    sim::SimDiagram& diagram = host().ActiveDiagram();
    if (!diagram.Proxies().empty())
        return;
    const QString category = QStringLiteral("Sketch items");
    host().AddCategory(category);
    constexpr std::size_t Items = 3;
    std::size_t represented = 0;
    for (const auto& object :
         host().Engine().ActiveSimDrawing().ActiveSimSheet().Objects().Items()) {
        if (represented == Items)
            break;
        if (!object->IsVisible())
            continue;
        // The number rises only for visible objects, so the tags run SK-1, SK-2, SK-3 without
        // gaps.
        host().AddProxy(
            Ref<DrawingObject>(object),
            {.itemTag = QStringLiteral("SK-%1").arg(++represented), .category = category});
    }
}

int DifferingPixels(const QImage& a, const QImage& b)
{
    // Pictures of unequal size count as different in each pixel of the first, and the loops below
    // never read outside the second.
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
