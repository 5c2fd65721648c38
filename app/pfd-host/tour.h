// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QString>

#include <functional>

class QLocale;
class QWidget;

namespace ct380::pfd {

// The tour: the window, offscreen, opens the diagram (the example when no file is given),
// pictures itself and its canvas (canvas.png), then starts every command on each
// representative selection of the diagram and pictures each dialog and popup they show. The
// pictures and index.md, which lists them with the selection and the command, go into
// `folder`. Needs the QApplication; gives the exit code: 0 once the index is written.
// The language the tour's windows speak and the numbers they write: the library's, the
// program's and Qt's own translations for the locale, which becomes the default locale.
void UseTourLocale(const QLocale& locale);

// `inspect` sees each dialog and popup just before it is pictured.
struct TourOptions {
    std::function<void(QWidget& window, const QString& what)> inspect;
};
int RunTour(const QString& folder, const QString& file, const TourOptions& options = {});

} // namespace ct380::pfd
