// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "kit/form.h"

#include "kit/command_button.h"
#include "kit/context_help.h"
#include "kit/dialog_window.h"
#include "kit/event_boundary.h"
#include "kit/fit_layout.h"
#include "kit/label.h"
#include "kit/mouse_pointer.h"
#include "kit/readable_palette.h"
#include "kit/twips.h"
#include "runtime/logging_categories.h"

#include <CT380DUDeveviduze/host/com_error.h>

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QFont>
#include <QKeyEvent>

#include <algorithm>
#include <cmath>

namespace ct380 {

// The form's window: Enter and Esc press the Default and Cancel buttons, F1 shows the help of
// the control with the focus, the close box asks the form to unload. When the form goes while
// one of its handlers still runs, the window keeps the controls until Qt has left it.
class FormDialog final : public QDialog {
    Q_OBJECT

public:
    explicit FormDialog(Form& form) : form_(&form) { KeepDisabledTextReadable(); }

    void Orphan(std::vector<std::unique_ptr<Control>> controls) noexcept
    {
        form_ = nullptr;
        orphans_ = std::move(controls);
    }

    void setVisible(bool visible) override
    {
        if (visible && form_)
            form_->FitPending();
        QDialog::setVisible(visible);
        if (visible)
            KeepOnScreen(*this);
    }

protected:
    // Posted by the form when its controls changed, and by Qt when a control's size hint did.
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest && form_) {
            form_->fitDirty_ = true;
            form_->FitPending();
        }
        return QDialog::event(event);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            event->accept();
            if (plain && form_)
                form_->PressButton(&CommandButton::Default);
            return;
        case Qt::Key_Escape:
            // Never QDialog's reject(): the window hides only when the form says so.
            event->accept();
            if (plain && form_)
                form_->PressButton(&CommandButton::Cancel);
            return;
        case Qt::Key_F1:
            event->accept();
            if (plain && form_)
                ShowContextHelpFor(*form_);
            return;
        default:
            QWidget::keyPressEvent(event);
        }
    }

    void closeEvent(QCloseEvent* event) override
    {
        event->ignore();
        if (form_)
            form_->UnloadFor(unload_mode::FormControlMenu);
    }

    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::ApplicationPaletteChange)
            KeepDisabledTextReadable();
        QDialog::changeEvent(event);
    }

    // A read-only value in a disabled field, a disabled label: texts the user reads. Every
    // form's window takes the application's palette with its disabled texts made readable
    // (ReadablePalette), given once to the windows of this class rather than to each window:
    // one palette, so the style's cached pictures serve every form. Made again when the
    // application's palette changes; setting an equal one changes nothing, which ends the
    // round of change events it sends. Qt passes a class's palette on to windows only as they
    // resolve theirs, so this one resolves it again (an empty palette sets no colour of its
    // own and keeps the class's, shared).
    void KeepDisabledTextReadable()
    {
        const char* const windows = staticMetaObject.className();
        // Without roles of its own set, a window and its controls take it as it is, without a
        // copy each.
        QPalette readable = ReadablePalette(QGuiApplication::palette());
        readable.setResolveMask(0);
        if (QApplication::palette(windows) != readable)
            QApplication::setPalette(readable, windows);
        setPalette(QPalette());
    }

private:
    Form* form_;
    std::vector<std::unique_ptr<Control>> orphans_;
};

// Qt tells a container that a control in it changed its size hint (a new caption, a new
// font); the form fits its controls again.
class FitWatcher final : public QObject {
public:
    explicit FitWatcher(Form& form) : form_(form) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            form_.RequestFit();
        return false;
    }

private:
    Form& form_;
};

// The dialog units of the font the form last fitted in.
struct Form::Units {
    QFont font;
    DialogUnits units;
};

Form::Form(QString name)
    : name_(std::move(name)), dialog_(new FormDialog(*this)),
      fitWatcher_(std::make_unique<FitWatcher>(*this)),
      designWidth_(PixelsToTwips(dialog_->width())),
      designHeight_(PixelsToTwips(dialog_->height())), alive_(std::make_shared<int>(0))
{
    dialog_->setObjectName(name_);
}

Form::~Form()
{
    alive_.reset();
    for (Control& control : controls_)
        control.Detach();
    auto* dialog = static_cast<FormDialog*>(dialog_);
    dialog->Orphan(controls_.TakeAll());
    dialog->hide();
    if (InsideGuardedHandler())
        dialog->deleteLater();
    else
        delete dialog;
}

QString Form::Caption() const
{
    return dialog_->windowTitle();
}

