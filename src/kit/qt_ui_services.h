#pragma once

#include "kit/ui_services.h"

namespace ct380 {

// The UI services on the desktop: QMessageBox, QDialog::exec, the override cursor and the
// locale the process runs in.
class QtUiServices final : public UiServices {
public:
    int MsgBox(const QString& prompt, std::int32_t style, const QString& title) override;
    // A form already shown is error 400.
    void RunModal(Form& form) override;
    void SetMousePointer(std::int16_t pointer) override;
    std::int16_t MousePointer() const override { return pointer_; }
    // From LC_ALL or LANG as the process has them, else Qt's system locale.
    std::int32_t DefaultLocaleId() const override;
    QLocale UserLocale() const override;

private:
    std::int16_t pointer_ = 0;
};

} // namespace ct380
