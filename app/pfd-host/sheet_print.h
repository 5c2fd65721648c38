// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

class QPrinter;

namespace ct380::sim {
class SimHost;
}

namespace ct380::pfd {

class PictureCache;

// Turns the page to the sheet's orientation, before the print dialog shows the printer.
void SetPageOrientationForSheet(QPrinter& printer, sim::SimHost& host);
// Prints the active sheet on one page, as large as fits within the page's margins. Raises
// ComError when the printer cannot be started.
void PrintSheet(QPrinter& printer, sim::SimHost& host, PictureCache& pictures);

} // namespace ct380::pfd