void Form::SetCaption(const QString& caption)
{
    dialog_->setWindowTitle(caption);
}

ControlSite Form::PrepareSite(const QString& name, Control* container, std::int16_t index)
{
    if (name.isEmpty() || index < -1)
        RaiseError(error_number::InvalidPropertyValue);
    // An array element may not share its name with a single control, nor one with an array.
    if (const std::vector<Control*>* named = controls_.Named(name)) {
        const auto clashes = [&](const Control* taken) {
            return index == -1 || taken->Index() == -1 || taken->Index() == index;
        };
        if (std::any_of(named->begin(), named->end(), clashes))
            RaiseError(error_number::ObjectAlreadyLoaded);
    }
    QWidget* parent = dialog_;
    if (container) {
        if (container->form_ != this || !container->ChildArea())
            RaiseError(error_number::InvalidPropertyValue);
        parent = container->ChildArea();
        parent->installEventFilter(fitWatcher_.get());
    }
    return {*this, name, index, container, parent};
}

void Form::Adopt(std::unique_ptr<Control> control)
{
    Control& added = *control;
    Control* previous = controls_.Count() > 0 ? &controls_.Item(controls_.Count() - 1) : nullptr;
    controls_.Append(std::move(control));
    tabOrder_.push_back(&added);
    ChainLast();
    if (auto* label = dynamic_cast<Label*>(previous); label && added.TakesNameFromLabel()) {
        label->LinkField(added);
        added.namingLabel_ = label;
    }
    added.RefreshAccessibleName();
    // Qt shows a child with its parent, but not one added to a parent already shown. Showing
    // it only then also leaves the styling of controls on hidden pages until they are shown.
    if (added.Widget().parentWidget()->isVisible())
        added.Widget().show();
}

void Form::Load()
{
    if (loaded_)
        return;
    loaded_ = true;
    RunGuarded(QStringLiteral("Form_Load"), [&] { Form_Load(); });
}

bool Form::Unload()
{
    return UnloadFor(unload_mode::FormCode);
}

bool Form::UnloadFor(std::int16_t unloadMode) noexcept
{
    if (!loaded_)
        return true;
    // The hooks may end the command that owns this form.
    const std::weak_ptr<int> alive = alive_;
    bool cancel = false;
    RunGuarded(QStringLiteral("Form_QueryUnload"), [&] { Form_QueryUnload(cancel, unloadMode); });
    if (alive.expired())
        return true;
    if (cancel)
        return false;
    RunGuarded(QStringLiteral("Form_Unload"), [&] { Form_Unload(cancel); });
    if (alive.expired())
        return true;
    if (cancel)
        return false;
    loaded_ = false;
    focused_ = nullptr;
    dialog_->hide();
    return true;
}

void Form::Show()
{
    const std::weak_ptr<int> alive = alive_;
    Load();
    if (!alive.expired())
        dialog_->show();
}

void Form::Hide()
{
    dialog_->hide();
}

bool Form::Visible() const
{
    return dialog_->isVisible();
}

void Form::SetVisible(bool visible)
{
    if (visible)
        Show();
    else
        Hide();
}

double Form::Left() const
{
    return PixelsToTwips(dialog_->x());
}

double Form::Top() const
{
    return PixelsToTwips(dialog_->y());
}

double Form::Width() const
{
    return designWidth_;
}

double Form::Height() const
{
    return designHeight_;
}

void Form::SetLeft(double left)
{
    dialog_->move(TwipsToPixels(left), dialog_->y());
}

void Form::SetTop(double top)
{
    dialog_->move(dialog_->x(), TwipsToPixels(top));
}

namespace {
// A fixed-size dialog keeps its fixed size when code gives it another.
void ResizeDialog(QDialog& dialog, QSize size)
{
    if (dialog.minimumSize() == dialog.maximumSize())
        dialog.setFixedSize(size);
    else
        dialog.resize(size);
}
} // namespace

void Form::SetWidth(double width)
{
    if (width < 0)
        RaiseError(error_number::InvalidPropertyValue);
    designWidth_ = width;
    RequestFit();
}

void Form::SetHeight(double height)
{
    if (height < 0)
        RaiseError(error_number::InvalidPropertyValue);
    designHeight_ = height;
    RequestFit();
}

