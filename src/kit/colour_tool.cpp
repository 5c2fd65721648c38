// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "kit/colour_tool.h"

#include "resources/colours.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"
#include <CT380DUDeveviduze/host/com_error.h>

#include <QAbstractButton>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QToolTip>

#include <array>

namespace ct380 {
namespace {

// Runs a colour picker made of a button and a popup grid of cells. A click or key on the button
// leads to OpenPalette, which creates the popup once and opens it at the selected index. The popup
// tracks its own current cell and, on a pick, closes and calls UserPicked, which stores the index
// through SetSelectedIndex and raises ColourChanged. Indexes start at FirstPaletteIndex and end
// with "no colour", so they are shifted down before they address an array or a grid position.
constexpr int kPaletteColumns = 4;
constexpr int kCellSize = 18;
constexpr int kCellSpacing = 2;
constexpr int kSwatchInset = 3;
constexpr int kArrowWidth = 12;
constexpr int kFocusFrameWidth = 2;

bool InPalette(std::int16_t index)
{
    return index >= FirstPaletteIndex && index <= NoColourPaletteIndex;
}

// Takes colour entries only; PaintSwatch sorts out "no colour" before it calls this.
QColor SwatchColour(std::int16_t index)
{
    // For example, 0x0080FF gives red 255, green 128 and blue 0.
    const std::int32_t colour = PaletteColours[static_cast<std::size_t>(index - FirstPaletteIndex)];
    // Engine colours keep red in the lowest byte.
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

// A colour swatch with a one-pixel frame; "no colour" is an empty box crossed out. A disabled
// swatch keeps its colour (a locked style's colour must still be seen) in the disabled frame.
// Drawn on the logical pixel grid, so each line covers whole device pixels at any pixel ratio.
void PaintSwatch(QPainter& painter, const QRect& area, std::int16_t index, const QPalette& colours,
                 bool enabled)
{
    // The half-pixel inset centres the pen on the outermost pixels: an 18 by 18 area at the origin
    // becomes a box from 0.5 to 17.5.
    const QRectF box = QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5);
    const QColor frame =
        colours.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
    painter.save();
    painter.setPen(QPen(frame, 1.0));
    if (index == NoColourPaletteIndex)
        painter.setBrush(
            colours.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::Base));
    else
        painter.setBrush(SwatchColour(index));
    painter.drawRect(box);
    if (index == NoColourPaletteIndex) {
        // Switched on only after the frame is drawn, so the frame stays crisp and just the
        // diagonal is smoothed; restore takes the hint back.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawLine(box.bottomLeft(), box.topRight());
    }
    painter.restore();
}

// The button of the closed tool: the chosen colour and a drop arrow.
class ColourButton final : public QAbstractButton {
public:
    using QAbstractButton::QAbstractButton;

    void SetIndex(std::int16_t index)
    {
        index_ = index;
        update();
    }

    // This is 66 by 24 pixels, which leaves the swatch 48 by 18 once the insets and the arrow are
    // taken off.
    QSize sizeHint() const override { return {kCellSize * 3 + kArrowWidth, kCellSize + 6}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        option.initFrom(this);
        if (isDown())
            option.state |= QStyle::State_Sunken;
        painter.drawControl(QStyle::CE_PushButtonBevel, option);

        const QRect inner =
            rect().adjusted(kSwatchInset, kSwatchInset, -kSwatchInset, -kSwatchInset);
        PaintSwatch(painter, inner.adjusted(0, 0, -kArrowWidth, 0), index_, palette(), isEnabled());
        QStyleOption arrow;
        arrow.initFrom(this);
        // QRect::right is the last pixel inside the rectangle. At the hinted width inner runs from
        // 3 to 62, the swatch ends at 50 and the arrow covers 52 to 61.
        arrow.rect =
            QRect(inner.right() - kArrowWidth + 2, inner.top(), kArrowWidth - 2, inner.height());
        painter.drawPrimitive(QStyle::PE_IndicatorArrowDown, arrow);
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = inner.adjusted(-1, -1, 1, 1);
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }

private:
    std::int16_t index_ = FirstPaletteIndex;
};

// One entry of the open palette; its tool tip and accessible name are the colour's name.
class PaletteCell final : public QAbstractButton {
public:
    PaletteCell(std::int16_t index, QWidget* parent) : QAbstractButton(parent), index_(index)
    {
        const QString name = PaletteColourName(index);
        setToolTip(name);
        setAccessibleName(name);
        setText(name);
        // The current cell holds the focus, so each move is announced; the palette moves
        // through its cells itself (it filters their keys), so Tab does not.
        setFocusPolicy(Qt::ClickFocus);
    }

