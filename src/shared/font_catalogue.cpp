// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "shared/font_catalogue.h"

#include "resources/string_ids.h"
#include "resources/string_table.h"
#include "runtime/report_errors.h"
#include "shared/text_util.h"
#include <CT380DUDeveviduze/host/com_error.h>

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QSet>

#include <fontconfig/fontconfig.h>

#include <memory>

namespace ct380 {
namespace {

// Which font formats count as TrueType, by the outlines their glyphs are drawn from, as
// fontconfig reports them (FC_FONTFORMAT, FreeType's name for the font file's format):
// - "TrueType": TrueType outlines, in .ttf, .ttc and OpenType files with a glyf table. Yes.
// - "Type 1" and "CID Type 1": PostScript outlines. No.
// - "CFF": OpenType fonts with PostScript (CFF) outlines. No: they carry the same cubic
//   outlines as Type 1, only in an OpenType file, and what counts here is the outlines, not
//   the file they come in.
// - Bitmap formats ("PCF", "BDF", "Windows FNT") have no outlines at all. No.
constexpr const char* kTrueTypeFormat = "TrueType";

struct Family {
    // The files of the family's TrueType faces.
    QStringList trueTypeFiles;
    // Some face of the family has other outlines (or none).
    bool otherFormats = false;
};

struct Catalogue {
    bool available = false;
    QStringList names;
    // By case-folded family name.
    QHash<QString, Family> families;
};

struct FcDeleter {
    void operator()(FcPattern* pattern) const noexcept { FcPatternDestroy(pattern); }
    void operator()(FcObjectSet* objects) const noexcept { FcObjectSetDestroy(objects); }
    void operator()(FcFontSet* fonts) const noexcept { FcFontSetDestroy(fonts); }
};
template <class T> using FcOwned = std::unique_ptr<T, FcDeleter>;

bool HasTrueTypeOutlines(FcPattern* font)
{
    FcChar8* format = nullptr;
    return FcPatternGetString(font, FC_FONTFORMAT, 0, &format) == FcResultMatch &&
           qstrcmp(reinterpret_cast<const char*>(format), kTrueTypeFormat) == 0;
}

Catalogue ReadCatalogue()
{
    Catalogue catalogue;
    const FcOwned<FcPattern> all(FcPatternCreate());
    const FcOwned<FcObjectSet> objects(
        FcObjectSetBuild(FC_FAMILY, FC_FONTFORMAT, FC_FILE, nullptr));
    if (!all || !objects)
        return catalogue;
    // A null configuration is the current one, loaded on first use.
    const FcOwned<FcFontSet> fonts(FcFontList(nullptr, all.get(), objects.get()));
    if (!fonts)
        return catalogue;
    catalogue.available = true;
    for (int i = 0; i < fonts->nfont; ++i) {
        FcPattern* font = fonts->fonts[i];
        const bool trueType = HasTrueTypeOutlines(font);
        FcChar8* file = nullptr;
        const QString path = FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch
                                 ? QString::fromUtf8(reinterpret_cast<const char*>(file))
                                 : QString();
        FcChar8* family = nullptr;
        // A font may belong to several families ("DejaVu Sans" and "DejaVu Sans Condensed");
        // each is a face name of its own.
        for (int n = 0; FcPatternGetString(font, FC_FAMILY, n, &family) == FcResultMatch; ++n) {
            const QString name = QString::fromUtf8(reinterpret_cast<const char*>(family));
            const QString folded = name.toCaseFolded();
            if (!catalogue.families.contains(folded))
                catalogue.names.push_back(name);
            Family& known = catalogue.families[folded];
            if (trueType && !path.isEmpty())
                known.trueTypeFiles.push_back(path);
            else
                known.otherFormats = true;
        }
    }
    catalogue.names.sort(Qt::CaseInsensitive);
    return catalogue;
}

const Catalogue& TheCatalogue()
{
    static const Catalogue catalogue = ReadCatalogue();
    return catalogue;
}

} // namespace

const QStringList& ScreenFontNames()
{
    return TheCatalogue().names;
}

bool IsTrueTypeFont(const QString& faceName) noexcept
{
    bool trueType = false;
    ReportErrorsPrefixed(QStringLiteral("IsTrueTypeFont"), [&] {
        // The engine keeps a text's face name in a fixed field; a name that does not fit
        // cannot be used, and building the record refuses it.
        MakeLogFont(faceName);
        const Catalogue& catalogue = TheCatalogue();
        if (!catalogue.available) {
            throw ComError(error_number::ApplicationDefined,
                           LoadResString(res::FontListUnavailable));
        }
        trueType = !catalogue.families.value(faceName.toCaseFolded()).trueTypeFiles.isEmpty();
    });
    return trueType;
}

void UseTrueTypeFaces(const QString& faceName) noexcept
{
    ReportErrorsPrefixed(QStringLiteral("UseTrueTypeFaces"), [&] {
        // Application fonts need the GUI; without it nothing draws text either.
        if (!qGuiApp)
            return;
        const QString folded = faceName.toCaseFolded();
        const Family family = TheCatalogue().families.value(folded);
        static QSet<QString> added;
        if (!family.otherFormats || family.trueTypeFiles.isEmpty() || added.contains(folded))
            return;
        added.insert(folded);
        // Qt draws a family with the face it was given last for each style: the system's fonts
        // are loaded first, so the files added after them are the ones drawn.
        QFontDatabase::families();
        for (const QString& file : family.trueTypeFiles)
            QFontDatabase::addApplicationFont(file);
    });
}

} // namespace ct380
