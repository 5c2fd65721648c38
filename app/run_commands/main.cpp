/*
 * Runs the registered commands one after another on a single simulated host and prints what each
 * did: its dialog, log lines, reports, messages and the host's interactive state. The host and the
 * scripted services live through the whole loop, so their records accumulate and each pass prints
 * only the entries added since its start.
 */
#include "commands/class_registry.h"
#include "kit/command_button.h"
#include "kit/form.h"
#include "kit/scripted_ui_services.h"
#include "kit/ui_services.h"
#include "sim/sim_host.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    // The platform has to be chosen before QApplication is constructed, which loads its plugin; a
    // platform or display already set in the environment is left alone.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsSet("DISPLAY") &&
        !qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);

    // Nobody sits at this run: dialogs close through their scripts, popups are dismissed,
    // and every message shown is printed.
    auto ui = std::make_shared<ct380::ScriptedUiServices>();
    ct380::SetUiServices(ui);
    ct380::sim::SimHost host;
    host.Reporter().SetLogging(false);
    host.LinkActiveDrawing();
    for (const auto& info : ct380::RegisteredClasses()) {
        if (info.className == QLatin1String("Watermark"))
            continue;
        // Sizes before the run mark where its own entries begin: with 5 log lines already there,
        // printing starts at index 5.
        const qsizetype logStart = host.Commands().Log().size();
        const qsizetype reportStart = static_cast<qsizetype>(host.Reporter().Reports().size());
        const std::size_t messageStart = ui->Messages().size();
        out << info.ProgId() << Qt::endl;
        // The dialog is shown, then left through its Exit button.
        ui->QueueScript([&out](ct380::Form& form) {
            out << "  dialog: " << form.Caption() << " (" << form.Controls().Count() << " controls)"
                << Qt::endl;
            // The cast is unchecked, so a control named cmdOK must be a CommandButton; a form
            // without one is left unpressed.
            if (form.Controls().HasName(QStringLiteral("cmdOK")))
                static_cast<ct380::CommandButton&>(form.Controls().Item(QStringLiteral("cmdOK")))
                    .Press();
        });
        host.StartCommand(info.ProgId());
        for (qsizetype i = logStart; i < host.Commands().Log().size(); ++i)
            out << "  " << host.Commands().Log().at(i) << Qt::endl;
        const auto& reports = host.Reporter().Reports();
        for (auto i = static_cast<std::size_t>(reportStart); i < reports.size(); ++i)
            out << "  reported: " << reports[i].ToLine() << Qt::endl;
        const auto& messages = ui->Messages();
        for (auto i = messageStart; i < messages.size(); ++i)
            out << "  message: " << messages[i].prompt << Qt::endl;
        out << "  host interactive: " << (host.Host().Interactive() ? "yes" : "no") << Qt::endl;
    }
    // The exit code is 0 even when commands reported errors; the printed lines carry the outcome.
    return 0;
}
