// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "kit/control.h"

#include "kit/access_key.h"
#include "kit/form.h"
#include "kit/label.h"
#include "kit/mouse_pointer.h"
#include "kit/twips.h"
#include <CT380DUDeveviduze/host/com_error.h>

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace ct380 {

// Watches the control's widget and carries its signal connections, so that both end when the
// control does, even while Qt keeps the widget a little longer.
class ControlEventFilter final : public QObject {
public:
    explicit ControlEventFilter(Control& control) : control_(control) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Events of other objects pass through. For the control's own widget, true stops the event
        // before the widget sees it.
        return watched == &control_.Widget() && control_.HandleWidgetEvent(*event);
    }

private:
    // The control owns the filter through filter_, so the filter never outlasts it.
    Control& control_;
};

namespace {

constexpr std::int16_t kLeftButton = 1;
constexpr std::int16_t kRightButton = 2;
constexpr std::int16_t kMiddleButton = 4;
constexpr std::int16_t kShiftKey = 1;
constexpr std::int16_t kCtrlKey = 2;
constexpr std::int16_t kAltKey = 4;

// Left and middle held together give 1 + 4 = 5. Further buttons, such as back and forward, are
// left out.
std::int16_t ButtonBits(Qt::MouseButtons buttons)
{
    std::int16_t bits = 0;
    if (buttons & Qt::LeftButton)
        bits |= kLeftButton;
    if (buttons & Qt::RightButton)
        bits |= kRightButton;
    if (buttons & Qt::MiddleButton)
        bits |= kMiddleButton;
    return bits;
}

// Shift and Alt together give 1 + 4 = 5. Qt's own modifier flags do not fit into 16 bits, so they
// are translated one by one.
std::int16_t ShiftBits(Qt::KeyboardModifiers modifiers)
{
    std::int16_t bits = 0;
    if (modifiers & Qt::ShiftModifier)
        bits |= kShiftKey;
    if (modifiers & Qt::ControlModifier)
        bits |= kCtrlKey;
    if (modifiers & Qt::AltModifier)
        bits |= kAltKey;
    return bits;
}

// Switching to another window, or opening a popup, is not leaving the field.
bool LeavesField(const QFocusEvent& event)
{
    return event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason;
}

// Keys that type a character; Tab moves the focus instead.
std::optional<std::int16_t> TypedCharacter(const QKeyEvent& event)
{
    // Arrows and other keys without a text are left out, as are keys that yield several code
    // units. Tab has a text of one character, so it must be ruled out by its key.
    if (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab || event.text().size() != 1)
        return std::nullopt;
    // The UTF-16 code unit as a signed number: the euro sign gives 8364, while units from 0x8000
    // up turn negative, so 0xFF21 gives -223.
    return static_cast<std::int16_t>(event.text().at(0).unicode());
}

} // namespace

// Starting geometry and focus policy are read from the new widget, the colours from the traits.
// The filter only stores its reference to the half-built control here, and it gets no event until
// it is installed at the end of the body.
Control::Control(const ControlSite& site, QWidget* widget, const ControlTraits& traits)
    : name_(site.name), form_(&site.form), index_(site.index), container_(site.container),
      widget_(widget), traits_(traits), filter_(std::make_unique<ControlEventFilter>(*this)),
      design_(PixelsToTwips(widget->x()), PixelsToTwips(widget->y()),
              PixelsToTwips(widget->width()), PixelsToTwips(widget->height())),
      font_(*widget), backColor_(traits.backColor), foreColor_(traits.foreColor),
      tabFocusPolicy_(widget->focusPolicy())
{
    widget_->setObjectName(name_);
    // Without tracking, Qt reports mouse moves only while a button is held.
    widget_->setMouseTracking(true);
    widget_->installEventFilter(filter_.get());
}

// Defined here because destroying filter_ needs the complete ControlEventFilter type.
Control::~Control() = default;

EventDeclaration Control::DeclareEvent(const char* eventName)
{
    return {events_, name_, eventName};
}

QObject* Control::Context() const noexcept
{
    return filter_.get();
}

Form& Control::OwnerForm() const
{
    if (!form_)
        RaiseError(error_number::ObjectVariableNotSet);
    return *form_;
}

Form& Control::Parent() const
{
    return OwnerForm();
}

// Cuts the control off from its form. Afterwards OwnerForm raises error 91, widget events are no
// longer handled, and geometry changes are stored without being shown.
void Control::Detach() noexcept
{
    events_.DisconnectAll();
    form_ = nullptr;
}

bool Control::Enabled() const
{
    // isEnabled() would also be false inside a disabled container; this attribute records only the
    // widget's own setting.
    return !widget_->testAttribute(Qt::WA_ForceDisabled);
}

void Control::SetEnabled(bool enabled)
{
    widget_->setEnabled(enabled);
}

