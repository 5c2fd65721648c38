// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QString>

#include <functional>
#include <string_view>

namespace ct380::sim {

// Hands the bytes of a new file, in order and in as many parts as it likes, to `put`.
using ByteSource = std::function<void(const std::function<void(std::string_view)>& put)>;

// Replaces the diagram file at `path` (the file a symbolic link names, when it is one) with
// the bytes `source` makes, so that a reader, a crash or a power cut finds either the old file or
// the new one whole: the bytes go to a temporary file beside it ("<name>.saving-XXXXXX"), which is
// synced and renamed over the file, and the folder is synced after the rename. The file keeps its
// permissions. Saves of one folder take turns (a lock on the folder, which the system drops
// when a process dies, so no lock outlives its save); each one first removes the temporaries
// a killed save of the same file left behind. Raises ComError 75 naming the file and the
// system's reason; the old file is then as it was. The bytes go to the temporary as they are
// made; an exception from `source` removes it again and goes on to the caller, and a part that
// cannot be written ends the source with an exception of its own before the error is raised.
void SaveAtomically(const QString& path, const ByteSource& source);

} // namespace ct380::sim
