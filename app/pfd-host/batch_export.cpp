// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause
#include "pfd-host/batch_export.h"

#include "pfd-host/diagram_document.h"
#include "pfd-host/picture_cache.h"
#include "pfd-host/sheet_export.h"
#include "sim/sim_host.h"
#include <CT380DUDeveviduze/host/com_error.h>

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

namespace ct380::pfd {
namespace {

// Exports a diagram without a window, sending problems to standard error. RunBatchExport checks
// its arguments before it builds a host, then opens the document, points the picture cache at its
// folder and exports the sheet. Reported errors arrive through the listener and thrown ones
// through the catch.
void Complain(const QString& line)
{
    QTextStream(stderr) << QCoreApplication::applicationName() << ": " << line << Qt::endl;
}

} // namespace

int RunBatchExport(const QString& diagramFile, const QString& out, const QString& resolution)
{
    if (diagramFile.isEmpty()) {
        Complain(QCoreApplication::translate("BatchExport", "No diagram file to export given."));
        return 1;
    }
    int dotsPerInch = DefaultExportDotsPerInch;
    if (!resolution.isEmpty()) {
        bool number = false;
        // toInt clears the flag for text such as "300dpi" and for numbers too large for an int;
        // "0" parses but fails the second test.
        dotsPerInch = resolution.toInt(&number);
        if (!number || dotsPerInch <= 0) {
            Complain(QCoreApplication::translate(
                         "BatchExport",
                         "The resolution \"%1\" is not a positive whole number of dots per inch.")
                         .arg(resolution));
            return 1;
        }
    }
    sim::SimHost host;
    host.Reporter().SetLogging(false);
    host.Reporter().SetListener([](const sim::ErrorReport& report) { Complain(report.ToLine()); });
    try {
        // Declared inside the try, the document and the cache are destroyed before the host they
        // work with.
        DiagramDocument document(host);
        document.Open(diagramFile);
        PictureCache pictures;
        pictures.SetBaseFolder(document.Folder());
        ExportSheet(host, pictures, out, dotsPerInch);
    } catch (const std::exception& error) {
        Complain(ToComError(error).Description());
        host.Reporter().SetListener({});
        return 1;
    }
    host.Reporter().SetListener({});
    return 0;
}

} // namespace ct380::pfd
