// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "kit/control.h"
#include "kit/controls.h"

#include <QDialog>
#include <QString>

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace ct380 {

class CommandButton;

// Why a form is being unloaded, as Form_QueryUnload is told.
namespace unload_mode {
inline constexpr std::int16_t FormControlMenu = 0; // the close box or the window menu
inline constexpr std::int16_t FormCode = 1;        // Unload called by code
} // namespace unload_mode

// A dialog window built in code from controls. Derived forms override the Form_ hooks and
// connect their controls' events to handler members named control_event.
class Form {
public:
    explicit Form(QString name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const QString& Name() const noexcept { return name_; }
    QString Caption() const;
    void SetCaption(const QString& caption);

    ct380::Controls& Controls() noexcept { return controls_; }
    const ct380::Controls& Controls() const noexcept { return controls_; }

    // Creates a control on the form, or inside container (a Frame or PictureBox of this form),
    // as element index of a control array when index is not -1. A name (and index) already
    // in use is error 360. What follows index goes to the control's constructor: a state it
    // starts in, cheaper than building it one way and changing it at once.
    template <class T, class... Args>
    T* Add(const QString& name, Control* container = nullptr, std::int16_t index = -1,
           Args&&... args);

    // Runs Form_Load once per load: Show and modal runs load the form first.
    void Load();
    bool Loaded() const noexcept { return loaded_; }
    // Unload by code: Form_QueryUnload (mode FormCode), then Form_Unload, then hidden.
    // False when a hook cancelled.
    bool Unload();

    void Show();
    void Hide();
    bool Visible() const;
    void SetVisible(bool visible);

    // Twips; Width and Height are those of the client area as they were given (the window
    // grows past them to fit its controls' texts).
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void SetLeft(double left);
    void SetTop(double top);
    void SetWidth(double width);
    void SetHeight(double height);

    std::int16_t MousePointer() const noexcept { return mousePointer_; }
    void SetMousePointer(std::int16_t pointer);

    // The control that last received the focus and has not lost it; null when none has.
    Control* ActiveControl() const noexcept { return focused_; }

    QDialog& Widget() const noexcept { return *dialog_; }

    // Fits the controls to their texts now rather than when the window is next shown or when
    // the events already posted have been handled.
    void Fit();

    // Expires when the form is destroyed: code that runs handlers checks it before touching
    // the form again, since a handler may end the command that owns the form.
    std::weak_ptr<const void> AliveToken() const noexcept { return alive_; }
    // Expires every token handed out so far, as though the form had been destroyed: for a form
    // kept to serve again once the command that owned it has let it go.
    void RenewAliveToken() { alive_ = std::make_shared<int>(0); }

protected:
    virtual void Form_Load() {}
    virtual void Form_QueryUnload(bool& cancel, std::int16_t unloadMode) {}
    virtual void Form_Unload(bool& cancel) {}

private:
    friend class Control;
    friend class FormDialog;
    friend class FitWatcher;

    ControlSite PrepareSite(const QString& name, Control* container, std::int16_t index);
    void Adopt(std::unique_ptr<Control> control);
    void NoteFocusIn(Control& control) noexcept;
    void NoteFocusOut(Control& control) noexcept;
    std::int16_t TabIndexOf(const Control& control) const;
    void MoveInTabOrder(Control& control, std::int16_t tabIndex);
    void ApplyTabChain();
    void ChainLast();
    void PressButton(bool (CommandButton::*role)() const) noexcept;
    bool UnloadFor(std::int16_t unloadMode) noexcept;
    // Puts the control where its twips say in the dialog font, until the next fit.
    void PlaceAtDesign(Control& control);
    void RequestFit();
    void FitPending() noexcept;

    struct Units;

    QString name_;
    QDialog* dialog_;
    std::unique_ptr<QObject> fitWatcher_;
    std::unique_ptr<Units> units_;
    double designWidth_;
    double designHeight_;
    bool fitDirty_ = true;
    bool fitPosted_ = false;
    ct380::Controls controls_;
    std::vector<Control*> tabOrder_;
    Control* focused_ = nullptr;
    bool loaded_ = false;
    std::int16_t mousePointer_ = 0;
    std::shared_ptr<int> alive_;
};

template <class T, class... Args>
T* Form::Add(const QString& name, Control* container, std::int16_t index, Args&&... args)
{
    static_assert(std::is_base_of_v<Control, T>, "a form holds controls");
    auto control =
        std::make_unique<T>(PrepareSite(name, container, index), std::forward<Args>(args)...);
    T* added = control.get();
    Adopt(std::move(control));
    return added;
}

} // namespace ct380
