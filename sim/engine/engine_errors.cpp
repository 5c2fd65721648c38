#include "sim/engine/engine_errors.h"

#include "host/com_error.h"

namespace ct380::sim {

QString EngineErrorSource()
{
    return QStringLiteral("Ostra");
}

void RaiseInvalidValue(const QString& detail)
{
    throw ComError(engine_error::InvalidValue,
                   QStringLiteral("Invalid property value: %1").arg(detail), EngineErrorSource());
}

void RaiseInvalidCall(const QString& detail)
{
    throw ComError(engine_error::InvalidCall,
                   QStringLiteral("Invalid procedure call or argument: %1").arg(detail),
                   EngineErrorSource());
}

void RaisePermissionDenied()
{
    throw ComError(engine_error::PermissionDenied,
                   QStringLiteral("Permission denied: the drawing is read-only"),
                   EngineErrorSource());
}

void RaiseFileNotFound(const QString& path)
{
    throw ComError(engine_error::FileNotFound, QStringLiteral("File not found: %1").arg(path),
                   EngineErrorSource());
}

void RaiseInvalidFileFormat(const QString& what)
{
    throw ComError(engine_error::InvalidFileFormat,
                   QStringLiteral("Invalid file format: %1").arg(what), EngineErrorSource());
}

void RaiseKeyExists(const QString& key)
{
    throw ComError(engine_error::KeyExists,
                   QStringLiteral("This key is already associated with an element of this "
                                  "collection: %1")
                       .arg(key),
                   EngineErrorSource());
}

void RaiseNameNotFound(const QString& name)
{
    throw ComError(error_number::SubscriptOutOfRange,
                   QStringLiteral("Subscript out of range: no item named \"%1\"").arg(name),
                   EngineErrorSource());
}

} // namespace ct380::sim
