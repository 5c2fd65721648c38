// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/engine/sim_window.h"

#include "sim/engine/engine_errors.h"
#include "sim/fault_injection.h"

#include <cmath>

namespace ct380::sim {
namespace {

// Keeps a window's state, size and current view, with a bounded stack of earlier views. Host calls
// go through the fault injector and the checks, while SetGeometry, Invalidate and the view methods
// skip the injector. Changing the view does not repaint; that takes a separate Invalidate or
// Repaint.
constexpr double DefaultWidth = 1024.0;
constexpr double DefaultHeight = 768.0;
// About one pixel a millimetre at the start.
constexpr double DefaultPixelsPerMetre = 1000.0;
// Views kept for "previous".
constexpr std::size_t PreviousViewLimit = 32;

void RequireSize(double size)
{
    // NaN compares false with zero, so the finite test is what refuses it. Zero is accepted.
    if (!std::isfinite(size) || size < 0.0)
        RaiseInvalidValue(QStringLiteral("a window size cannot be negative"));
}

} // namespace

SimWindow::SimWindow(std::int32_t type)
    : type_(type), state_(window_state::Normal), width_(DefaultWidth),
      height_(DefaultHeight), view_{{}, DefaultPixelsPerMetre}
{}

std::int32_t SimWindow::Type() const
{
    FaultInjector::Touch("Window.Type");
    return type_;
}

std::int32_t SimWindow::WindowState() const
{
    FaultInjector::Touch("Window.WindowState");
    return state_;
}

void SimWindow::SetWindowState(std::int32_t state)
{
    FaultInjector::Touch("Window.WindowState");
    if (state != window_state::Normal && state != window_state::Minimized &&
        state != window_state::Maximized)
        RaiseInvalidValue(QStringLiteral("window state %1").arg(state));
    state_ = state;
}

double SimWindow::Width() const
{
    FaultInjector::Touch("Window.Width");
    return width_;
}

void SimWindow::SetWidth(double width)
{
    FaultInjector::Touch("Window.Width");
    RequireSize(width);
    width_ = width;
}

double SimWindow::Height() const
{
    FaultInjector::Touch("Window.Height");
    return height_;
}

void SimWindow::SetHeight(double height)
{
    FaultInjector::Touch("Window.Height");
    RequireSize(height);
    height_ = height;
}

void SimWindow::Repaint()
{
    FaultInjector::Touch("Window.Repaint");
    // Shares the counter and listener with direct Invalidate calls, so RepaintCount covers both.
    Invalidate();
}

void SimWindow::Invalidate()
{
    // Counted before the listener runs, so a listener reading RepaintCount sees this repaint
    // included.
    ++repaints_;
    if (listener_)
        listener_();
}

// Stores the values unchecked, so the caller must pass a valid state and sizes.
void SimWindow::SetGeometry(std::int32_t state, double width, double height)
{
    state_ = state;
    width_ = width;
    height_ = height;
}

void SimWindow::ShowView(const ViewState& view)
{
    // Showing the same view again adds no history entry, so going back always changes the view.
    if (view == view_)
        return;
    previous_.push_back(view_);
    // The 33rd entry pushes out the oldest, leaving 32.
    if (previous_.size() > PreviousViewLimit)
        previous_.erase(previous_.begin());
    view_ = view;
}

// The view being left is not kept. After A, B, C, calls give B, then A, then false.
bool SimWindow::ShowPreviousView()
{
    if (previous_.empty())
        return false;
    view_ = previous_.back();
    previous_.pop_back();
    return true;
}

} // namespace ct380::sim
