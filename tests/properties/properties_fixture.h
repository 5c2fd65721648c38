// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "kit/form.h"
#include "kit/tab_strip.h"
#include "properties/frm_properties.h"
#include "sim/engine/sim_circle.h"
#include "sim/engine/sim_drawing.h"
#include "sim/engine/sim_line.h"
#include "support/qt_printers.h"
#include "support/sim_fixture.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace ct380::testing {

inline const QString kProperties = QStringLiteral("CT380DUDeveviduze.Properties");
inline const QString kDocProperties = QStringLiteral("CT380DUDeveviduze.DocProperties");

// A sim host with a linked diagram on the active drawing, and the properties dialog as the
// scripts of its modal run see it.
class PropertiesTest : public SimFixture {
protected:
    using Script = std::function<void(frmProperties&)>;

    PropertiesTest() { host().LinkActiveDrawing(); }

    void ResetUi()
    {
        ui_ = std::make_shared<ScriptedUiServices>();
        SetUiServices(ui_);
    }
    ScriptedUiServices& ui() { return ui_ ? *ui_ : SimFixture::ui(); }

    sim::SimDrawing& drawing() { return host().Engine().ActiveSimDrawing(); }

    // Starts the command; the script, if any, runs while the dialog is modal.
    void Start(const QString& progId, Script script = {})
    {
        if (script)
            ui().QueueScript([script](Form& form) { script(dynamic_cast<frmProperties&>(form)); });
        host().StartCommand(progId);
    }

    // The command has finished and the host takes input again.
    bool Ended() { return host().Commands().PendingCount() == 0 && host().Host().Interactive(); }
    QStringList ReportedProcedures()
    {
        QStringList procedures;
        for (const auto& report : reports())
            procedures << report.procedure;
        return procedures;
    }

private:
    std::shared_ptr<ScriptedUiServices> ui_;
};

// The tab captions in their order.
inline QStringList TabCaptions(const TabStrip& strip)
{
    QStringList captions;
    for (std::int32_t i = 1; i <= strip.Tabs().Count(); ++i)
        captions << strip.Tabs().Item(i).Caption();
    return captions;
}

// The picture boxes that are shown, picButtons aside.
inline QStringList ShownFrames(const frmProperties& form)
{
    QStringList shown;
    for (const Control& control : form.Controls()) {
        if (control.Name().startsWith(QLatin1String("pic")) && control.Name() != "picButtons" &&
            control.Visible() && control.Container() == nullptr)
            shown << control.Name();
    }
    return shown;
}

// The focus order of the controls, as TabIndex gives it, from the first one listed.
inline QStringList FocusOrderFrom(frmProperties& form, const QStringList& expected)
{
    QStringList order;
    for (const QString& entry : expected) {
        const bool element = entry.endsWith(')');
        const QString name = element ? entry.section('(', 0, 0) : entry;
        const std::int16_t index =
            element ? static_cast<std::int16_t>(entry.section('(', 1).chopped(1).toInt()) : -1;
        const Control& control = form.Controls().Item(name, index);
        if (control.TabIndex() == order.size() && control.TabStop())
            order << entry;
    }
    return order;
}

} // namespace ct380::testing
