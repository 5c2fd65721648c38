// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <CT380DUDeveviduze/host/ostra_application.h>

#include <memory>
#include <vector>

namespace ct380::sim {

class SimDrawingObject;

// An engine object set. Set up in object_set_mode::Highlight its members are shown highlighted
// while it lives; set up with keep False it lets go of members deleted from their sheet.
class SimObjectSet final : public ObjectSet {
public:
    std::int32_t Count() const override;
    Ref<DrawingObject> Item(std::int32_t index) const override;
    // A mode outside object_set_mode raises error 5.
    void Setup(std::int32_t mode, bool keep) override;
    // An object that is not of this engine raises error 13; one already in the set is not added
    // again.
    void Add(const Ref<DrawingObject>& object) override;

    std::int32_t Mode() const noexcept { return mode_; }
    bool Keeps() const noexcept { return keep_; }
    bool IsSetUp() const noexcept { return setUp_; }
    const std::vector<std::shared_ptr<SimDrawingObject>>& Members() const noexcept
    {
        return members_;
    }
    // The engine tells the set that an object left its sheet.
    void ObjectDeleted(const SimDrawingObject& object);

private:
    std::int32_t mode_ = object_set_mode::Plain;
    bool keep_ = false;
    bool setUp_ = false;
    std::vector<std::shared_ptr<SimDrawingObject>> members_;
};

} // namespace ct380::sim
