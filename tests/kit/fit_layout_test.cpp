// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause
#include "kit/combo_box.h"
#include "kit/fit_layout.h"
#include "kit/form.h"
#include "kit/frame.h"
#include "kit/label.h"
#include "kit/text_box.h"
#include "support/fit_check.h"

#include <QCoreApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

namespace ct380::testing {
namespace {

// A row of a label and its field with a list below the label, drawn for a small font: the
// label's caption and the list's entries are far wider than their boxes.
class FitLayoutTest : public ::testing::Test {
protected:
    FitLayoutTest()
    {
        frame_ = form_.Add<Frame>(QStringLiteral("fraCase"));
        frame_->Move(120, 120, 3000, 1200);
        frame_->SetCaption(QStringLiteral("Case"));
        label_ = form_.Add<Label>(QStringLiteral("lblCase"), frame_, -1,
                                  QStringLiteral("Summer maximum throughput case:"));
        label_->Move(120, 240, 900, 255);
        field_ = form_.Add<TextBox>(QStringLiteral("txtCase"), frame_, -1, QStringLiteral("A"));
        field_->Move(1080, 240, 1200, 315);
        list_ =
            form_.Add<ComboBox>(QStringLiteral("cboCase"), frame_, -1, ComboBoxStyle::DropdownList);
        list_->Move(120, 600, 900, 315);
        list_->AddItem(QStringLiteral("Executive Wide (10.5in x 7.5in)"));
        form_.SetWidth(3300);
        form_.SetHeight(1500);
    }

    Form form_{QStringLiteral("frmFit")};
    Frame* frame_;
    Label* label_;
    TextBox* field_;
    ComboBox* list_;
};

TEST_F(FitLayoutTest, WhatDoesNotFitGrowsAndMovesItsNeighboursAndTheFormAlong)
{
    const DialogUnits units = DialogUnitsOf(form_.Widget().font());
    form_.Fit();

    EXPECT_EQ(FitProblems(form_.Widget()), QStringList());
    const QRect label = label_->Widget().geometry();
    const QRect field = field_->Widget().geometry();
    // The field keeps its gap after the label, and the list its column under it.
    EXPECT_EQ(field.left() - label.right(),
              std::lround(1080 * units.across) - std::lround(1020 * units.across) + 1);
    EXPECT_EQ(list_->Widget().x(), label.x());
    EXPECT_GE(frame_->Widget().geometry().right(), field.right());
    EXPECT_GT(form_.Widget().width(), std::lround(3300 * units.across));
    // Scripts still read the twips they gave.
    EXPECT_DOUBLE_EQ(label_->Width(), 900);
    EXPECT_DOUBLE_EQ(field_->Left(), 1080);
    EXPECT_DOUBLE_EQ(form_.Width(), 3300);
}

TEST_F(FitLayoutTest, ATextSetOnAShownFormIsFittedOnceItsEventsAreHandled)
{
    form_.Show();
    field_->SetText(QStringLiteral("/a/path/to/a/picture/that/is/much/longer/than/its/box.png"));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(FitProblems(form_.Widget()), QStringList());
    form_.Hide();
}

TEST_F(FitLayoutTest, ARightToLeftFormIsMirroredWhole)
{
    form_.Fit();
    const QRect label = label_->Widget().geometry();
    const QRect frame = frame_->Widget().geometry();
    form_.Widget().setLayoutDirection(Qt::RightToLeft);
    form_.Fit();

    EXPECT_EQ(frame_->Widget().geometry().right(), form_.Widget().width() - 1 - frame.left());
    EXPECT_EQ(label_->Widget().geometry().right(), frame.width() - 1 - label.left());
    EXPECT_EQ(FitProblems(form_.Widget()), QStringList());
}

// A window placed past the screen's edge, or grown past it, is moved back onto the screen.
TEST_F(FitLayoutTest, AShownFormStaysOnItsScreen)
{
    const QRect available = form_.Widget().screen()->availableGeometry();
    form_.Widget().move(available.right() - 10, available.bottom() - 10);
    form_.Show();
    EXPECT_TRUE(available.contains(form_.Widget().frameGeometry()))
        << form_.Widget().frameGeometry().x() << "," << form_.Widget().frameGeometry().y();
    form_.Hide();
}

} // namespace
} // namespace ct380::testing
