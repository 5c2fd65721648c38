// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "pfd-host/app_identity.h"
#include "pfd-host/app_translations.h"
#include "pfd-host/batch_export.h"
#include "pfd-host/main_window.h"
#include "pfd-host/sheet_export.h"
#include "sim/sim_host.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLocale>
#include <QTimer>

#include <string_view>

namespace {

// Whether the command line asks for something done without a window: then no display is
// needed, so none is looked for.
bool RunsWithoutWindow(int argc, char** argv)
{
    // Reads the raw arguments, because the answer is needed before there is a QApplication for the
    // parser to work with. Index 0 is the program's own name.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--export" || arg.starts_with("--export=") || arg == "-h" || arg == "--help" ||
            arg == "--help-all" || arg == "-v" || arg == "--version")
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so the variable must be set
    // before that. A platform the user has already chosen is kept.
    if (RunsWithoutWindow(argc, argv) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ct380::pfd::IdentifyApplication();
    // Comes before the parser is filled, since its descriptions are translated at the moment they
    // are added.
    ct380::pfd::InstallTranslations(QLocale());

    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "main", "A diagram editor over the sim host that starts the library's commands."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption exportOption(
        QStringLiteral("export"),
        QCoreApplication::translate(
            "main", "Writes the diagram's active sheet to OUT (.png, .svg or .pdf) and quits, "
                    "without a window or a display."),
        QStringLiteral("OUT"));
    const QCommandLineOption resolutionOption(
        QStringLiteral("resolution"),
        QCoreApplication::translate("main", "The resolution of an exported PNG (default %1).")
            .arg(ct380::pfd::DefaultExportDotsPerInch),
        QStringLiteral("DPI"));
    parser.addOption(exportOption);
    parser.addOption(resolutionOption);
    parser.addPositionalArgument(
        QStringLiteral("file"),
        QCoreApplication::translate("main", "The diagram file to open (*.pfd.json)."));
    // Prints the help or version text, or the message for an unknown option, and ends the program
    // itself; the code below runs only for a valid command line.
    parser.process(app);
    const QStringList files = parser.positionalArguments();
    // Only the first file is used; further ones are ignored.
    const QString file = files.isEmpty() ? QString() : files.front();

    // Returns before a host or window of this function exists, with the export's result as exit
    // code.
    if (parser.isSet(exportOption))
        return ct380::pfd::RunBatchExport(file, parser.value(exportOption),
                                          parser.value(resolutionOption));

    // Declared before the window so that it is destroyed after it: the window's destructor still
    // calls the host.
    ct380::sim::SimHost host;
    ct380::pfd::MainWindow window(host);
    window.show();
    if (file.isEmpty())
        window.NewExample();
    else
        window.OpenFile(file);
    // Once the window shows, what a session that did not close left behind is offered.
    QTimer::singleShot(0, &window, [&window] { window.OfferRecovery(); });
    return app.exec();
}
