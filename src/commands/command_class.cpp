#include "commands/command_class.h"

namespace ct380 {

CommandClass::CommandClass(const QString& modulePrefix, FormFactory createForm,
                           std::optional<bool> documentMode) noexcept
{
    IgnoreErrors([&] { Shared().ModulePrefix = modulePrefix; });
    ReportErrorsPrefixed(QStringLiteral("Class_Initialize"), [&] {
        form_ = createForm();
        if (documentMode)
            Shared().DocumentMode = *documentMode;
    });
}

CommandClass::~CommandClass()
{
    ReportErrorsPrefixed(QStringLiteral("Class_Terminate"), [&] {
        if (form_)
            form_->UnloadForm();
    });
    form_.reset();
}

void CommandClass::Command_Initialize(Ref<BasicCommand>& BasicCmd) noexcept
{
    ReportErrorsPrefixed(QStringLiteral("Command_Initialize"), [&] {
        if (!form_)
            RaiseObjectNotSet();
        form_->hvCommand1().SetCommand(BasicCmd);
    });
}

} // namespace ct380
