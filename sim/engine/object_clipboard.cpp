// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/engine/object_clipboard.h"

#include "sim/engine/engine_errors.h"
#include "sim/engine/object_codec.h"
#include "sim/engine/sim_drawing.h"
#include "sim/engine/sim_text_box.h"
#include <CT380DUDeveviduze/host/com_error.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QStringList>

namespace ct380::sim::object_clipboard {
namespace {

// Carries drawing objects through the system clipboard. Copy puts two forms of the same objects
// into one QMimeData, and Paste takes the JSON form if it is there and the plain text otherwise.
// Both get the clipboard from TheClipboard, which raises when no QGuiApplication exists, before
// anything is encoded or created.
QClipboard& TheClipboard()
{
    if (!qGuiApp)
        RaiseInvalidCall(QStringLiteral("no clipboard"));
    return *QGuiApplication::clipboard();
}

QString Describe(const SimDrawingObject& object)
{
    QString line = QString::fromLatin1(object.KindName().data(),
                                       static_cast<qsizetype>(object.KindName().size()));
    if (const auto* box = dynamic_cast<const SimTextBox*>(&object))
        line += QStringLiteral(": ") + box->TextEditor().Content();
    return line;
}

} // namespace

void Copy(const std::vector<std::shared_ptr<SimDrawingObject>>& objects)
{
    QClipboard& clipboard = TheClipboard();
    QStringList lines;
    for (const auto& object : objects)
        lines << Describe(*object);
    // Owned here until the clipboard takes it over in setMimeData, so an exception while encoding
    // does not leak it.
    auto data = std::make_unique<QMimeData>();
    data->setData(QString::fromLatin1(ObjectsMimeType),
                  QByteArray::fromStdString(EncodeObjects(objects).dump()));
    data->setText(lines.join(QLatin1Char('\n')));
    clipboard.setMimeData(data.release());
}

std::vector<std::shared_ptr<SimDrawingObject>> Paste(SimDrawing& drawing, double textOriginX,
                                                     double textOriginY)
{
    const QMimeData* data = TheClipboard().mimeData();
    if (!data)
        return {};
    const QString type = QString::fromLatin1(ObjectsMimeType);
    // Once this format is present the text is not tried: malformed JSON raises rather than falling
    // back.
    if (data->hasFormat(type)) {
        const QByteArray bytes = data->data(type);
        // The last argument turns parse exceptions off; a failure comes back as a discarded value,
        // tested next.
        const auto list = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
        if (list.is_discarded())
            RaiseInvalidFileFormat(QStringLiteral("the objects on the clipboard are not JSON"));
        // The copied objects may still be in the drawing, and a second paste would bring the same
        // ids again, so the ids of the text cannot be kept.
        return DecodeObjects(drawing, list, ObjectIds::Renumber);
    }
    if (data->hasText() && !data->text().isEmpty())
        return {
            drawing.Create<SimTextBox>(geometry::Point2{textOriginX, textOriginY}, data->text())};
    return {};
}

} // namespace ct380::sim::object_clipboard