    std::int16_t Index() const noexcept { return index_; }
    void SetCurrent(bool current)
    {
        current_ = current;
        update();
    }

    QSize sizeHint() const override
    {
        // The "no colour" cell holds text, so its height follows the font. Its width of 72 stays
        // below the 78 that four columns and three gaps take, so it does not widen the grid.
        if (index_ != NoColourPaletteIndex)
            return {kCellSize, kCellSize};
        return {kCellSize * kPaletteColumns, fontMetrics().height() + 2 * kSwatchInset};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRect inner = rect().adjusted(kFocusFrameWidth, kFocusFrameWidth, -kFocusFrameWidth,
                                            -kFocusFrameWidth);
        // The highlight fills the whole cell and the content is painted over its middle, which
        // leaves a two-pixel border showing. The current cell and the one under the mouse can both
        // be lit.
        if (current_ || underMouse()) {
            painter.fillRect(rect(), palette().color(QPalette::Highlight));
        }
        if (index_ != NoColourPaletteIndex) {
            PaintSwatch(painter, inner, index_, palette(), true);
            return;
        }
        painter.fillRect(inner, palette().color(QPalette::Base));
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(inner, Qt::AlignCenter, text());
    }

    void enterEvent(QEnterEvent* event) override
    {
        // The paint code asks underMouse, so entering and leaving must each request a repaint.
        update();
        QAbstractButton::enterEvent(event);
    }
    void leaveEvent(QEvent* event) override
    {
        update();
        QAbstractButton::leaveEvent(event);
    }

private:
    std::int16_t index_;
    bool current_ = false;
};

} // namespace

// The dropped-down palette: sixteen colours in rows of four, then "no colour" across the
// bottom. Arrows move through it, Enter or Space picks, Esc closes it.
class ColourPalette final : public QFrame {
public:
    explicit ColourPalette(ColourTool& tool) : QFrame(&tool.Widget(), Qt::Popup), tool_(tool)
    {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setAccessibleName(LoadResString(res::ColourPaletteName));
        setFocusPolicy(Qt::StrongFocus);
        auto* grid = new QGridLayout(this);
        grid->setSpacing(kCellSpacing);
        grid->setContentsMargins(kCellSpacing, kCellSpacing, kCellSpacing, kCellSpacing);
        for (std::int16_t index = FirstPaletteIndex; index <= NoColourPaletteIndex; ++index) {
            auto* cell = new PaletteCell(index, this);
            // Index 7 has position 6, so it sits in row 1, column 2. "No colour", index 17, has
            // position 16 and starts row 4.
            const int position = index - FirstPaletteIndex;
            if (index == NoColourPaletteIndex)
                grid->addWidget(cell, position / kPaletteColumns, 0, 1, kPaletteColumns);
            else
                grid->addWidget(cell, position / kPaletteColumns, position % kPaletteColumns);
            QObject::connect(cell, &QAbstractButton::clicked, this, [this, index] { Pick(index); });
            cell->installEventFilter(this);
            cells_[static_cast<std::size_t>(position)] = cell;
        }
    }

    void Open(std::int16_t current, const QPoint& at)
    {
        // Set here because SetCurrent leaves the column alone. Opening on "no colour" gives 16 % 4
        // = 0, so Up then leads to the first column.
        column_ = (current - FirstPaletteIndex) % kPaletteColumns;
        // The palette is still hidden here, so SetCurrent only marks the cell; the focus follows
        // below, after the window is shown and activated.
        SetCurrent(current);
        move(at);
        show();
        activateWindow();
        FocusCurrent();
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (!HandleKey(event->key()))
            QFrame::keyPressEvent(event);
    }

