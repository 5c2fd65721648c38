// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause
#include "pfd-host/app_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

// Outside any namespace, as the resource's registration function is.
static void RegisterTranslationResources()
{
    Q_INIT_RESOURCE(pfd_host_translations);
}

namespace ct380::pfd {
namespace {

// The texts are filed under their class's bare name, as lupdate reads it; a class with its own
// meta-object asks by its full name, which leads with the namespaces.
class HostTranslator final : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override
    {
        constexpr QLatin1StringView ownNamespace("ct380::pfd::");
        const char* bare = context && QLatin1StringView(context).startsWith(ownNamespace)
                               ? context + ownNamespace.size()
                               : context;
        return QTranslator::translate(bare, sourceText, disambiguation, n);
    }
};

struct Installed {
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
};

Installed& Current()
{
    static Installed installed;
    return installed;
}

void Replace(std::unique_ptr<QTranslator>& slot, std::unique_ptr<QTranslator> translator,
             bool loaded)
{
    if (slot)
        QCoreApplication::removeTranslator(slot.get());
    slot.reset();
    if (!loaded)
        return;
    QCoreApplication::installTranslator(translator.get());
    slot = std::move(translator);
}

} // namespace

void InstallTranslations(const QLocale& locale)
{
    RegisterTranslationResources();
    Installed& installed = Current();
    auto qt = std::make_unique<QTranslator>();
    const bool qtLoaded = qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                                   QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    Replace(installed.qt, std::move(qt), qtLoaded);
    auto program = std::make_unique<HostTranslator>();
    const bool programLoaded = program->load(locale, QStringLiteral("pfd-host"),
                                             QStringLiteral("_"), QStringLiteral(":/ct380/i18n"));
    Replace(installed.program, std::move(program), programLoaded);
}

} // namespace ct380::pfd
