// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace ct380::sim {

class SimProxy;

// The write-backs of a document, one step per BeginUpdate ... EndUpdate. A step remembers what
// the database held for each object before the step wrote it, so Undo can put it back.
class SimUpdateHistory {
public:
    // The steps kept; the oldest goes beyond them.
    static constexpr std::size_t StepLimit = 50;

    void Begin();
    // Remembers the object's state before its first write within the open step.
    void Record(const std::shared_ptr<SimProxy>& proxy);
    // Closes the step; a step that wrote nothing leaves no undo.
    void End();

    bool IsOpen() const { return depth_ > 0; }
    bool CanUndo() const { return !steps_.empty(); }
    std::int32_t Depth() const { return static_cast<std::int32_t>(steps_.size()); }
    // Puts back the objects of the last step; false when there is none.
    bool Undo();

private:
    struct Entry {
        std::shared_ptr<SimProxy> proxy;
        QString category;
    };
    using Step = std::vector<Entry>;

    std::vector<Step> steps_;
    Step open_;
    std::int32_t depth_ = 0;
};

} // namespace ct380::sim
