// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QString>

namespace ct380::sim {

class SimHost;

// The name a diagram file has in its folder: its identifier and this suffix.
inline constexpr const char* DiagramFileSuffix = ".pfd.json";

// UIServices.OpenDiagram over a folder of diagram files: shows the diagram with this identifier,
// activating its drawing when it is open and loading "<folder>/<identifier>.pfd.json"
// otherwise. False when the folder has no such file (or the identifier names no file at all).
// A file that does not load raises as LoadDiagramFile does.
bool OpenFolderDiagram(SimHost& host, const QString& folder, const QString& identifier);

} // namespace ct380::sim