bool Control::Visible() const
{
    // A control in a hidden container still counts as visible here unless it was hidden itself.
    return !widget_->isHidden();
}

void Control::SetVisible(bool visible)
{
    widget_->setVisible(visible);
    RequestFit();
}

void Control::RequestFit()
{
    if (form_)
        form_->RequestFit();
}

void Control::ApplyColour(std::int32_t colour, bool background)
{
    // Resolved against the application's palette for this widget, so a colour set here earlier
    // does not influence the new one.
    const QColor value = ColourFromOle(colour, QApplication::palette(widget_));
    QPalette palette = widget_->palette();
    // Widgets paint with different palette roles, so the widget is asked which one it uses.
    palette.setColor(background ? widget_->backgroundRole() : widget_->foregroundRole(), value);
    widget_->setPalette(palette);
}

void Control::SetBackColor(std::int32_t colour)
{
    ApplyColour(colour, true);
    // Without this a child widget can let its parent's background show through in place of the
    // colour.
    widget_->setAutoFillBackground(true);
    // Kept as given, so that BackColor returns the same number and not the colour it was resolved
    // to.
    backColor_ = colour;
}

std::int32_t Control::ForeColor() const
{
    if (!traits_.hasForeColor)
        RaiseNotSupported();
    return foreColor_;
}

void Control::SetForeColor(std::int32_t colour)
{
    if (!traits_.hasForeColor)
        RaiseNotSupported();
    ApplyColour(colour, false);
    foreColor_ = colour;
}

std::int16_t Control::TabIndex() const
{
    return OwnerForm().TabIndexOf(*this);
}

void Control::SetTabIndex(std::int16_t tabIndex)
{
    if (tabIndex < 0)
        RaiseError(error_number::InvalidPropertyValue);
    OwnerForm().MoveInTabOrder(*this, tabIndex);
}

bool Control::TabStop() const
{
    if (!traits_.hasTabStop)
        RaiseNotSupported();
    return tabStop_;
}

// Starts from the policy recorded at construction, not the current one, so switching off and on
// again loses nothing: StrongFocus, 11, without TabFocus, 1, leaves 10, and True brings 11 back.
void Control::SetTabStop(bool tabStop)
{
    if (!traits_.hasTabStop)
        RaiseNotSupported();
    // Without a tab stop the control is still focused by a click.
    const int policy = tabStop ? tabFocusPolicy_ : (tabFocusPolicy_ & ~Qt::TabFocus);
    widget_->setFocusPolicy(static_cast<Qt::FocusPolicy>(policy));
    tabStop_ = tabStop;
}

ControlFont& Control::Font()
{
    if (!traits_.hasFont)
        RaiseNotSupported();
    return font_;
}

void Control::SetMousePointer(std::int16_t pointer)
{
    // Applied before it is stored, so the old value stays if this throws.
    ShowCursor(pointer, mouseIcon_);
    mousePointer_ = pointer;
}

void Control::SetMouseIcon(const std::optional<QCursor>& icon)
{
    // Uses the stored pointer, so pointer and icon can be set in either order.
    ShowCursor(mousePointer_, icon);
    mouseIcon_ = icon;
}

void Control::ShowCursor(std::int16_t pointer, const std::optional<QCursor>& icon)
{
    // When the pointer calls for no particular cursor, the one set earlier is dropped instead of
    // left standing.
    if (const auto cursor = CursorForPointer(pointer, icon ? &*icon : nullptr))
        widget_->setCursor(*cursor);
    else
        widget_->unsetCursor();
}

QString Control::ToolTipText() const
{
    return widget_->toolTip();
}

void Control::SetToolTipText(const QString& text)
{
    widget_->setToolTip(text);
}

std::int32_t Control::HelpContextID() const
{
    if (!traits_.hasHelpContextId)
        RaiseNotSupported();
    return helpContextId_;
}

void Control::SetHelpContextID(std::int32_t helpContextId)
{
    if (!traits_.hasHelpContextId)
        RaiseNotSupported();
    helpContextId_ = helpContextId;
}

// The position and size setters all end here. An absent value keeps the stored one, so
// SetLeft(300) leaves top, width and height alone. Negative sizes are refused before anything
// changes; negative positions are allowed. Only twips are stored, and the form does the placing.
void Control::SetGeometryTwips(std::optional<double> left, std::optional<double> top,
                               std::optional<double> width, std::optional<double> height)
{
    if ((width && *width < 0) || (height && *height < 0))
        RaiseError(error_number::InvalidPropertyValue);
    design_ = {left.value_or(design_.left()), top.value_or(design_.top()),
               width.value_or(design_.width()), height.value_or(design_.height())};
    if (form_)
        form_->PlaceAtDesign(*this);
}

void Control::SetLeft(double left)
{
    SetGeometryTwips(left, std::nullopt, std::nullopt, std::nullopt);
}

