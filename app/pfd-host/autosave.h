// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QDateTime>
#include <QString>

#include <memory>
#include <vector>

class QLockFile;

namespace ct380::sim {
class SimHost;
}

namespace ct380::pfd {

// A copy of a diagram that a session of the program wrote and did not remove: it ended
// without closing (a crash, a kill, a power cut).
struct RecoveredDiagram {
    // The copy, a diagram file.
    QString copy;
    // The file the diagram was opened from or last saved to; empty for one never saved.
    QString original;
    QDateTime written;
};

// The copy of the open diagram that this session keeps while it has unsaved changes, in the
// user's state folder ($XDG_STATE_HOME/pfd-host/autosave, ~/.local/state/... by default),
// readable by the user alone. Each session's copy is its own, and the session holds a lock
// on it for as long as it runs, so a copy whose lock nobody holds is one to recover.
class Autosave {
public:
    Autosave();
    ~Autosave();
    Autosave(const Autosave&) = delete;
    Autosave& operator=(const Autosave&) = delete;

    // Where the copies are kept; empty when there is no state folder (no XDG_STATE_HOME and no
    // HOME).
    static QString Folder();

    // Writes the host's active diagram as this session's copy, atomically, as a save is.
    // Raises ComError (naming the folder when there is none).
    void Write(sim::SimHost& host, const QString& original);
    // Removes this session's copy, if it has one.
    void Remove();
    bool HasCopy() const noexcept { return hasCopy_; }

    // The copies of sessions that no longer run, newest first.
    static std::vector<RecoveredDiagram> LeftBehind();
    // Removes a copy left behind.
    static void Discard(const RecoveredDiagram& diagram);

private:
    QString Path(const char* suffix) const;

    QString name_;
    std::unique_ptr<QLockFile> lock_;
    bool hasCopy_ = false;
};

} // namespace ct380::pfd
