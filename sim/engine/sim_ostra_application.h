#pragma once

#include "host/ostra_application.h"
#include "sim/engine/sim_drawing.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace ct380::sim {

// The engine's application object.
class SimOstraApplication final : public OstraApplication {
public:
    SimOstraApplication();

    Ref<Drawing> ActiveDrawing() const override;
    void StartCommand(const QString& commandText) override;
    void RunCommand(std::int32_t commandNumber) override;
    bool ScreenUpdating() const override;
    void SetScreenUpdating(bool on) override;

    SimDrawing& ActiveSimDrawing() { return *drawing_; }
    // Who starts commands by text: the host's command framework.
    void SetCommandStarter(std::function<bool(const QString&)> starter);
    // Engine commands that were asked for but not carried out, and command texts that name
    // no command of the library.
    const QStringList& CommandLog() const { return commandLog_; }

private:
    std::shared_ptr<SimDrawing> drawing_;
    std::function<bool(const QString&)> starter_;
    QStringList commandLog_;
    bool screenUpdating_ = true;
};

} // namespace ct380::sim
