// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "sim/files/diagram_file.h"
#include "support/com_error_matchers.h"
#include "support/file_bytes.h"
#include "support/sim_fixture.h"
#include <CT380DUDeveviduze/host/com_error.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace ct380::testing {

// The sample diagrams of the source tree.
QString SamplesFolder();
QString SamplePath(const QString& fileName);

// Everything the host holds for its active drawing, read straight from the engine and the
// database (the engine's objects through the object codec), so two loads can be compared
// without trusting the files module that made them.
QStringList HostSnapshot(sim::SimHost& host);

// What the host holds at all: its drawings, the active one, its diagrams, proxies and cases.
// A load that fails must leave this as it was.
struct HostState {
    std::vector<const sim::SimDrawing*> drawings;
    const sim::SimDrawing* active = nullptr;
    std::vector<QString> diagrams;
    std::size_t proxies = 0;
    std::size_t cases = 0;
    QStringList activeSnapshot;

    friend bool operator==(const HostState&, const HostState&) = default;
};
HostState StateOf(sim::SimHost& host);

class FilesFixture : public SimFixture {
protected:
    QString TempPath(const QString& fileName) const { return temp_.filePath(fileName); }
    // The proxy of the active diagram whose item has this tag.
    std::shared_ptr<sim::SimProxy> ProxyByTag(const QString& tag);

private:
    QTemporaryDir temp_;
};

} // namespace ct380::testing
