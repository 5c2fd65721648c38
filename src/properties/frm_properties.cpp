#include "properties/frm_properties.h"

#include "commands/error_reporting.h"

namespace ct380 {

frmProperties::frmProperties() : CommandFormBase(QStringLiteral("frmProperties")) {}

// Until the command's own work is in place it starts and ends at once.
void frmProperties::hvCommand1_Initialize()
{
    ReportErrorsPrefixed(QStringLiteral("hvCommand1_Initialize"), [&] { CaptureHostReferences(); });
    EndCommand({.restoreInteractive = true});
}

} // namespace ct380
