// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "engine_fixture.h"

#include "sim/engine/sim_line.h"
#include "sim/engine/sim_symbol.h"
#include "support/com_error_matchers.h"
#include <CT380DUDeveviduze/host/com_error.h>
#include <CT380DUDeveviduze/host/object_types.h>

#include <QStringList>

namespace ct380::sim {
namespace {

using ct380::testing::RaisesComError;

// Tests line formatting from the drawing's stock of dash patterns and linear styles down to single
// objects. Assigning a named style gives the object a copy of its own: later edits show on that
// object but reach neither the named style nor other objects that were given it. Symbols are also
// formatted by name, and a read-only drawing refuses style writes as well as geometry writes.
class LineFormatTest : public testing::EngineFixture {};

TEST_F(LineFormatTest, TheDrawingOffersTheTenLineTypesAndTheStandardStyles)
{
    QStringList patterns;
    const auto patternList = drawing().DashPatterns();
    for (const auto& pattern : *patternList)
        patterns << pattern->Name();
    // Only presence is checked, not order, and the drawing must offer further patterns beyond
    // these ten.
    const QStringList lineTypes{"Continuous",   "Dash",   "Chain",    "Centered Chain",
                                "Double Chain", "Dot",    "Dash Dot", "Dash Dash Dot",
                                "Dash Dot Dot", "End Gap"};
    for (const auto& type : lineTypes)
        EXPECT_TRUE(patterns.contains(type)) << type.toStdString();
    EXPECT_GT(patterns.size(), lineTypes.size());

    const auto styles = drawing().LinearStyles();
    // Stops the test before the list is indexed if it is too short. Items count from 1, and the
    // first is the fixed As Drawn style, which has no colour of its own.
    ASSERT_GT(styles->Count(), 2);
    EXPECT_EQ(styles->Item(1)->Name(), QStringLiteral("As Drawn"));
    EXPECT_FALSE(styles->Item(1)->Modifiable());
    EXPECT_EQ(styles->Item(1)->Color(), NoColour);
    EXPECT_TRUE(drawing().FindLinearStyle("Default")->Modifiable());
    // A style without a pattern answers Nothing here, so callers must test for that before they
    // ask for the pattern's name.
    EXPECT_TRUE(drawing().FindLinearStyle("Default")->Pattern().IsNothing());
    EXPECT_EQ(drawing().FindLinearStyle("Instrument Signal")->Pattern()->Name(),
              QStringLiteral("Dash"));
}

TEST_F(LineFormatTest, AnObjectsStyleIsItsOwnCopyOfANamedStyle)
{
    auto first = drawing().Add<SimLine>(geometry::Point2{}, geometry::Point2{1, 0});
    auto second = drawing().Add<SimLine>(geometry::Point2{}, geometry::Point2{0, 1});
    EXPECT_EQ(first->LinearStyle()->Name(), QStringLiteral("Default"));
    const auto named = Ref<LinearStyle>(drawing().FindLinearStyle("Utility Line"));
    first->SetLinearStyle(named);
    second->SetLinearStyle(named);

    auto own = first->LinearStyle();
    EXPECT_EQ(own->Name(), QStringLiteral("Utility Line"));
    // The name matches but the identity must not: a shared object would let the edits below change
    // the named style.
    EXPECT_FALSE(own.Is(named));
    own->SetColor(0x0000FF);
    own->SetWidth(0.0007);
    own->SetPattern(Ref<DashPattern>(drawing().FindDashPattern("Dot")));
    // Fetching the style again shows that the edits went into the line itself and not into a
    // detached copy.
    EXPECT_EQ(first->LinearStyle()->Color(), 0x0000FF);
    EXPECT_EQ(first->LinearStyle()->Pattern()->Name(), QStringLiteral("Dot"));
    // The second line was given the same named style and still has its colour; the named width
    // also stays at 0.00035 after 0.0007 was written to the copy.
    EXPECT_EQ(second->LinearStyle()->Color(), named->Color());
    EXPECT_DOUBLE_EQ(named->Width(), 0.00035);
    // An empty reference is allowed for a pattern and clears it, whereas an empty style is refused
    // at the end of this test.
    own->SetPattern({});
    EXPECT_TRUE(first->LinearStyle()->Pattern().IsNothing());
    EXPECT_THROW(own->SetWidth(-1), ComError);
    EXPECT_THROW(first->SetLinearStyle({}), ComError);
}

TEST_F(LineFormatTest, ASymbolsFormatIsWrittenByName)
{
    auto symbol = drawing().Add<SimSymbol>(QStringLiteral("Pump"), geometry::Point2{});
    EXPECT_EQ(symbol->LinearName(), QStringLiteral("As Drawn"));
    symbol->SetLinearName(QStringLiteral("Centre Line"));
    EXPECT_EQ(symbol->LinearName(), QStringLiteral("Centre Line"));
    // Applying a style by name brings its pattern along, so the dash name changes without having
    // been written.
    EXPECT_EQ(symbol->DashName(), QStringLiteral("Chain"));
    symbol->SetLinearColor(0x00FF00);
    symbol->SetWidth(0.0005);
    // An empty dash name clears the pattern, while an unknown one such as Wavy raises an error.
    symbol->SetDashName(QString());
    EXPECT_EQ(symbol->LinearColor(), 0x00FF00);
    EXPECT_DOUBLE_EQ(symbol->Width(), 0.0005);
    EXPECT_TRUE(symbol->DashName().isEmpty());
    EXPECT_TRUE(symbol->LinearStyle()->Pattern().IsNothing());
    symbol->SetDashName(QStringLiteral("Dash Dot"));
    EXPECT_EQ(symbol->LinearStyle()->Pattern()->Name(), QStringLiteral("Dash Dot"));
    EXPECT_THROW(symbol->SetDashName(QStringLiteral("Wavy")), ComError);
    // Unlike an unknown dash name, an unknown style name raises nothing: the write is ignored and
    // the earlier style stays.
    symbol->SetLinearName(QStringLiteral("No Such Style"));
    EXPECT_EQ(symbol->LinearName(), QStringLiteral("Centre Line"));
}

TEST_F(LineFormatTest, StyleWritesRefuseAReadOnlyDrawing)
{
    auto line = drawing().Add<SimLine>(geometry::Point2{}, geometry::Point2{1, 0});
    drawing().SetReadOnly(true);
    EXPECT_TRUE(drawing().ReadOnly());
    // The write goes to the style and not to the line, so the style too has to respect the
    // drawing's read-only state. The last two checks confirm that the end and the colour are
    // unchanged.
    ASSERT_THAT([&] { line->LinearStyle()->SetColor(0xFF); }, RaisesComError(70));
    EXPECT_THROW(line->SetEndPoint(2, 2), ComError);
    EXPECT_EQ(line->End(), (geometry::Point2{1, 0}));
    EXPECT_EQ(line->LinearStyle()->Color(), 0);
}

} // namespace
} // namespace ct380::sim
