#include "sim/engine/sim_ostra_application.h"

#include "sim/fault_injection.h"

namespace ct380::sim {

SimOstraApplication::SimOstraApplication() : drawing_(std::make_shared<SimDrawing>()) {}

Ref<Drawing> SimOstraApplication::ActiveDrawing() const
{
    FaultInjector::Touch("OstraApplication.ActiveDrawing");
    return Ref<ct380::Drawing>(drawing_);
}

void SimOstraApplication::StartCommand(const QString& commandText)
{
    FaultInjector::Touch("OstraApplication.StartCommand");
    if (!starter_ || !starter_(commandText))
        commandLog_ << QStringLiteral("StartCommand %1").arg(commandText);
}

void SimOstraApplication::RunCommand(std::int32_t commandNumber)
{
    FaultInjector::Touch("OstraApplication.RunCommand");
    commandLog_ << QStringLiteral("RunCommand %1").arg(commandNumber);
}

bool SimOstraApplication::ScreenUpdating() const
{
    FaultInjector::Touch("OstraApplication.ScreenUpdating");
    return screenUpdating_;
}

void SimOstraApplication::SetScreenUpdating(bool on)
{
    FaultInjector::Touch("OstraApplication.ScreenUpdating");
    screenUpdating_ = on;
}

void SimOstraApplication::SetCommandStarter(std::function<bool(const QString&)> starter)
{
    starter_ = std::move(starter);
}

} // namespace ct380::sim
