#include "category_filter/frm_category_visibility.h"

#include "commands/error_reporting.h"

namespace ct380 {

frmCategoryVisibility::frmCategoryVisibility() : CommandFormBase(QStringLiteral("frmCategoryVisibility")) {}

// Until the command's own work is in place it starts and ends at once.
void frmCategoryVisibility::hvCommand1_Initialize()
{
    ReportErrorsPrefixed(QStringLiteral("hvCommand1_Initialize"), [&] { CaptureHostReferences(); });
    EndCommand({.restoreInteractive = true});
}

} // namespace ct380
