// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "runtime/library_path.h"

#include <QFileInfo>

#include <dlfcn.h>

namespace ct380 {
namespace {

QString FindLibraryPath()
{
    // Any address inside this file names the module it was linked into.
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&FindLibraryPath), &info) == 0 || !info.dli_fname)
        return {};
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absoluteFilePath();
}

} // namespace

QString LibraryPath()
{
    // The module stays where it was loaded from, and finding it by address searches its symbols,
    // which every dialog's start would pay again.
    static const QString path = FindLibraryPath();
    return path;
}

} // namespace ct380
