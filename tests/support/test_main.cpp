// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

// One QApplication per test binary, on the offscreen platform unless the caller chose one.
int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    testing::InitGoogleTest(&argc, argv);
    // CTest lists the cases before it runs them; listing needs no application.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    // Every test process gets an empty configuration folder of its own, removed when it ends:
    // processes that CTest runs side by side never share a settings file, a run never sees
    // what an earlier one left, and no test ever reads or writes the user's own settings. A
    // test that needs another folder sets the variable itself for its own scope.
    QTemporaryDir config(QDir::tempPath() + QStringLiteral("/ct380-test-config-XXXXXX"));
    if (!config.isValid()) {
        std::fprintf(stderr, "no configuration folder for the tests: %s\n",
                     qPrintable(config.errorString()));
        return EXIT_FAILURE;
    }
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    // The state folder too (the demo host's autosaved copies), inside the same one.
    qputenv("XDG_STATE_HOME", QFile::encodeName(config.path() + QStringLiteral("/state")));
    int result = 0;
    {
        QApplication app(argc, argv);
        result = RUN_ALL_TESTS();
    }
    // fontconfig keeps its caches until told otherwise; releasing them keeps LeakSanitizer
    // quiet without suppressing anything else.
    FcFini();
    return result;
}
