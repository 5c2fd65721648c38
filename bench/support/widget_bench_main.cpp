// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "widget_bench_main.h"

#include "bench_verdict.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace ct380::bench {

// Runs a widget benchmark program from platform choice to exit code.
int RunWidgetBenchmarks(int argc, char** argv, const char* what, double limit)
{
    // Must come before the QApplication, which reads the variable when it is constructed. A
    // variable that is set but empty counts as a choice and is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const int verdict = RunAndJudge(what, limit);
    benchmark::Shutdown();
    return verdict;
}

} // namespace ct380::bench
