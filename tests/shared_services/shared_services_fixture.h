// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "kit/ui_services.h"
#include "runtime/host_references.h"
#include "support/diagram_builders.h"
#include "support/host_references_scope.h"
#include "support/qt_printers.h"
#include "support/sim_fixture.h"
#include "testing/scripted_ui_services.h"

#include <memory>

namespace ct380::testing {

// The prefix the shared procedures report under while these tests run them.
inline const QString TestPrefix = QStringLiteral("HealGaps:");

// A linked diagram on the sim host's active drawing, the shared host references pointing at
// the host, and scripted UI services (en-US) for the user's formats.
class SharedServicesFixture : public SimFixture {
protected:
    SharedServicesFixture()
    {
        SetUiServices(ui_);
        host().LinkActiveDrawing({.identifier = QStringLiteral("DGM-1")});
    }
    ~SharedServicesFixture() override { SetUiServices(nullptr); }

    ScriptedUiServices& ui() { return *ui_; }
    sim::SimDrawing& drawing() { return host().Engine().ActiveSimDrawing(); }
    sim::SimDiagram& diagram() { return host().ActiveDiagram(); }

private:
    std::shared_ptr<ScriptedUiServices> ui_ = std::make_shared<ScriptedUiServices>();
    HostReferencesScope references_{host(), TestPrefix};
};

} // namespace ct380::testing
