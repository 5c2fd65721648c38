// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <CT380DUDeveviduze/host/sheet.h>

#include <memory>

namespace ct380::sim {

class SimDrawing;

// A sheet's size. A standard code sets the size's width and height; any other code keeps the
// current ones (the code reads back as written, so a sheet may carry a code the engine does not
// know). Writing a width or height makes the size custom.
class SimSheetSetup final : public SheetSetup {
public:
    SimSheetSetup();

    std::int32_t SheetSize() const override;
    void SetSheetSize(std::int32_t code) override;
    double SheetWidth() const override;
    // A width or height that is not above zero raises error 380.
    void SetSheetWidth(double width) override;
    double SheetHeight() const override;
    void SetSheetHeight(double height) override;

    std::int32_t SizeCode() const noexcept { return code_; }
    double Width() const noexcept { return width_; }
    double Height() const noexcept { return height_; }
    // Sets all three as given, without the standard sizes' dimensions.
    void Assign(std::int32_t code, double width, double height);
    // Sets the code, with a standard size's dimensions.
    void AssignCode(std::int32_t code);
    void SetDrawing(std::weak_ptr<SimDrawing> drawing) { drawing_ = std::move(drawing); }

private:
    std::int32_t code_;
    double width_;
    double height_;
    std::weak_ptr<SimDrawing> drawing_;
};

} // namespace ct380::sim
