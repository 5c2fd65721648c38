#include "runtime/library_path.h"

#include <QFileInfo>

#include <dlfcn.h>

namespace ct380 {

QString LibraryPath()
{
    // Any address inside this file names the module it was linked into.
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&LibraryPath), &info) == 0 || !info.dli_fname)
        return {};
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absoluteFilePath();
}

} // namespace ct380
