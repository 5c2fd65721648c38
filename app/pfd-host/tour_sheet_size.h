// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

namespace ct380::pfd {

class MainWindow;
class TourRecorder;
class TourUiServices;

// The watermark shown again, then Document Properties gives the sheet another size: the
// canvas is pictured before and after, with the watermark centred on the new sheet.
void TourSheetSize(TourRecorder& recorder, TourUiServices& ui, MainWindow& window);

} // namespace ct380::pfd
