// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "pfd-host/app_identity.h"
#include "pfd-host/tour.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char** argv)
{
    // The tour needs no display; the platform has to be chosen before the application starts.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    QApplication app(argc, argv);
    ct380::pfd::IdentifyApplication();

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Without a display: start every command of the demo host on the diagram "
                       "and write a picture of each dialog and popup, with index.md, into "
                       "<folder>."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("folder"),
                                 QStringLiteral("Where the pictures and index.md go."));
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("The diagram file to open (*.pfd.json); the "
                                                "example diagram when none is given."),
                                 QStringLiteral("[file]"));
    parser.process(app);
    const QStringList arguments = parser.positionalArguments();
    if (arguments.isEmpty() || arguments.size() > 2)
        parser.showHelp(1);
    return ct380::pfd::RunTour(arguments.front(), arguments.value(1));
}
