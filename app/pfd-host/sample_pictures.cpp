// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "pfd-host/sample_pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace ct380::pfd {
namespace {

// Looks for the sample picture in the installed folder first, then in the source tree fixed at
// compile time, and takes the first place where it is a file.
constexpr char WatermarkPicture[] = "preliminary-watermark.png";
// Where the install puts the samples, from the program's folder.
constexpr char InstalledSamples[] = "../share/CT380DUDeveviduze/samples";

} // namespace

QString SampleWatermarkPicture()
{
    const QString installed = QDir(QCoreApplication::applicationDirPath())
                                  .filePath(QString::fromLatin1(InstalledSamples));
    for (const QString& folder : {installed, QStringLiteral(CT380_SOURCE_SAMPLES_DIR)}) {
        const QFileInfo picture(QDir(folder), QString::fromLatin1(WatermarkPicture));
        if (picture.isFile())
            return QDir::cleanPath(picture.absoluteFilePath());
    }
    // Found in neither place, the picture is still named by its source path, so a caller must
    // expect a file that may not exist.
    return QDir(QStringLiteral(CT380_SOURCE_SAMPLES_DIR))
        .filePath(QString::fromLatin1(WatermarkPicture));
}

} // namespace ct380::pfd
