#pragma once

#include <QLocale>
#include <QString>

#include <cstdint>
#include <memory>

namespace ct380 {

class Form;

// What the library asks of the desktop: message boxes, modal forms, the screen's mouse
// pointer, the locale. One object per process, replaced by tests with scripted answers.
class UiServices {
public:
    virtual ~UiServices() = default;

    // style: msg_box flags; the result is a msg_box_result value. An empty title is the
    // library's name.
    virtual int MsgBox(const QString& prompt, std::int32_t style, const QString& title) = 0;
    // Shows the form modally (loading it first) and returns when it has been hidden.
    virtual void RunModal(Form& form) = 0;
    // The application-wide pointer (mouse_pointer values); Default gives back the widgets'.
    virtual void SetMousePointer(std::int16_t pointer) = 0;
    virtual std::int16_t MousePointer() const = 0;
    // The numeric identifier of the system's default locale (1041 for Japanese).
    virtual std::int32_t DefaultLocaleId() const = 0;
    // Number and date formats of the user.
    virtual QLocale UserLocale() const = 0;
};

UiServices& Ui();
// Replaces the process's UI services; null restores the real ones.
void SetUiServices(std::shared_ptr<UiServices> services);

} // namespace ct380
