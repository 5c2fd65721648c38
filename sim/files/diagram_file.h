// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QString>

namespace ct380::sim {

class SimHost;

// Diagram files: one JSON file holds a drawing of the engine and the host's engineering data
// for it (docs/diagram-format.md). Errors are ComErrors of file_error (diagram_file_errors.h).

// Loads a diagram file into the host: the engine drawing (made the active drawing) and its
// engineering data. A diagram of the same identifier that the host already has is replaced, and
// so is an untouched new drawing the engine showed. UIServices.OpenDiagram then opens the other
// diagrams of the file's folder by identifier ("<folder>/<identifier>.pfd.json").
// A malformed or truncated file raises ComError 321 whose description names the file and the
// place (line and column, or the JSON path of the bad entry) and loads nothing (the host is left
// as it was); a missing file raises 53, one that cannot be read 75.
void LoadDiagramFile(SimHost& host, const QString& path);

// Saves the active drawing and its data through SaveAtomically (atomic_save.h), so a crash or
// a power cut never leaves half a file. A file that cannot be written raises ComError 75 and
// leaves what was there before.
void SaveDiagramFile(SimHost& host, const QString& path);

} // namespace ct380::sim
