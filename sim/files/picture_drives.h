// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QChar>
#include <QDir>
#include <QString>

#include <nlohmann/json.hpp>

#include <map>

namespace ct380::sim {

class JsonEntry;
class PathMap;
class SimDrawing;

// The folders that the drive letters of the drawing's picture links stand for ("C:\..."), so a
// diagram file and its pictures can move together: each folder is written relative to the
// file's own folder when it lies in it, absolute otherwise. Only the drives the links use are
// written.
nlohmann::json EncodePictureDrives(const PathMap& paths, const SimDrawing& drawing,
                                   const QDir& fileFolder);

// Drive letters (upper case) and the absolute folders they stand for. Raises
// json_state::EntryError.
std::map<QChar, QString> DecodePictureDrives(const JsonEntry& entry, const QDir& fileFolder);

} // namespace ct380::sim
