// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "kit/control_font.h"
#include "kit/event.h"
#include <CT380DUDeveviduze/kit/ole_colour.h>

#include <QCursor>
#include <QRectF>
#include <QString>
#include <Qt>

#include <cstdint>
#include <memory>
#include <optional>

class QEvent;
class QObject;
class QWidget;

namespace ct380 {

class Control;
class ControlEventFilter;
class Form;
class Label;

// Where a control is being created: the form builds this for the control's constructor.
struct ControlSite {
    Form& form;
    QString name;
    std::int16_t index; // position in a control array, -1 outside one
    Control* container; // the Frame or PictureBox it sits in, null on the form itself
    QWidget* parent;    // the widget its own widget is created in
};

// Which of the members that not every kind of control has this kind has, and the colours it
// starts with.
struct ControlTraits {
    bool hasFont = false;
    bool hasForeColor = false;
    bool hasTabStop = false;
    bool hasHelpContextId = false;
    std::int32_t backColor = ole_colour::ButtonFace;
    std::int32_t foreColor = ole_colour::ButtonText;
};

// A field the user types into or picks from: every member, in the window's colours rather than
// a button's.
inline constexpr ControlTraits EntryFieldTraits{.hasFont = true,
                                                .hasForeColor = true,
                                                .hasTabStop = true,
                                                .hasHelpContextId = true,
                                                .backColor = ole_colour::WindowBackground,
                                                .foreColor = ole_colour::WindowText};

// One control of a form over the Qt widget it wraps. The widget belongs to its parent widget
// (Qt parenting); the control belongs to the form's Controls. Members a kind of control does
// not have raise error 438.
class Control {
private:
    // First: the events below join the group and keep a reference to the name, so both are
    // built before them and go after them.
    EventGroup events_;
    QString name_;

public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const QString& Name() const noexcept { return name_; }
    std::int16_t Index() const noexcept { return index_; }
    // The form; error 91 once the form has gone.
    Form& Parent() const;
    Control* Container() const noexcept { return container_; }
    QWidget& Widget() const noexcept { return *widget_; }

    const QString& Tag() const noexcept { return tag_; }
    void SetTag(const QString& tag) { tag_ = tag; }
    // The control's own setting, whatever its container's.
    bool Enabled() const;
    void SetEnabled(bool enabled);
    bool Visible() const;
    void SetVisible(bool visible);
    std::int32_t BackColor() const noexcept { return backColor_; }
    void SetBackColor(std::int32_t colour);
    std::int32_t ForeColor() const;
    void SetForeColor(std::int32_t colour);
    // Form-wide position in the tab order; setting one moves the others along, as the Tab
    // key follows it.
    std::int16_t TabIndex() const;
    void SetTabIndex(std::int16_t tabIndex);
    // Controls that take no focus have no tab stop: TabStop and SetTabStop raise 438 on them.
    bool HasTabStop() const noexcept { return traits_.hasTabStop; }
    bool TabStop() const;
    void SetTabStop(bool tabStop);
    ControlFont& Font();
    std::int16_t MousePointer() const noexcept { return mousePointer_; }
    void SetMousePointer(std::int16_t pointer);
    // The picture the custom pointer shows; none shows the widget's own cursor.
    const std::optional<QCursor>& MouseIcon() const noexcept { return mouseIcon_; }
    void SetMouseIcon(const std::optional<QCursor>& icon);
    QString ToolTipText() const;
    void SetToolTipText(const QString& text);
    std::int32_t HelpContextID() const;
    void SetHelpContextID(std::int32_t helpContextId);

    // Twips, relative to the container, as they were given: the pixels the control takes are
    // the form's to choose (they follow the dialog font, and grow to fit the text).
    double Left() const noexcept { return design_.left(); }
    double Top() const noexcept { return design_.top(); }
    double Width() const noexcept { return design_.width(); }
    double Height() const noexcept { return design_.height(); }
    void SetLeft(double left);
    void SetTop(double top);
    void SetWidth(double width);
    void SetHeight(double height);
    void Move(double left, double top, double width, double height);

    // Error 5 when the control cannot take the focus (hidden, disabled, on a hidden form).
    void SetFocus();

    // Given explicitly, else the caption, else the caption of the Label created just before a
    // field, else the name; followed by what the control shows when its name must say it (a
    // colour picker's colour).
    QString AccessibleName() const;
    void SetAccessibleName(const QString& name);
    void RefreshAccessibleName();

    virtual QString Text() const;
    virtual void SetText(const QString& text);
    virtual QString Caption() const;
    virtual void SetCaption(const QString& caption);
    // Where controls placed inside this one go; null when it holds none.
    virtual QWidget* ChildArea() const { return nullptr; }

    Event<> Click{DeclareEvent("Click")};
    Event<> DblClick{DeclareEvent("DblClick")};
    Event<> GotFocus{DeclareEvent("GotFocus")};
    Event<> LostFocus{DeclareEvent("LostFocus")};
    // The character typed; a handler that sets it to 0 swallows the key.
    Event<std::int16_t&> KeyPress{DeclareEvent("KeyPress")};
    // Buttons held (1 left, 2 right, 4 middle), shift keys (1 Shift, 2 Ctrl, 4 Alt), x, y in
    // twips.
    Event<std::int16_t, std::int16_t, double, double> MouseMove{DeclareEvent("MouseMove")};

protected:
    Control(const ControlSite& site, QWidget* widget, const ControlTraits& traits);

    EventDeclaration DeclareEvent(const char* eventName);
    // The receiver for connections to the widget's signals: they end with the control.
    QObject* Context() const noexcept;
    // Sees every event of the widget after the common handling; true swallows it.
    virtual bool FilterWidgetEvent(QEvent& event) { return false; }
    // For controls that raise Click from a mouse release (labels, frames, picture boxes).
    void RaiseClickOnRelease(const QEvent& event);
    virtual bool HasCaption() const { return false; }
    // Fields are named by the Label created just before them.
    virtual bool TakesNameFromLabel() const { return false; }
    // For a change the widget does not announce itself (a line edit's text, a combo's entries):
    // the form fits its controls to their texts again.
    void RequestFit();
    // What a listener must hear with the name because it is nowhere else to be read.
    virtual QString SpokenValue() const { return {}; }

private:
    friend class ControlEventFilter;
    friend class Form;

    Form& OwnerForm() const;
    bool HandleWidgetEvent(QEvent& event);
    void Detach() noexcept;
    void ApplyColour(std::int32_t colour, bool background);
    void ShowCursor(std::int16_t pointer, const std::optional<QCursor>& icon);
    void SetGeometryTwips(std::optional<double> left, std::optional<double> top,
                          std::optional<double> width, std::optional<double> height);

    Form* form_;
    std::int16_t index_;
    Control* container_;
    QWidget* widget_;
    ControlTraits traits_;
    std::unique_ptr<ControlEventFilter> filter_;
    QRectF design_;
    ControlFont font_;
    QString tag_;
    QString accessibleName_;
    const Label* namingLabel_ = nullptr;
    std::int32_t backColor_;
    std::int32_t foreColor_;
    std::int16_t mousePointer_ = 0;
    std::optional<QCursor> mouseIcon_;
    std::int32_t helpContextId_ = 0;
    Qt::FocusPolicy tabFocusPolicy_;
    bool tabStop_ = true;
};

} // namespace ct380
