// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "pfd-host/diagram_canvas.h"
#include "pfd-host/diagram_document.h"
#include "support/sim_fixture.h"

#include <QImage>
#include <QString>

#include <memory>
#include <ostream>
#include <vector>

namespace ct380::testing {

// A diagram the demo host opens: a sample file, or the built-in example (empty path).
struct DiagramSource {
    QString name;
    QString path;

    friend void PrintTo(const DiagramSource& source, std::ostream* out)
    {
        *out << source.name.toStdString();
    }
};

// The built-in example and every sample diagram of the repository.
std::vector<DiagramSource> DiagramSources();
// Only the sample files (none until the repository has them).
std::vector<DiagramSource> SampleFiles();

// A sim host with one diagram open in a document, and a canvas over it that has fitted the
// view to the diagram.
class DemoHostFixture : public SimFixture {
protected:
    static constexpr int CanvasWidth = 900;
    static constexpr int CanvasHeight = 640;

    DemoHostFixture();

    void Open(const DiagramSource& source);
    // Gives a diagram that represents nothing (a sketch) a category holding some of its objects
    // as items, so what a category does can be seen in every diagram.
    void RepresentItemsWhereThereAreNone();
    pfd::DiagramDocument& document() { return *document_; }
    pfd::DiagramCanvas& canvas() { return *canvas_; }
    QImage Draw() { return canvas_->Snapshot(); }

private:
    std::unique_ptr<pfd::DiagramDocument> document_;
    std::unique_ptr<pfd::DiagramCanvas> canvas_;
};

// How many pixels two pictures of the same size differ in.
int DifferingPixels(const QImage& a, const QImage& b);

} // namespace ct380::testing
