// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "resources/translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <memory>

// Outside any namespace, as the resource's registration function is.
static void RegisterTranslationResources()
{
    Q_INIT_RESOURCE(ct380_translations);
}

namespace ct380 {
namespace {

std::unique_ptr<QTranslator>& Installed()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

} // namespace

bool InstallLibraryTranslation(const QLocale& locale)
{
    RegisterTranslationResources();
    auto& installed = Installed();
    // The old translator leaves the application before it is destroyed, and before the new load,
    // so a failed load leaves none of ours installed.
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, QStringLiteral("ct380"), QStringLiteral("_"),
                          QStringLiteral(":/ct380/i18n")))
        return false;
    // The application does not take ownership; the static slot keeps the translator alive, and
    // moving the pointer there leaves its address unchanged.
    QCoreApplication::installTranslator(translator.get());
    installed = std::move(translator);
    return true;
}

void InstallDefaultLibraryTranslation()
{
    static bool done = false;
    if (done || !QCoreApplication::instance())
        return;
    // Set before the attempt, so a missing translation is not looked for again. A call made before
    // the application exists leaves it unset.
    done = true;
    InstallLibraryTranslation(QLocale());
}

} // namespace ct380
