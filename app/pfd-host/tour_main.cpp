// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "pfd-host/app_identity.h"
#include "pfd-host/tour.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLocale>

// Sets up a Qt application that needs no display, reads the command line and returns RunTour's
// exit code. The platform and the dialog attribute are set before the QApplication is built, and
// the locale before the tour builds its windows. The parser itself ends the program for help,
// version and unknown options.
int main(int argc, char** argv)
{
    // The tour needs no display; the platform has to be chosen before the application starts.
    // A configuration of the offscreen platform (its screens) is kept.
    if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("offscreen")))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt then draws file and similar dialogs as its own widgets, which can be grabbed as pictures.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    QApplication app(argc, argv);
    ct380::pfd::IdentifyApplication();

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Without a display: start every command of the demo host on the diagram "
                       "and write a picture of each dialog and popup, with index.md, into "
                       "<folder>."));
    const QCommandLineOption locale(
        QStringLiteral("locale"),
        QStringLiteral("The language and number format of the windows, such as de_DE; the "
                       "environment's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) when not given."),
        QStringLiteral("name"));
    parser.addOption(locale);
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
    // showHelp prints the usage and exits with code 1, so front() below never meets an empty list.
    if (arguments.isEmpty() || arguments.size() > 2)
        parser.showHelp(1);
    ct380::pfd::UseTourLocale(parser.isSet(locale) ? QLocale(parser.value(locale)) : QLocale());
    // value(1) is an empty string when only the folder was given, and RunTour takes that as the
    // built-in example.
    return ct380::pfd::RunTour(arguments.front(), arguments.value(1));
}
