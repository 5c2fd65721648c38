#include "kit/scripted_ui_services.h"

#include "kit/event_boundary.h"
#include "kit/form.h"
#include "kit/kit_errors.h"
#include "kit/mouse_pointer.h"
#include "kit/msg_box_buttons.h"

#include <QCoreApplication>

namespace ct380 {

int ScriptedUiServices::MsgBox(const QString& prompt, std::int32_t style, const QString& title)
{
    messages_.push_back({prompt, style, title});
    if (answers_.empty())
        return MsgBoxButtons(style).front();
    const int answer = answers_.front();
    answers_.pop_front();
    return answer;
}

void ScriptedUiServices::RunModal(Form& form)
{
    if (form.Visible())
        RaiseFormAlreadyDisplayed();
    const auto alive = form.AliveToken();
    // Recorded first, so that forms a script opens in turn come after this one.
    const std::size_t run = runs_.size();
    runs_.push_back({form.Name(), form.Caption()});
    form.Show();
    if (!scripts_.empty()) {
        const Script script = std::move(scripts_.front());
        scripts_.pop_front();
        if (!alive.expired())
            RunGuarded(QStringLiteral("RunModal"), [&] { script(form); });
    }
    QCoreApplication::processEvents();
    // A handler may have ended the command that owned the form.
    if (alive.expired() || !form.Visible())
        return;
    runs_[run].leftVisible = true;
    form.Hide();
}

void ScriptedUiServices::SetMousePointer(std::int16_t pointer)
{
    CursorShapeForPointer(pointer); // refuses an unknown pointer, as the real services do
    pointers_.push_back(pointer);
    pointer_ = pointer;
}

} // namespace ct380