void Form::PlaceAtDesign(Control& control)
{
    const QFont font = dialog_->font();
    if (!units_ || units_->font != font)
        units_ = std::make_unique<Units>(Units{font, DialogUnitsOf(font)});
    const DialogUnits& units = units_->units;
    const auto x = [&](double twips) {
        return static_cast<int>(std::lround(twips * units.across));
    };
    const auto y = [&](double twips) { return static_cast<int>(std::lround(twips * units.down)); };
    const int left = x(control.Left());
    const int top = y(control.Top());
    control.Widget().setGeometry(left, top, x(control.Left() + control.Width()) - left,
                                 y(control.Top() + control.Height()) - top);
    RequestFit();
}

// Until the window is shown nothing is fitted: showing it fits once what changed before.
void Form::RequestFit()
{
    fitDirty_ = true;
    if (fitPosted_ || !dialog_->isVisible())
        return;
    fitPosted_ = true;
    QCoreApplication::postEvent(dialog_, new QEvent(QEvent::LayoutRequest));
}

void Form::FitPending() noexcept
{
    fitPosted_ = false;
    if (!fitDirty_)
        return;
    try {
        Fit();
    } catch (const std::exception& error) {
        qCWarning(lcKit) << "form" << name_ << "could not fit its controls:" << error.what();
    } catch (...) {
        qCWarning(lcKit) << "form" << name_ << "could not fit its controls";
    }
}

// A window that was placed grows about its centre, where it was put (over its owner).
void Form::Fit()
{
    fitDirty_ = false;
    const QSize size = FitLayout(*this);
    if (size == dialog_->size())
        return;
    const QPoint centre = dialog_->frameGeometry().center();
    ResizeDialog(*dialog_, size);
    if (dialog_->testAttribute(Qt::WA_Moved)) {
        QRect frame = dialog_->frameGeometry();
        frame.moveCenter(centre);
        dialog_->move(frame.topLeft());
    }
    if (dialog_->isVisible() || dialog_->testAttribute(Qt::WA_Moved))
        KeepOnScreen(*dialog_);
}

void Form::SetMousePointer(std::int16_t pointer)
{
    if (const auto cursor = CursorForPointer(pointer))
        dialog_->setCursor(*cursor);
    else
        dialog_->unsetCursor();
    mousePointer_ = pointer;
}

// Qt sends FocusOut to the old field before FocusIn to the new; when it sent nothing (an
// inactive window) the form still raises LostFocus before GotFocus.
void Form::NoteFocusIn(Control& control) noexcept
{
    if (focused_ == &control)
        return;
    if (Control* left = std::exchange(focused_, nullptr))
        left->LostFocus.Raise();
    if (!control.form_)
        return;
    focused_ = &control;
    control.GotFocus.Raise();
}

void Form::NoteFocusOut(Control& control) noexcept
{
    if (focused_ != &control)
        return;
    focused_ = nullptr;
    control.LostFocus.Raise();
}

std::int16_t Form::TabIndexOf(const Control& control) const
{
    const auto at = std::find(tabOrder_.begin(), tabOrder_.end(), &control);
    return static_cast<std::int16_t>(at - tabOrder_.begin());
}

void Form::MoveInTabOrder(Control& control, std::int16_t tabIndex)
{
    tabOrder_.erase(std::find(tabOrder_.begin(), tabOrder_.end(), &control));
    const auto position =
        std::min<std::size_t>(static_cast<std::size_t>(tabIndex), tabOrder_.size());
    tabOrder_.insert(tabOrder_.begin() + static_cast<std::ptrdiff_t>(position), &control);
    ApplyTabChain();
}

// A control added last goes after the last one that takes the focus, which is all that
// changes in the chain.
void Form::ChainLast()
{
    Control& added = *tabOrder_.back();
    if (added.tabFocusPolicy_ == Qt::NoFocus)
        return;
    for (auto at = tabOrder_.rbegin() + 1; at != tabOrder_.rend(); ++at) {
        if ((*at)->tabFocusPolicy_ != Qt::NoFocus) {
            QWidget::setTabOrder(&(*at)->Widget(), &added.Widget());
            return;
        }
    }
}

void Form::ApplyTabChain()
{
    QWidget* previous = nullptr;
    for (Control* control : tabOrder_) {
        if (control->tabFocusPolicy_ == Qt::NoFocus)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, &control->Widget());
        previous = &control->Widget();
    }
}

void Form::PressButton(bool (CommandButton::*role)() const) noexcept
{
    for (Control& control : controls_) {
        auto* button = dynamic_cast<CommandButton*>(&control);
        if (!button || !(button->*role)())
            continue;
        if (button->Widget().isVisible() && button->Widget().isEnabled())
            button->Press();
        return;
    }
}

} // namespace ct380

#include "form.moc"