void Control::SetTop(double top)
{
    SetGeometryTwips(std::nullopt, top, std::nullopt, std::nullopt);
}

void Control::SetWidth(double width)
{
    SetGeometryTwips(std::nullopt, std::nullopt, width, std::nullopt);
}

void Control::SetHeight(double height)
{
    SetGeometryTwips(std::nullopt, std::nullopt, std::nullopt, height);
}

void Control::Move(double left, double top, double width, double height)
{
    // One call with all four values, so the form places the control once and not four times.
    SetGeometryTwips(left, top, width, height);
}

void Control::SetFocus()
{
    // Fetched first, so that a control whose form has gone raises error 91 before any focus moves.
    Form& form = OwnerForm();
    // These ask for the effective state, containers and window included, where Visible and Enabled
    // give only the control's own setting.
    if (!widget_->isVisible() || !widget_->isEnabled() || widget_->focusPolicy() == Qt::NoFocus)
        RaiseError(error_number::InvalidProcedureCall);
    widget_->setFocus(Qt::OtherFocusReason);
    // An inactive window moves its focus without sending focus events; the form then raises
    // LostFocus and GotFocus itself (it does nothing when Qt already did).
    form.NoteFocusIn(*this);
}

QString Control::AccessibleName() const
{
    QString name;
    // HasCaption must be asked before Caption, which raises error 438 in kinds of control that
    // have none.
    if (!accessibleName_.isEmpty())
        name = accessibleName_;
    else if (HasCaption() && !Caption().isEmpty())
        name = StripAccessKeys(Caption());
    else if (namingLabel_ && !namingLabel_->Caption().isEmpty())
        name = StripAccessKeys(namingLabel_->Caption());
    // The value follows the name, so "Colour" and "Red" give "Colour Red". A value without a name
    // stands alone, and name_ is the last resort when both are empty.
    const QString value = SpokenValue();
    if (value.isEmpty())
        return name.isEmpty() ? name_ : name;
    return name.isEmpty() ? value : name + QLatin1Char(' ') + value;
}

void Control::SetAccessibleName(const QString& name)
{
    accessibleName_ = name;
    RefreshAccessibleName();
}

// Each name given is announced to assistive technology; an unchanged one is not given again.
void Control::RefreshAccessibleName()
{
    const QString name = AccessibleName();
    if (name != widget_->accessibleName())
        widget_->setAccessibleName(name);
}

QString Control::Text() const
{
    RaiseNotSupported();
}

void Control::SetText(const QString&)
{
    RaiseNotSupported();
}

QString Control::Caption() const
{
    RaiseNotSupported();
}

void Control::SetCaption(const QString&)
{
    RaiseNotSupported();
}

void Control::RaiseClickOnRelease(const QEvent& event)
{
    if (event.type() != QEvent::MouseButtonRelease)
        return;
    const auto& mouse = static_cast<const QMouseEvent&>(event);
    // Qt sends the release to the widget that took the press, even when the pointer has left it.
    // Dragging off before letting go therefore gives no Click.
    if (mouse.button() == Qt::LeftButton && widget_->rect().contains(mouse.position().toPoint()))
        Click.Raise();
}

// Turns Qt events into the control's own and tells the form about focus moves; the derived class
// then gets its turn through FilterWidgetEvent. True keeps the event from the widget.
bool Control::HandleWidgetEvent(QEvent& event)
{
    if (!form_)
        return false;
    switch (event.type()) {
    case QEvent::FocusIn:
        form_->NoteFocusIn(*this);
        break;
    case QEvent::FocusOut:
        if (LeavesField(static_cast<const QFocusEvent&>(event)))
            form_->NoteFocusOut(*this);
        break;
    case QEvent::MouseButtonDblClick:
        DblClick.Raise();
        break;
    case QEvent::MouseMove: {
        const auto& mouse = static_cast<const QMouseEvent&>(event);
        const QPoint at = mouse.position().toPoint();
        // Measured from this widget's own corner, unlike Left and Top, which are relative to the
        // container.
        MouseMove.Raise(ButtonBits(mouse.buttons()), ShiftBits(mouse.modifiers()),
                        PixelsToTwips(at.x()), PixelsToTwips(at.y()));
        break;
    }
    case QEvent::KeyPress:
        if (const auto typed = TypedCharacter(static_cast<const QKeyEvent&>(event))) {
            // Handlers get this copy by reference. Only setting it to 0 has an effect; another
            // value does not change what the widget receives.
            std::int16_t keyAscii = *typed;
            KeyPress.Raise(keyAscii);
            if (keyAscii == 0)
                return true;
        }
        break;
    default:
        break;
    }
    // Tested again because a handler run above may have detached the control from its form. The
    // derived class is then not called.
    return form_ && FilterWidgetEvent(event);
}

} // namespace ct380
