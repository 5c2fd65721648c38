// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

namespace ct380::pfd {

class MainWindow;
class TourRecorder;
class TourUiServices;

// Tools > Watermark twice: the test form adds the sample watermark to the active sheet, then
// hides it; the form and the canvas after each are pictured.
void TourWatermark(TourRecorder& recorder, TourUiServices& ui, MainWindow& window);

} // namespace ct380::pfd
