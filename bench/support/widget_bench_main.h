// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

namespace ct380::bench {

// The whole main() of a benchmark that shows widgets: a QApplication on the offscreen platform
// unless the caller chose one, then RunAndJudge(what, limit) between benchmark::Initialize and
// Shutdown. Returns the exit code.
int RunWidgetBenchmarks(int argc, char** argv, const char* what, double limit);

} // namespace ct380::bench
