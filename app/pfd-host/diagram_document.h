// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QString>

#include <cstdint>
#include <functional>

namespace ct380::sim {
class SimHost;
}

namespace ct380::pfd {

// The diagram the window has open: which file it came from and whether it has changed since it
// was opened or saved. A change is anything the file keeps: the drawing (its revision counts
// every change through the object model) and the host's data of the diagram (categories,
// write-backs, document facts).
class DiagramDocument {
public:
    explicit DiagramDocument(sim::SimHost& host);

    // Empty for a diagram that has never been saved.
    const QString& Path() const noexcept { return path_; }
    // The file's name, or "Untitled".
    QString Title() const;
    QString Folder() const;
    bool IsModified() const;

    // An empty, linked diagram.
    void NewEmpty();
    // The diagram BuildExampleDiagram makes.
    void NewExample();
    // Raises ComError naming the file and the place when it cannot be read; the diagram open
    // before stays open then.
    void Open(const QString& path);
    // Raises ComError when the file cannot be written; the document keeps its path then.
    void SaveAs(const QString& path);
    // Opens a copy autosaved from `original` (empty for a diagram never saved) as that file
    // with unsaved changes: saving writes the original. Raises as Open does.
    void Recover(const QString& copy, const QString& original);

    // What saving would write, reduced to what tells a change: equal marks, no change between.
    struct State {
        const void* drawing = nullptr;
        std::uint64_t revision = 0;
        std::int32_t updates = 0;
        qsizetype modifyRequests = 0;
        QString filteredCategories;
        QString categories;

        friend bool operator==(const State&, const State&) = default;
    };

    State Current() const;

private:
    // The diagram as it is now is the one in its file.
    void MarkSaved();
    // Runs a load that leaves a new drawing active, then closes the one open before.
    void Replace(const std::function<void()>& load);

    sim::SimHost& host_;
    QString path_;
    State saved_;
};

} // namespace ct380::pfd
