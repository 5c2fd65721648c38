// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/files/diagram_file.h"

#include "sim/engine/json_state.h"
#include "sim/fault_injection.h"
#include "sim/files/atomic_save.h"
#include "sim/files/diagram_file_errors.h"
#include "sim/files/diagram_folder.h"
#include "sim/files/drawing_codec.h"
#include "sim/files/host_data_codec.h"
#include "sim/files/json_entry.h"
#include "sim/files/json_text.h"
#include "sim/files/picture_drives.h"
#include "sim/sim_host.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ct380::sim {
namespace {

// Moves a diagram between its JSON file and the host. Loading reads and parses the whole text,
// decodes it into a LoadedDiagram that the host does not see yet, and only then lets Commit swap
// it in; errors met before that are raised again with the file and the place. Saving goes the
// other way: WriteDocument encodes the active drawing and its data and feeds the text to
// SaveAtomically. Commit also installs the opener through which OpenFolderDiagram comes back to
// LoadDiagramFile for a neighbouring diagram.
constexpr const char* FormatName = "ct380-pfd-diagram";
constexpr std::int32_t FormatVersion = 1;
// The JSON pointer of the whole document.
constexpr QLatin1String DocumentPlace("/");

QString Shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

[[noreturn]] void RaiseMalformed(const QString& path, const QString& place, const QString& what)
{
    RaiseFileError(error_number::InvalidFileFormat,
                   QStringLiteral("The diagram file \"%1\" is malformed at %2: %3")
                       .arg(Shown(path), place, what));
}

QByteArray ReadWholeFile(const QString& path)
{
    QFile file(path);
    // Checked before opening, so that a missing file raises FileNotFound and not the access error
    // below. A folder of that name counts as missing too.
    if (!QFileInfo(path).isFile())
        RaiseFileError(error_number::FileNotFound,
                       QStringLiteral("The diagram file \"%1\" does not exist.").arg(Shown(path)));
    if (!file.open(QIODevice::ReadOnly))
        RaiseFileError(error_number::PathFileAccess,
                       QStringLiteral("The diagram file \"%1\" cannot be read: %2")
                           .arg(Shown(path), file.errorString()));
    QByteArray text = file.readAll();
    // readAll returns whatever it got and reports no failure itself. Without this check a file
    // read halfway would be reported as malformed.
    if (file.error() != QFileDevice::NoError)
        RaiseFileError(error_number::PathFileAccess,
                       QStringLiteral("The diagram file \"%1\" cannot be read: %2")
                           .arg(Shown(path), file.errorString()));
    return text;
}

nlohmann::json ParseDocument(const QByteArray& text, const QString& path)
{
    try {
        return ParseJsonText(text);
    } catch (const JsonSyntaxError& e) {
        const QString place = QStringLiteral("line %1, column %2").arg(e.Line()).arg(e.Column());
        if (e.AtEnd())
            RaiseMalformed(
                path, place,
                QStringLiteral("the file ends before the diagram does (%1)").arg(e.What()));
        RaiseMalformed(path, place, e.What());
    } catch (const JsonDuplicateMember& e) {
        const std::string& pointer = e.Pointer();
        // The JSON pointer of the root is an empty string, which would leave a gap in the message,
        // so the root is shown as "/".
        RaiseMalformed(path, pointer.empty() ? DocumentPlace : QString::fromStdString(pointer),
                       QStringLiteral("the member \"%1\" is given twice")
                           .arg(QString::fromStdString(e.Member())));
    }
}

void CheckFormat(const JsonEntry& root)
{
    // The format is checked before the version, so a JSON file of another kind is reported as no
    // diagram and not as a wrong version.
    const JsonEntry format = root.Member("format");
    if (format.Text() != QLatin1String(FormatName))
        format.Fail(QStringLiteral("this is no diagram file (the format is \"%1\", not \"%2\")")
                        .arg(format.Text(), QLatin1String(FormatName)));
    const JsonEntry version = root.Member("version");
    const std::int32_t number = version.Int32();
    // With FormatVersion at 1 only version 1 passes; 0 and 2 both fail at the version entry.
    if (number < 1 || number > FormatVersion)
        version.Fail(QStringLiteral("this host reads versions 1 to %1 of the format, not %2")
                         .arg(FormatVersion)
                         .arg(number));
}

// Everything a file holds, built apart from the host, so a bad file changes nothing.
struct LoadedDiagram {
    std::map<QChar, QString> drives;
    std::shared_ptr<SimDrawing> drawing;
    HostData data;
};

LoadedDiagram Decode(const nlohmann::json& document, const QDir& folder)
{
    const JsonEntry root(document);
    CheckFormat(root);
    LoadedDiagram loaded;
    if (const auto drives = root.OptionalMember("pictureDrives"))
        loaded.drives = DecodePictureDrives(*drives, folder);
    // The drawing has to be decoded first, because the host data is decoded against it.
    loaded.drawing = DecodeDrawing(root.Member("drawing"));
    loaded.data =
        DecodeHostData(root.Member("diagram"), root.OptionalMember("cases"), *loaded.drawing);
    return loaded;
}

// The empty drawing an engine starts with, which nobody has drawn on yet.
bool IsUntouched(const SimDatabase& database, const SimDrawing& drawing)
{
    if (database.DiagramOf(drawing) || drawing.Revision() != 0 || drawing.Sheets().size() != 1)
        return false;
    // The test above has made sure there is exactly one sheet, so front() has something to return.
    return drawing.Sheets().front()->Objects().Items().empty();
}

void CloseDrawingOf(SimHost& host, const std::shared_ptr<SimDiagram>& diagram)
{
    // Fetched before the diagram leaves the database, so the drawing to close is still known
    // afterwards. If it is null or no SimDrawing, the cast gives null and nothing is closed.
    const Ref<Drawing> drawing = diagram->Drawing();
    host.Database().RemoveDiagram(diagram);
    if (const auto* shown = dynamic_cast<const SimDrawing*>(drawing.get()))
        host.Engine().CloseDrawing(*shown);
}

// Nothing here raises: every check was made while decoding.
void Commit(SimHost& host, LoadedDiagram loaded, const QString& folder)
{
    SimOstraApplication& engine = host.Engine();
    SimDatabase& database = host.Database();
    // These three answers are taken before anything changes. Once the new drawing is active and
    // its diagram added, the engine and the identifier would lead to the new ones instead of those
    // to be replaced.
    const std::shared_ptr<SimDrawing> previous = engine.ActiveDrawingPtr();
    const bool replacesPrevious = IsUntouched(database, *previous);
    const auto replaced = database.DiagramById(loaded.data.details.identifier);

    // Opened before the old drawings are closed, so the engine is not left without a drawing in
    // between. The two closes below cannot meet on one drawing: IsUntouched refuses a drawing that
    // has a diagram, and a replaced drawing has one.
    engine.OpenDrawing(loaded.drawing);
    if (replaced)
        CloseDrawingOf(host, replaced);
    if (replacesPrevious)
        engine.CloseDrawing(*previous);
    engine.ActivateDrawing(*loaded.drawing);
    for (const auto& [letter, drive] : loaded.drives)
        engine.Paths().MapDrive(letter, drive);

    // The replaced diagram is out of the database by now, so the identifier is free for the new
    // one.
    const auto diagram = database.AddDiagram(loaded.data.details, Ref<Drawing>(loaded.drawing));
    ApplyHostData(*diagram, database, loaded.data);
    // The opener outlives this call, so it keeps its own copy of the folder; the host is held by
    // reference and has to live as long as the opener may be called.
    host.UIServices().SetDiagramOpener([&host, folder](const QString& identifier, std::int32_t) {
        return OpenFolderDiagram(host, folder, identifier);
    });
}

void WriteDocument(SimHost& host, const QDir& folder, const TextSink& sink)
{
    const SimDrawing& drawing = host.Engine().ActiveSimDrawing();
    nlohmann::json root{{"format", FormatName}, {"version", FormatVersion}};
    const nlohmann::json drives = EncodePictureDrives(host.Engine().Paths(), drawing, folder);
    // Left out when empty, which Decode accepts because it reads the member as optional.
    if (!drives.empty())
        root["pictureDrives"] = drives;
    // Both encoders below add to this, so it can be handed to WriteJsonText only after they have
    // run.
    StreamedArrays streamed;
    EncodeDrawing(drawing, root["drawing"], streamed);
    const auto diagram = host.Database().DiagramOf(drawing);
    // The pointer is null when the drawing has no diagram in the database.
    EncodeDiagram(diagram.get(), drawing, root["diagram"], streamed);
    // These are the cases of the whole database, not picked by the drawing being saved.
    root["cases"] = EncodeCases(host.Database().Cases());
    WriteJsonText(root, std::move(streamed), sink);
}

} // namespace

