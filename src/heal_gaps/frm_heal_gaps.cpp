// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "heal_gaps/frm_heal_gaps.h"

#include "runtime/host_references.h"
#include "runtime/report_errors.h"
#include "shared/update_object.h"
#include <CT380DUDeveviduze/host/object_types.h>

namespace ct380 {

frmHealGaps::frmHealGaps() : CommandFormBase(QStringLiteral("frmHealGaps"))
{
    SetCaption(QStringLiteral("Never shown to user"));
}

// Heals the first selected object when it is a connector and writes it back; every path ends
// the command, since the form is never shown and nothing else would.
void frmHealGaps::hvCommand1_Initialize()
{
    auto& shared = Shared();
    Ref<DrawingObject> connector;
    const bool ok = ReportErrorsPrefixed(QStringLiteral("hvCommand1_Initialize"), [&] {
        CaptureHostReferences();
        {
            const Ref<SelectSet> selection = shared.OstraApplication->ActiveDrawing()->SelectSet();
            if (selection->Count() != 0 && selection->Item(1)->Type() == ObjectTypeConnector)
                connector = selection->Item(1);
        }
        if (!connector)
            return;
        const Ref<ConnectorExtension> extension = connector->ConnectorExtension();
        if (const Ref<GapService> gaps = extension->GapService()) {
            gaps->Heal();
            shared.RepresentedObject = shared.DBServer->ProxyService()->ProxyFor(connector);
            UpdateObject();
            shared.RepresentedObject.reset();
        }
    });
    if (!ok)
        shared.RepresentedObject.reset();
    connector.reset();
    EndCommand({});
}

} // namespace ct380
