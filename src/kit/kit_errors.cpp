/*
 * Throws the run-time errors of controls and forms as ComError, joining each number to its message
 * in one place. Control does not come back to the caller, so a call can end a branch that has no
 * value to return.
 */
#include "kit/kit_errors.h"

#include "host/com_error.h"

namespace ct380 {

void RaiseInvalidProcedureCall()
{
    throw ComError(kit_error::InvalidProcedureCall,
                   QStringLiteral("Invalid procedure call or argument"));
}

void RaiseInvalidPropertyValue()
{
    // This number comes from the standard errors, not from kit_error.
    throw ComError(error_number::InvalidPropertyValue, QStringLiteral("Invalid property value"));
}

void RaiseInvalidPropertyArrayIndex()
{
    throw ComError(kit_error::InvalidPropertyArrayIndex,
                   QStringLiteral("Invalid property array index"));
}

void RaiseTextReadOnly()
{
    throw ComError(kit_error::PropertyReadOnly, QStringLiteral("'Text' property is read-only"));
}

void RaiseObjectAlreadyLoaded()
{
    throw ComError(kit_error::ObjectAlreadyLoaded, QStringLiteral("Object already loaded"));
}

void RaiseFormAlreadyDisplayed()
{
    throw ComError(kit_error::FormAlreadyDisplayed,
                   QStringLiteral("Form already displayed; can't show modally"));
}

void RaiseControlNotFound(const QString& name)
{
    // The name fills %1, so "Combo1" gives "Control 'Combo1' not found".
    throw ComError(kit_error::ControlNotFound, QStringLiteral("Control '%1' not found").arg(name));
}

} // namespace ct380