void LoadDiagramFile(SimHost& host, const QString& path)
{
    FaultInjectionPause pause;
    const QFileInfo file(path);
    // The text goes as soon as it is parsed: the document and the drawing built from it are
    // what a large file's load has to hold at once.
    const nlohmann::json document = ParseDocument(ReadWholeFile(path), path);
    LoadedDiagram loaded;
    try {
        // Decode touches only the loaded value, so whatever is caught below leaves the host as it
        // was.
        loaded = Decode(document, file.absoluteDir());
    } catch (const json_state::EntryError& e) {
        // The error carries the entry and not its path, so the path is looked up in the document,
        // which has to be alive still. An entry that is not found is reported at the root.
        RaiseMalformed(path, json_state::PointerTo(document, e.At()).value_or(DocumentPlace),
                       e.What());
    } catch (const ComError& e) {
        // A check of the engine's that no reader tied to an entry.
        RaiseMalformed(path, DocumentPlace, e.Description());
    } catch (const nlohmann::json::exception& e) {
        RaiseMalformed(path, DocumentPlace, QString::fromUtf8(e.what()));
    }
    // Kept outside the try block, so that nothing raised while the host changes is reported as a
    // malformed file.
    Commit(host, std::move(loaded), file.absolutePath());
}

void SaveDiagramFile(SimHost& host, const QString& path)
{
    FaultInjectionPause pause;
    const QDir folder = QFileInfo(path).absoluteDir();
    // The text goes to the file as it is written, so a large diagram's whole text is never held.
    try {
        // WriteDocument runs while the temporary file is open. A JSON exception from it passes
        // through SaveAtomically, which removes the temporary, and is turned into a file error
        // below; the old file stays in place.
        SaveAtomically(path, [&](const TextSink& put) { WriteDocument(host, folder, put); });
    } catch (const nlohmann::json::exception& e) {
        RaiseFileError(error_number::InvalidFileFormat,
                       QStringLiteral("The diagram cannot be written to \"%1\": %2")
                           .arg(Shown(path), QString::fromUtf8(e.what())));
    }
}

} // namespace ct380::sim
