// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

// A minimal host of the CT380DUDeveviduze library: it registers the library, creates the
// HealGaps command through the class object of the class id the registration wrote, hands it a
// command object over its own host, and prints what the command did to the one connector of its
// drawing. The exit code is 0 when the command healed the small gap, kept the wide one, wrote
// the connector back in one update and reported nothing.

#include "minimal_command.h"
#include "minimal_data_server.h"
#include "minimal_engine.h"
#include "minimal_host_application.h"

#include <CT380DUDeveviduze/commands/class_factory.h>
#include <CT380DUDeveviduze/commands/command_component.h>
#include <CT380DUDeveviduze/commands/server_entry_points.h>
#include <CT380DUDeveviduze/runtime/error_reporting.h>
#include <CT380DUDeveviduze/runtime/project_name.h>
#include <CT380DUDeveviduze/shared/in_memory_settings_store.h>
#include <CT380DUDeveviduze/shared/settings_store.h>

#include <QApplication>
#include <QTextStream>

#include <memory>

namespace {

// The gap a connector heals by default, and two gaps around it: one to close, one to keep.
constexpr double HealTolerance = 0.005;
constexpr double SmallGap = 0.002;
constexpr double WideGap = 0.05;

QString HealGapsProgId()
{
    return QString::fromUtf16(ct380::ProjectName) + QStringLiteral(".HealGaps");
}

// The class id that registration wrote for the ProgID; empty when there is none.
QString RegisteredClassId(const QString& progId)
{
    ct380::SettingValue value;
    if (ct380::CurrentUserStore().QueryValue(ct380::ProgIdKey(progId) + QStringLiteral("\\CLSID"),
                                             {}, value) != ct380::settings_result::Success)
        return {};
    return value.text;
}

int Fail(QTextStream& out, const QString& why)
{
    out << "FAILED: " << why << Qt::endl;
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    // Command forms are widgets, even the one HealGaps never shows.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsSet("DISPLAY") &&
        !qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);

    // The host: one drawing whose selected connector misses twice, its item and the data server.
    using minimal::Point;
    auto connector = std::make_shared<minimal::Connector>(
        std::vector<minimal::Segment>{{Point{0.0, 0.0}, Point{0.1, 0.0}},
                                      {Point{0.1 + SmallGap, 0.0}, Point{0.2, 0.0}},
                                      {Point{0.2 + WideGap, 0.0}, Point{0.3, 0.0}}},
        HealTolerance);
    auto drawing = std::make_shared<minimal::MinimalDrawing>();
    drawing->Selected().Add(ct380::Ref<ct380::DrawingObject>(connector));
    auto document = std::make_shared<minimal::Document>();
    auto item = std::make_shared<minimal::ConnectorItem>(
        ct380::Ref<ct380::DrawingObject>(connector), QStringLiteral("S-101"));
    auto dataServer =
        std::make_shared<minimal::DataServer>(std::make_shared<minimal::Proxies>(item, document));
    auto host =
        std::make_shared<minimal::HostApp>(dataServer, std::make_shared<minimal::Engine>(drawing));
    auto reporter = std::make_shared<minimal::Reporter>();
    ct380::SetErrorReporterFactory(
        [reporter] { return ct380::Ref<ct380::ErrorReporter>(reporter); });
    out << "connector S-101 has " << connector->Gaps() << " gaps" << Qt::endl;

    // Registration, into a store of this process only.
    ct380::SetCurrentUserStore(std::make_shared<ct380::InMemorySettingsStore>());
    if (DllRegisterServer() != ct380::hresult::Ok)
        return Fail(out, QStringLiteral("DllRegisterServer"));
    const QString classId = RegisteredClassId(HealGapsProgId());
    if (classId.isEmpty())
        return Fail(out, QStringLiteral("no class id is registered for ") + HealGapsProgId());
    out << HealGapsProgId() << " is class " << classId << Qt::endl;

    // ProgID -> class id -> class object -> instance -> the command's one method.
    ct380::ClassFactory* factory = nullptr;
    ct380::Ref<ct380::ServerObject> instance;
    if (DllGetClassObject(classId.toUtf8().constData(), &factory) != ct380::hresult::Ok ||
        !factory || factory->CreateInstance(instance) != ct380::hresult::Ok)
        return Fail(out, QStringLiteral("the class object did not create the command"));
    const auto command = ct380::QueryInterface<ct380::CommandComponent>(instance);
    if (!command)
        return Fail(out, QStringLiteral("the instance is not a command"));
    auto commandObject = std::make_shared<minimal::CommandObject>(host);
    ct380::Ref<ct380::BasicCommand> basicCommand(commandObject);
    command->Command_Initialize(basicCommand);

    out << "the command " << (commandObject->Finished() ? "finished" : "did not finish")
        << "; Heal was called " << connector->HealCalls() << " time(s)" << Qt::endl;
    out << "connector S-101 now has " << connector->Gaps() << " gap(s)" << Qt::endl;
    for (const QString& line : document->Log())
        out << "  document: " << line << Qt::endl;
    out << reporter->Reports().size() << " error(s) reported" << Qt::endl;

    const QStringList expectedLog{QStringLiteral("BeginUpdate"),
                                  QStringLiteral("UpdateRepresentedObject S-101"),
                                  QStringLiteral("EndUpdate")};
    const bool healed = commandObject->Finished() && connector->HealCalls() == 1 &&
                        connector->Gaps() == 1 && document->Log() == expectedLog &&
                        reporter->Reports().isEmpty();

    // The host lets go of the command, then of the library's store and reporter.
    basicCommand.reset();
    instance.reset();
    ct380::SetCurrentUserStore(nullptr);
    ct380::SetErrorReporterFactory({});
    if (!healed)
        return Fail(out, QStringLiteral("the command did not do what HealGaps does"));
    out << "OK" << Qt::endl;
    return 0;
}
