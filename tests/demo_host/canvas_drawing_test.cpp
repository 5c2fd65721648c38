// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "demo_host_fixture.h"

#include "sim/engine/object_list.h"
#include "sim/engine/sim_drawing.h"
#include "sim/engine/sim_text_box.h"
#include "sim/engine/sim_text_edit.h"
#include "sim/host/sim_category.h"
#include "sim/host/sim_diagram.h"
#include "sim/host/sim_proxy.h"
#include <CT380DUDeveviduze/host/object_types.h>

#include <QApplication>
#include <QSet>

namespace ct380::testing {
namespace {

// A diagram's objects cover at least this many pixels of the canvas.
constexpr int SmallestDiagramPixels = 2000;

class CanvasDrawingTest : public DemoHostFixture,
                          public ::testing::WithParamInterface<DiagramSource> {
protected:
    void SetUp() override { Open(GetParam()); }

    sim::SimDiagram& diagram() { return host().ActiveDiagram(); }

    // The drawing objects of the active sheet's items in the category.
    std::vector<sim::SimDrawingObject*> ItemsOf(const QString& category)
    {
        std::vector<sim::SimDrawingObject*> items;
        for (const auto& proxy : diagram().Proxies()) {
            // The cast gives null when the graphic is not a drawing object, and that proxy is
            // passed over. The pointers collected own nothing and hold only while the diagram
            // keeps its objects.
            auto* object = dynamic_cast<sim::SimDrawingObject*>(proxy->SimGraphic().get());
            if (proxy->Details().category == category && object && object->IsOnSheet())
                items.push_back(object);
        }
        return items;
    }
};

TEST_P(CanvasDrawingTest, DrawsTheDiagramOnThePaper)
{
    const QImage drawn = Draw();
    ASSERT_EQ(drawn.size(), QSize(CanvasWidth, CanvasHeight));
    // With every object of the sheet invisible, the second picture holds only what the canvas
    // draws by itself, so the difference counts the pixels the objects cover.
    for (const auto& object : host().Engine().ActiveSimDrawing().ActiveSimSheet().Objects().Items())
        object->SetVisibleFlag(false);
    const QImage paperOnly = Draw();
    EXPECT_GT(DifferingPixels(drawn, paperOnly), SmallestDiagramPixels);
}

// Hiding a category must leave out exactly its items: the picture is the one drawn with those
// objects invisible, and (for at least one category) not the one with them shown.
TEST_P(CanvasDrawingTest, LeavesOutEveryItemOfAHiddenCategory)
{
    RepresentItemsWhereThereAreNone();
    int categoriesThatDrawSomething = 0;
    for (const auto& category : diagram().CategoryList()) {
        const auto items = ItemsOf(category->Name());
        if (items.empty())
            continue;
        SCOPED_TRACE(category->Name().toStdString());
        const bool wasVisible = category->IsVisible();
        category->Show(true);
        const QImage shown = Draw();
        category->Show(false);
        const QImage hidden = Draw();
        category->Show(true);
        std::vector<bool> flags;
        for (auto* item : items) {
            flags.push_back(item->IsVisible());
            // Through the object model, as an edit would: the canvas's index packs what it
            // sees of an object, its visibility too, when the drawing counts a change.
            item->SetVisible(false);
        }
        const QImage withoutItems = Draw();
        for (std::size_t i = 0; i < items.size(); ++i)
            items[i]->SetVisible(flags[i]);
        category->Show(wasVisible);

        EXPECT_EQ(DifferingPixels(hidden, withoutItems), 0);
        if (DifferingPixels(shown, hidden) > 0)
            ++categoriesThatDrawSomething;
    }
    EXPECT_GT(categoriesThatDrawSomething, 0);
}

TEST_P(CanvasDrawingTest, TheDataServicesFilterHidesWhatItNames)
{
    RepresentItemsWhereThereAreNone();
    const auto& categories = diagram().CategoryList();
    ASSERT_FALSE(categories.empty());
    const QImage before = Draw();
    QStringList all;
    for (const auto& category : categories)
        all << category->Name();
    // Every category filtered: only objects that represent nothing stay on the paper.
    diagram().StoreFilteredCategories(all.join(QLatin1Char(';')));
    const QImage filtered = Draw();
    for (const auto& proxy : diagram().Proxies()) {
        if (auto* object = dynamic_cast<sim::SimDrawingObject*>(proxy->SimGraphic().get()))
            object->SetVisible(false);
    }
    diagram().StoreFilteredCategories({});
    EXPECT_EQ(DifferingPixels(filtered, Draw()), 0);
    EXPECT_GT(DifferingPixels(before, filtered), 0);
}

// Forms mirror in a right-to-left window, the drawing never does: a text set to its box's left
// or right stays on that side of the box. The box is far wider than its text, so a text that
// swapped sides would be seen.
TEST_P(CanvasDrawingTest, TheDrawingIsTheSameInARightToLeftWindow)
{
    auto box = host().Engine().ActiveSimDrawing().Add<sim::SimTextBox>(
        sim::geometry::Point2{0.1, 0.1}, QStringLiteral("Note"));
    box->SetWidthLock(text_box_value::LockExactly);
    box->SetWidth(0.1);
    constexpr std::int16_t ParagraphLeft = 0;
    constexpr std::int16_t ParagraphRight = 2;
    std::vector<QImage> leftToRight;
    for (const std::int16_t paragraph : {ParagraphLeft, ParagraphRight}) {
        SCOPED_TRACE(paragraph);
        box->TextEditor().SetParagraphAlignment(paragraph);
        leftToRight.push_back(Draw());
        QApplication::setLayoutDirection(Qt::RightToLeft);
        const QImage rightToLeft = Draw();
        QApplication::setLayoutDirection(Qt::LeftToRight);
        EXPECT_EQ(DifferingPixels(leftToRight.back(), rightToLeft), 0);
    }
    EXPECT_GT(DifferingPixels(leftToRight[0], leftToRight[1]), 0);
}

INSTANTIATE_TEST_SUITE_P(Diagrams, CanvasDrawingTest, ::testing::ValuesIn(DiagramSources()),
                         [](const auto& info) { return info.param.name.toStdString(); });

} // namespace
} // namespace ct380::testing
