#include "context_menu/frm_context_menu.h"

#include "commands/error_reporting.h"

namespace ct380 {

frmContextMenu::frmContextMenu() : CommandFormBase(QStringLiteral("frmContextMenu")) {}

// Until the command's own work is in place it starts and ends at once.
void frmContextMenu::hvCommand1_Initialize()
{
    ReportErrorsPrefixed(QStringLiteral("hvCommand1_Initialize"), [&] { CaptureHostReferences(); });
    EndCommand({.restoreInteractive = false});
}

} // namespace ct380
