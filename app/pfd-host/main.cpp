// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "pfd-host/app_identity.h"
#include "pfd-host/main_window.h"
#include "sim/sim_host.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ct380::pfd::IdentifyApplication();

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("A diagram editor over the sim host that starts the library's commands."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("The diagram file to open (*.pfd.json)."));
    parser.process(app);
    const QStringList files = parser.positionalArguments();
    const QString file = files.isEmpty() ? QString() : files.front();

    ct380::sim::SimHost host;
    ct380::pfd::MainWindow window(host);
    window.show();
    if (file.isEmpty())
        window.NewExample();
    else
        window.OpenFile(file);
    return app.exec();
}
