// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/engine/engine_errors.h"

#include <CT380DUDeveviduze/host/error_numbers.h>

namespace ct380::sim {

// Funnels engine failures into RaiseError, pairing an error number with a detail text and taking
// the source from EngineErrorSource(), so that name is kept in one place. Callers pass only the
// part that varies, such as a path, a key or a description of the bad value. None of the Raise
// functions returns, so code after a call can rely on the condition it ruled out.
QString EngineErrorSource()
{
    return QStringLiteral("Ostra");
}

void RaiseInvalidValue(const QString& detail)
{
    RaiseError(error_number::InvalidPropertyValue, detail, EngineErrorSource());
}

void RaiseInvalidCall(const QString& detail)
{
    RaiseError(error_number::InvalidProcedureCall, detail, EngineErrorSource());
}

void RaisePermissionDenied()
{
    RaiseError(error_number::PermissionDenied, QStringLiteral("the drawing is read-only"),
               EngineErrorSource());
}

void RaiseFileNotFound(const QString& path)
{
    RaiseError(error_number::FileNotFound, path, EngineErrorSource());
}

void RaiseInvalidFileFormat(const QString& what)
{
    RaiseError(error_number::InvalidFileFormat, what, EngineErrorSource());
}

void RaiseKeyExists(const QString& key)
{
    RaiseError(error_number::KeyAlreadyAssociated, key, EngineErrorSource());
}

void RaiseNameNotFound(const QString& name)
{
    RaiseError(error_number::SubscriptOutOfRange, QStringLiteral("no item named \"%1\"").arg(name),
               EngineErrorSource());
}

} // namespace ct380::sim
