#include "commands/class_registry.h"
#include "sim/sim_host.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsSet("DISPLAY") &&
        !qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);

    ct380::sim::SimHost host;
    host.Reporter().SetLogging(false);
    for (const auto& info : ct380::RegisteredClasses()) {
        if (info.className == QLatin1String("Watermark"))
            continue;
        const qsizetype logStart = host.Commands().Log().size();
        const qsizetype reportStart = static_cast<qsizetype>(host.Reporter().Reports().size());
        out << info.ProgId() << Qt::endl;
        host.StartCommand(info.ProgId());
        for (qsizetype i = logStart; i < host.Commands().Log().size(); ++i)
            out << "  " << host.Commands().Log().at(i) << Qt::endl;
        const auto& reports = host.Reporter().Reports();
        for (auto i = static_cast<std::size_t>(reportStart); i < reports.size(); ++i)
            out << "  reported: " << reports[i].ToLine() << Qt::endl;
        out << "  host interactive: " << (host.Host().Interactive() ? "yes" : "no") << Qt::endl;
    }
    return 0;
}
