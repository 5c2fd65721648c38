#pragma once

#include <QString>

#include <string_view>

namespace ct380::sim {

// Replaces the diagram file at `path` (the file a symbolic link names, when it is one) with
// `bytes`, so that a reader, a crash or a power cut finds either the old file or the new one
// whole: the bytes go to a temporary file beside it ("<name>.saving-XXXXXX"), which is synced
// and renamed over the file, and the folder is synced after the rename. The file keeps its
// permissions. Saves of one folder take turns (a lock on the folder, which the system drops
// when a process dies, so no lock outlives its save); each one first removes the temporaries
// a killed save of the same file left behind. Raises ComError 75 naming the file and the
// system's reason; the old file is then as it was.
void SaveAtomically(const QString& path, std::string_view bytes);

} // namespace ct380::sim
