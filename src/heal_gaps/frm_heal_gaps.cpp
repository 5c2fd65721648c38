#include "heal_gaps/frm_heal_gaps.h"

#include "commands/error_reporting.h"
#include "commands/host_references.h"

namespace ct380 {

frmHealGaps::frmHealGaps() : CommandFormBase(QStringLiteral("frmHealGaps"))
{
    SetCaption(QStringLiteral("Never shown to user"));
}

void frmHealGaps::hvCommand1_Initialize()
{
    ReportErrorsPrefixed(QStringLiteral("hvCommand1_Initialize"), [&] { CaptureHostReferences(); });
    // Ends inline, on success and after an error alike.
    EndCommand({});
}

} // namespace ct380
