// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause
#include "resources/string_ids.h"
#include "resources/string_table.h"
#include "resources/translations.h"
#include <CT380DUDeveviduze/host/error_numbers.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace ct380::testing {
namespace {

struct Message {
    QString context;
    QString source;
    QStringList translations; // one per plural form
    bool finished = true;
};

std::vector<Message> ReadMessages(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    std::vector<Message> messages;
    QString context;
    bool plural = false;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            messages.push_back({context, {}, {}});
            plural = xml.attributes().value(QStringLiteral("numerus")) == u"yes";
        } else if (xml.name() == u"source" && !messages.empty()) {
            messages.back().source = xml.readElementText();
        } else if (xml.name() == u"translation" && !messages.empty()) {
            messages.back().finished = xml.attributes().value(QStringLiteral("type")).isEmpty();
            // Plural forms come as numerusform elements inside, read one by one.
            if (!plural)
                messages.back().translations << xml.readElementText();
        } else if (xml.name() == u"numerusform" && !messages.empty()) {
            messages.back().translations << xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

QStringList Arguments(const QString& text)
{
    static const QRegularExpression argument(QStringLiteral("%(\\d+|n)"));
    QStringList found;
    for (const auto& match : argument.globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

bool HasAccessKey(QString text)
{
    static const QRegularExpression key(QStringLiteral("&[^&\\s]"));
    return text.remove(QStringLiteral("&&")).contains(key);
}

// The translation as it is, merged with every text the sources mark now: a text marked since
// the last update comes out unfinished.
QStringList TranslationProblems(const QString& sources, const QString& ts)
{
    QTemporaryDir folder;
    const QString merged = folder.filePath(QStringLiteral("merged.ts"));
    const QDir root(QStringLiteral(CT380_SOURCE_DIR));
    EXPECT_TRUE(QFile::copy(root.filePath(ts), merged));
    QFile::setPermissions(merged, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QProcess lupdate;
    lupdate.start(QStringLiteral(CT380_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-no-obsolete"),
                   QStringLiteral("-locations"), QStringLiteral("none"), root.filePath(sources),
                   QStringLiteral("-ts"), merged});
    EXPECT_TRUE(lupdate.waitForFinished(120000));
    EXPECT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

    QStringList problems;
    for (const Message& message : ReadMessages(merged)) {
        const QString where = message.context + QStringLiteral(": \"") + message.source + '"';
        if (!message.finished || message.translations.isEmpty()) {
            problems << where + QStringLiteral(" has no translation");
            continue;
        }
        for (const QString& translation : message.translations) {
            if (translation.isEmpty())
                problems << where + QStringLiteral(" has an empty translation");
            if (HasAccessKey(message.source) && !HasAccessKey(translation))
                problems << where + QStringLiteral(" loses its access key in \"") + translation +
                                '"';
            if (Arguments(message.source) != Arguments(translation))
                problems << where + QStringLiteral(" has other arguments in \"") + translation +
                                '"';
        }
    }
    return problems;
}

TEST(Translation, EveryTextOfTheLibraryAndTheDemoHostHasAGermanTranslationWithItsKeysAndArguments)
{
    const struct {
        const char* sources;
        const char* ts;
    } translations[] = {
        {"src", "src/resources/translations/ct380_de.ts"},
        {"app/pfd-host", "app/pfd-host/translations/pfd-host_de.ts"},
    };
    for (const auto& translation : translations) {
        SCOPED_TRACE(translation.ts);
        const QStringList problems = TranslationProblems(QString::fromLatin1(translation.sources),
                                                         QString::fromLatin1(translation.ts));
        EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
    }
}

TEST(Translation, TheLibrarySpeaksGermanWhenAskedAndEnglishExactlyOtherwise)
{
    ASSERT_TRUE(InstallLibraryTranslation(QLocale(QStringLiteral("de_DE"))));
    EXPECT_EQ(LoadResString(res::PropertiesDialogCaption), QStringLiteral("Eigenschaften"));
    EXPECT_EQ(ErrorText(error_number::ControlNotFound),
              QStringLiteral("Steuerelement '%1' nicht gefunden"));
    EXPECT_FALSE(InstallLibraryTranslation(QLocale(QStringLiteral("en_GB"))));
    EXPECT_EQ(LoadResString(res::PropertiesDialogCaption), QStringLiteral("Properties"));
    EXPECT_EQ(ErrorText(error_number::ControlNotFound), QStringLiteral("Control '%1' not found"));
}

} // namespace
} // namespace ct380::testing
