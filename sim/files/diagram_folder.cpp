// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/files/diagram_folder.h"

#include "sim/files/diagram_file.h"
#include "sim/sim_host.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace ct380::sim {
namespace {

// An identifier is a file name in the folder, never a way out of it.
bool IsFileName(const QString& identifier)
{
    // "unit-7" passes, while an empty text, "../unit-7", ".unit-7" and "a\b" are refused.
    return !identifier.isEmpty() && !identifier.startsWith(QLatin1Char('.')) &&
           !identifier.contains(QLatin1Char('/')) && !identifier.contains(QLatin1Char('\\'));
}

} // namespace

bool OpenFolderDiagram(SimHost& host, const QString& folder, const QString& identifier)
{
    // A diagram whose drawing is open is brought to the front and not read again, since loading
    // would replace it and drop its unsaved changes.
    if (const auto diagram = host.Database().DiagramById(identifier)) {
        const auto& open = host.Engine().Drawings();
        const auto shown = std::ranges::find_if(open, [&diagram](const auto& drawing) {
            return static_cast<const Drawing*>(drawing.get()) == diagram->Drawing().get();
        });
        // A diagram in the database whose drawing is no longer open falls through and is loaded
        // from its file.
        if (shown != open.end()) {
            host.Engine().ActivateDrawing(**shown);
            return true;
        }
    }
    if (!IsFileName(identifier))
        return false;
    const QString path = QDir(folder).filePath(identifier + QLatin1String(DiagramFileSuffix));
    // A missing file is answered with false; a file that is there but cannot be read or decoded
    // still raises from LoadDiagramFile.
    if (!QFileInfo(path).isFile())
        return false;
    LoadDiagramFile(host, path);
    return true;
}

} // namespace ct380::sim
