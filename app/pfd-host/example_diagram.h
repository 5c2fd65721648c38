// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

namespace ct380::sim {
class SimHost;
}

namespace ct380::pfd {

// Builds a small linked process flow diagram on the engine's active drawing, without any file:
// equipment, a pipe with a gap to heal, an instrument and its signal line, a label, a hold
// cloud, a sheet connector, text boxes, a note in a hidden category, and one annotation of
// every primitive kind. File > New Example opens it; tests draw it.
void BuildExampleDiagram(sim::SimHost& host);

} // namespace ct380::pfd