    // A cell's keys are the palette's: Space picks like Enter, Tab stays put.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter sees a key before the cell does, so Space never reaches the cell's own button
        // handling. A key that HandleKey does not know goes on to the cell.
        if (event->type() == QEvent::KeyPress && watched != this)
            return HandleKey(static_cast<QKeyEvent*>(event)->key());
        return QFrame::eventFilter(watched, event);
    }

private:
    bool HandleKey(int key)
    {
        // The first index of the last colour row: 17 - 4 = 13, so that row is 13 to 16.
        const int bottomRow = NoColourPaletteIndex - kPaletteColumns;
        switch (key) {
        case Qt::Key_Left:
            MoveTo(current_ - 1);
            return true;
        case Qt::Key_Right:
            MoveTo(current_ + 1);
            return true;
        case Qt::Key_Up:
            // Going up from "no colour" uses the remembered column: Down from 15 keeps column 2,
            // and Up then returns to 13 + 2 = 15.
            if (current_ == NoColourPaletteIndex)
                MoveTo(bottomRow + column_);
            else
                MoveTo(current_ - kPaletteColumns);
            return true;
        case Qt::Key_Down:
            // From 13 to 16 this lands on "no colour", and from there it stays. A step down never
            // changes the column, so the remembered one is kept as it is.
            MoveTo(current_ >= bottomRow ? NoColourPaletteIndex : current_ + kPaletteColumns,
                   false);
            return true;
        case Qt::Key_Home:
            MoveTo(FirstPaletteIndex);
            return true;
        case Qt::Key_End:
            MoveTo(NoColourPaletteIndex);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            Pick(current_);
            return true;
        case Qt::Key_Escape:
            Close();
            return true;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            // The focus stays in the palette until it closes.
            return true;
        default:
            return false;
        }
    }

    // Moves within the palette; a step past either end stays where it is.
    void MoveTo(int index, bool keepColumn = true)
    {
        // The index arrives as an int that may lie outside the palette: Up from 2 asks for -2, and
        // Left from 1 asks for 0.
        if (!InPalette(static_cast<std::int16_t>(index)))
            return;
        // "No colour" spans the whole row and has no column of its own, so reaching it with Right
        // or End must not overwrite the remembered one.
        if (keepColumn && index != NoColourPaletteIndex)
            column_ = (index - FirstPaletteIndex) % kPaletteColumns;
        SetCurrent(static_cast<std::int16_t>(index));
    }

    void SetCurrent(std::int16_t index)
    {
        current_ = index;
        for (PaletteCell* cell : cells_)
            cell->SetCurrent(cell->Index() == index);
        if (isVisible())
            FocusCurrent();
    }

    void FocusCurrent()
    {
        cells_[static_cast<std::size_t>(current_ - FirstPaletteIndex)]->setFocus(
            Qt::PopupFocusReason);
    }

    // The tool's button takes the focus back, as a dropped-down list gives it back to its
    // combo box.
    void Close()
    {
        hide();
        tool_.Widget().setFocus(Qt::PopupFocusReason);
    }

    void Pick(std::int16_t index)
    {
        // Closing comes first, so the popup is hidden and the focus handed back before a
        // ColourChanged handler runs.
        Close();
        tool_.UserPicked(index);
    }

    ColourTool& tool_;
    // Indexes start at 1, so the value of the last index is also the number of cells: 1 to 17 fill
    // slots 0 to 16.
    std::array<PaletteCell*, NoColourPaletteIndex> cells_{};
    std::int16_t current_ = FirstPaletteIndex;
    // The column Up returns to from "no colour".
    int column_ = 0;
};

QString PaletteColourName(std::int16_t index)
{
    if (!InPalette(index))
        RaiseError(error_number::InvalidPropertyValue);
    // The name strings need consecutive ids in palette order: index 3 loads the id two after the
    // first.
    return LoadResString(res::FirstPaletteColourName + index - FirstPaletteIndex);
}

