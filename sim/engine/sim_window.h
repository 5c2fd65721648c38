// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "sim/engine/geometry.h"
#include <CT380DUDeveviduze/host/window.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace ct380::sim {

// What part of the sheet a drawing window shows: the world point at the window's centre and the
// scale in pixels per metre.
struct ViewState {
    geometry::Point2 centre;
    double pixelsPerMetre = 0.0;

    friend bool operator==(const ViewState&, const ViewState&) = default;
};

// The interactive mode a view command leaves the window in, waiting for the user's input.
enum class ViewMode { Select, ZoomArea, Pan };

// A window of the engine. A drawing window shows its drawing; a repaint counts and is reported
// to the listener (the demo host's canvas).
class SimWindow final : public Window {
public:
    explicit SimWindow(std::int32_t type);

    std::int32_t Type() const override;
    std::int32_t WindowState() const override;
    // A state other than window_state raises error 380.
    void SetWindowState(std::int32_t state) override;
    double Width() const override;
    void SetWidth(double width) override;
    double Height() const override;
    void SetHeight(double height) override;
    void Repaint() override;

    std::int32_t TypeCode() const noexcept { return type_; }
    std::int32_t State() const noexcept { return state_; }
    double PixelWidth() const noexcept { return width_; }
    double PixelHeight() const noexcept { return height_; }
    void SetGeometry(std::int32_t state, double width, double height);
    std::int64_t RepaintCount() const noexcept { return repaints_; }
    // Repaints without counting a call: the engine's own view changes.
    void Invalidate();
    void SetRepaintListener(std::function<void()> listener) { listener_ = std::move(listener); }

    const ViewState& View() const noexcept { return view_; }
    // Shows another part of the sheet; the previous view is kept for ShowPreviousView.
    void ShowView(const ViewState& view);
    // False when there is no previous view.
    bool ShowPreviousView();
    ViewMode Mode() const noexcept { return mode_; }
    void SetMode(ViewMode mode) noexcept { mode_ = mode; }

private:
    std::int32_t type_;
    std::int32_t state_;
    double width_;
    double height_;
    std::int64_t repaints_ = 0;
    std::function<void()> listener_;
    ViewState view_;
    std::vector<ViewState> previous_;
    ViewMode mode_ = ViewMode::Select;
};

} // namespace ct380::sim
