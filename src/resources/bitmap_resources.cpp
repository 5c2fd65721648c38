#include "resources/bitmap_resources.h"

#include "host/com_error.h"
#include "resources/svg_icon_engine_p.h"

#include <QFile>
#include <QHash>

#include <algorithm>

namespace ct380 {
namespace {

// Resource names are letters, digits and underscores; anything else could reach beyond the
// pictures folder of the resources.
bool IsResourceName(const QString& name)
{
    return !name.isEmpty() && std::all_of(name.begin(), name.end(), [](QChar c) {
        return c.isLetterOrNumber() || c == QLatin1Char('_');
    });
}

[[noreturn]] void RaiseNoSuchPicture(const QString& name)
{
    throw ComError(error_number::ResourceNotFound,
                   QStringLiteral("Resource with identifier '%1' not found").arg(name));
}

} // namespace

QIcon LoadBitmapResource(const QString& name)
{
    static QHash<QString, QIcon> loaded;
    const QString key = name.toUpper();
    if (const auto found = loaded.constFind(key); found != loaded.constEnd())
        return *found;
    if (!IsResourceName(key))
        RaiseNoSuchPicture(name);
    QFile file(QStringLiteral(":/pictures/") + key);
    if (!file.open(QIODevice::ReadOnly))
        RaiseNoSuchPicture(name);
    QIcon icon(new SvgIconEngine(file.readAll()));
    if (icon.isNull())
        RaiseNoSuchPicture(name);
    loaded.insert(key, icon);
    return icon;
}

} // namespace ct380