ColourTool::ColourTool(const ControlSite& site)
    : Control(site, new ColourButton(site.parent),
              {.hasFont = false,
               .hasForeColor = false,
               .hasTabStop = true,
               .hasHelpContextId = true,
               .backColor = ole_colour::ButtonFace})
{
    Button().setFocusPolicy(Qt::StrongFocus);
    QObject::connect(&Button(), &QAbstractButton::clicked, Context(), [this] { OpenPalette(); });
    // Gives the button its description and accessible name from the default index, before anything
    // is selected.
    ShowSelection();
}

ColourTool::~ColourTool()
{
    // The palette keeps a reference to this tool, so it must not outlive it. If the button was
    // destroyed first it took the popup along, the QPointer is null, and the delete does nothing.
    delete palette_.data();
}

QAbstractButton& ColourTool::Button() const
{
    return static_cast<QAbstractButton&>(Widget());
}

void ColourTool::SetSelectedIndex(std::int16_t index)
{
    if (!InPalette(index))
        RaiseError(error_number::InvalidPropertyValue);
    // Reached only with a valid index, which the array lookups that subtract FirstPaletteIndex
    // rely on.
    selectedIndex_ = index;
    ShowSelection();
}

std::int32_t ColourTool::SelectedColor() const noexcept
{
    if (selectedIndex_ == NoColourPaletteIndex)
        return ColourToolNoColour;
    return PaletteColours[static_cast<std::size_t>(selectedIndex_ - FirstPaletteIndex)];
}

void ColourTool::SetToolEnabled(bool enabled)
{
    // An open palette could still deliver a pick, so it goes before the tool is disabled. It is
    // hidden directly, not through Close, which would send the focus to the button.
    if (!enabled && PaletteOpen())
        palette_->hide();
    SetEnabled(enabled);
}

bool ColourTool::PaletteOpen() const noexcept
{
    return palette_ && palette_->isVisible();
}

void ColourTool::ShowSelection()
{
    // The button paints from its own copy of the index, so this method has to run after every
    // change of selectedIndex_.
    static_cast<ColourButton&>(Button()).SetIndex(selectedIndex_);
    Button().setAccessibleDescription(PaletteColourName(selectedIndex_));
    RefreshAccessibleName();
}

QString ColourTool::SpokenValue() const
{
    return PaletteColourName(selectedIndex_);
}

void ColourTool::OpenPalette()
{
    // Clicks and keys both end up here, so this one test covers a disabled button and a palette
    // that is already showing.
    if (!Button().isEnabled() || PaletteOpen())
        return;
    // Made on first use: most dialogs never open most of their pickers.
    if (!palette_)
        palette_ = new ColourPalette(*this);
    // The popup is a window of its own, so the button's lower left corner is converted to screen
    // coordinates.
    palette_->Open(selectedIndex_, Button().mapToGlobal(QPoint(0, Button().height())));
}

void ColourTool::UserPicked(std::int16_t index)
{
    // Picking the entry already chosen closes the palette but changes nothing, so no event is
    // raised.
    if (index == selectedIndex_)
        return;
    SetSelectedIndex(index);
    // Raised after the index is stored, so a handler reads the new colour.
    ColourChanged.Raise();
}

bool ColourTool::FilterWidgetEvent(QEvent& event)
{
    switch (event.type()) {
    case QEvent::KeyPress: {
        const auto& key = static_cast<const QKeyEvent&>(event);
        // F4 opens with any modifier. Down opens alone, with Alt or from the keypad; with Ctrl or
        // Shift a modifier bit remains and the key is passed on.
        const bool opens = key.key() == Qt::Key_F4 ||
                           (key.key() == Qt::Key_Down &&
                            (key.modifiers() & ~Qt::AltModifier & ~Qt::KeypadModifier) == 0);
        if (!opens)
            return false;
        OpenPalette();
        return true;
    }
    case QEvent::ToolTip:
        // Without a tool tip of its own the tool names its colour.
        if (!Button().toolTip().isEmpty())
            return false;
        QToolTip::showText(static_cast<const QHelpEvent&>(event).globalPos(),
                           PaletteColourName(selectedIndex_), &Button());
        return true;
    default:
        return false;
    }
}

} // namespace ct380
