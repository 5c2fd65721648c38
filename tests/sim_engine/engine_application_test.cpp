// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "engine_fixture.h"

#include "sim/engine/sheet_sizes.h"
#include "sim/engine/sim_line.h"
#include "sim/engine/sim_point.h"
#include <CT380DUDeveviduze/host/com_error.h>
#include <CT380DUDeveviduze/host/object_types.h>

namespace ct380::sim {
namespace {

// Exercises the simulated engine through its object model: component lookup, object sets, windows,
// opening and closing drawings, finding objects by id, and sheet sizes. The fixture supplies a new
// engine that already has one drawing, so a count of two windows after one addition includes that
// drawing's own window. Sheet sizes are tested in two layers, first the table of standard codes by
// itself, then the sheet setup that applies a code and turns to the custom code once a dimension
// is written.
class EngineApplicationTest : public testing::EngineFixture {};

TEST_F(EngineApplicationTest, TheSymbolLibraryKnowsWhatATemplateIsBasedOn)
{
    auto library = engine->Components()->Item(QStringLiteral("Symbol Library"));
    auto instance = library->Entries()->Entry(1)->Instance();
    ASSERT_FALSE(instance.IsNothing());
    EXPECT_EQ(instance->TemplateBasedOn(QStringLiteral("PPID-Metric")), QStringLiteral("PPID"));
    EXPECT_EQ(instance->TemplateBasedOn(QStringLiteral("PFD")), QStringLiteral("PFD"));
    // Template names match by exact case: ppid-metric finds nothing although PPID-Metric is known,
    // and a miss gives an empty string rather than an error.
    EXPECT_EQ(instance->TemplateBasedOn(QStringLiteral("ppid-metric")), QString());
    // The instance was fetched before this registration, so the next lookup passes only if it
    // reads the live library and not a snapshot.
    engine->ComponentLibrary().Templates().RegisterTemplate(QStringLiteral("Plant-7"),
                                                            QStringLiteral("PPID"));
    EXPECT_EQ(instance->TemplateBasedOn(QStringLiteral("Plant-7")), QStringLiteral("PPID"));
    EXPECT_THROW(engine->Components()->Item(QStringLiteral("Fonts")), ComError);
    EXPECT_THROW(library->Entries()->Entry(3), ComError);
    // An entry can exist and still have no instance, so callers have to test IsNothing before they
    // use one.
    EXPECT_TRUE(engine->Components()
                    ->Item(QStringLiteral("title blocks"))
                    ->Entries()
                    ->Entry(1)
                    ->Instance()
                    .IsNothing());
}

TEST_F(EngineApplicationTest, AnObjectSetHoldsTheMarkedObjectsWhileItLives)
{
    auto a = drawing().Add<SimPoint>(geometry::Point2{});
    auto b = drawing().Add<SimPoint>(geometry::Point2{1, 1});
    engine->MarkObjects({a, b});
    auto set = engine->CreateObjectSet();
    // The second argument decides what happens to deleted objects: true keeps them in the set,
    // false, as in the next test, lets them go.
    set->Setup(engine->ObjectSetMode(), true);
    const auto marked = engine->MarkedObjects();
    for (const auto& object : *marked)
        set->Add(object);
    // Dropping the marks shows that the set has its own membership: the marks fall to 0, the set
    // stays at 2, and the highlight on a lasts because the set still holds it.
    engine->ClearMarkedObjects();
    EXPECT_EQ(engine->MarkedObjects()->Count(), 0);
    EXPECT_EQ(set->Count(), 2);
    EXPECT_TRUE(engine->IsHighlighted(*a));
    // In a set that keeps its objects a deletion does not change the count, so it stays at 2.
    a->Delete();
    EXPECT_EQ(set->Count(), 2);
    // Releasing this reference ends the set, which works only while the engine holds no owning
    // reference of its own. The highlight on b goes with it.
    set.reset();
    EXPECT_TRUE(engine->LiveObjectSets().empty());
    EXPECT_FALSE(engine->IsHighlighted(*b));
}

TEST_F(EngineApplicationTest, ASetThatDoesNotKeepLetsDeletedObjectsGo)
{
    auto a = drawing().Add<SimPoint>(geometry::Point2{});
    engine->MarkObjects({a});
    auto set = engine->CreateObjectSet();
    set->Setup(object_set_mode::Plain, false);
    set->Add(Ref<DrawingObject>(a));
    // Adding the same object twice leaves one entry, so the count below is 1 and not 2.
    set->Add(Ref<DrawingObject>(a));
    EXPECT_EQ(set->Count(), 1);
    // One deletion has to reach both holders: the set and the engine's marks each drop from 1 to
    // 0.
    a->Delete();
    EXPECT_EQ(set->Count(), 0);
    EXPECT_EQ(engine->MarkedObjects()->Count(), 0);
    EXPECT_THROW(set->Setup(7, true), ComError);
}

TEST_F(EngineApplicationTest, WindowsReportTheirTypeStateAndRepaints)
{
    // The tool window comes after the drawing's window, so in the 1-based list it is item 2, and
    // it reports the type number given here.
    engine->AddToolWindow(0x1234);
    const auto windows = engine->Windows();
    ASSERT_EQ(windows->Count(), 2);
    EXPECT_EQ(windows->Item(1)->Type(), ObjectTypeDrawingWindow);
    EXPECT_EQ(windows->Item(2)->Type(), 0x1234);
    auto window = engine->DrawingWindow();
    // Is compares identity: the engine's property, the engine's list and the drawing's list must
    // all lead to the same window object, or a state set through one would not show in the others.
    EXPECT_TRUE(window.Is(windows->Item(1)));
    EXPECT_TRUE(window.Is(drawing().Windows()->Item(1)));
    window->SetWindowState(window_state::Maximized);
    window->SetWidth(1280);
    window->SetHeight(900);
    EXPECT_EQ(window->WindowState(), window_state::Maximized);
    EXPECT_EQ(window->Width(), 1280);
    EXPECT_EQ(window->Height(), 900);
    EXPECT_THROW(window->SetWindowState(3), ComError);
    int heard = 0;
    // The listener runs within Repaint itself, so both counters already read 2 after the second
    // call, with no event loop in between.
    drawing().Window().SetRepaintListener([&heard] { ++heard; });
    window->Repaint();
    window->Repaint();
    EXPECT_EQ(drawing().Window().RepaintCount(), 2);
    EXPECT_EQ(heard, 2);
}

TEST_F(EngineApplicationTest, AnotherDrawingBecomesActiveWhenOpened)
{
    auto second = SimDrawing::New();
    // Opening also activates: the second drawing takes over as active drawing and active document,
    // and its window joins the first one's to make two.
    engine->OpenDrawing(second);
    EXPECT_TRUE(engine->ActiveDrawing().Is(Ref<Drawing>(second)));
    EXPECT_TRUE(engine->ActiveDocument().Is(Ref<Drawing>(second)));
    EXPECT_EQ(engine->Windows()->Count(), 2);
    EXPECT_TRUE(second->ActiveSheet()->Application().Is(Ref<OstraApplication>(engine)));
    // Closing detaches the drawing but does not destroy it, since the test still holds it. Its
    // sheet can still be asked for the application and answers Nothing.
    engine->CloseDrawing(*second);
    EXPECT_EQ(engine->Drawings().size(), 1u);
    EXPECT_TRUE(second->ActiveSheet()->Application().IsNothing());
    EXPECT_EQ(drawing().Type(), ObjectTypeDrawing);
}

TEST_F(EngineApplicationTest, ObjectsAreFoundByTheirIdUntilTheyAreGone)
{
    auto line = drawing().Add<SimLine>(geometry::Point2{}, geometry::Point2{1, 1});
    auto point = drawing().Add<SimPoint>(geometry::Point2{});
    EXPECT_NE(line->ObjectId(), point->ObjectId());
    EXPECT_EQ(drawing().ObjectById(line->ObjectId()), line);
    // The id is saved first because the reference is given up two lines further on, leaving
    // nothing in this test to keep the point alive during the lookup.
    const auto id = point->ObjectId();
    point->Delete();
    point.reset();
    EXPECT_EQ(drawing().ObjectById(id), nullptr);
    EXPECT_EQ(drawing().ObjectById(999), nullptr);
    // An id that is already taken is refused.
    EXPECT_THROW(drawing().CreateWithId<SimPoint>(line->ObjectId(), geometry::Point2{}), ComError);
    // An explicit id moves the automatic numbering past it: after 500 the next created object gets
    // a higher id, so the two ways of numbering cannot collide.
    auto later = drawing().CreateWithId<SimPoint>(500, geometry::Point2{});
    EXPECT_GT(drawing().Create<SimPoint>(geometry::Point2{})->ObjectId(), later->ObjectId());
}

TEST(SheetSizesTest, EveryStandardCodeHasItsRealDimensions)
{
    // Dimensions are in metres, so code 28 is expected as 0.210 by 0.297.
    constexpr double Inch = 0.0254;
    constexpr double Millimetre = 0.001;
    // These samples pin absolute sizes. The loop over pairs further down only compares codes with
    // each other and would not notice a pair that is wrong in the same way.
    const struct {
        std::int32_t code;
        double width;
        double height;
    } spot[] = {
        {0, 8.5 * Inch, 13 * Inch},
        {8, 4.125 * Inch, 9.5 * Inch},
        {13, 11 * Inch, 8.5 * Inch},
        {25, 48 * Inch, 36 * Inch},
        {28, 210 * Millimetre, 297 * Millimetre},
        {37, 1189 * Millimetre, 841 * Millimetre},
        {47, 275 * Millimetre, 215 * Millimetre},
    };
    for (const auto& s : spot) {
        SCOPED_TRACE(s.code);
        const auto size = StandardSheetDimensions(s.code);
        // This has to be an ASSERT, because the next two lines dereference the result.
        ASSERT_TRUE(size);
        EXPECT_DOUBLE_EQ(size->width, s.width);
        EXPECT_DOUBLE_EQ(size->height, s.height);
    }
    // Codes come in pairs: tall, then the same size turned wide.
    for (std::int32_t code = 0; code < StandardSheetSizeCount; code += 2) {
        SCOPED_TRACE(code);
        const auto tall = StandardSheetDimensions(code);
        const auto wide = StandardSheetDimensions(code + 1);
        // With an odd number of codes the last one would have no partner, and the test would stop
        // here.
        ASSERT_TRUE(tall && wide);
        EXPECT_LT(tall->width, tall->height);
        EXPECT_DOUBLE_EQ(tall->width, wide->height);
        EXPECT_DOUBLE_EQ(tall->height, wide->width);
    }
    EXPECT_FALSE(StandardSheetDimensions(-2));
    // The count itself is the first code past the end: valid codes run from 0 to
    // StandardSheetSizeCount - 1.
    EXPECT_FALSE(StandardSheetDimensions(StandardSheetSizeCount));
}

TEST_F(EngineApplicationTest, SheetSetupTakesStandardAndCustomSizes)
{
    auto setup = drawing().ActiveSheet()->SheetSetup();
    setup->SetSheetSize(28);
    EXPECT_DOUBLE_EQ(setup->SheetWidth(), 0.210);
    EXPECT_DOUBLE_EQ(setup->SheetHeight(), 0.297);
    // Choosing the custom code changes no dimension; the width stays at 0.210 from code 28 until a
    // new one is written.
    setup->SetSheetSize(CustomSheetSize);
    EXPECT_DOUBLE_EQ(setup->SheetWidth(), 0.210);
    setup->SetSheetHeight(0.5);
    setup->SetSheetWidth(0.75);
    EXPECT_EQ(setup->SheetSize(), CustomSheetSize);
    EXPECT_DOUBLE_EQ(setup->SheetWidth(), 0.75);
    // A code the engine does not know reads back as written and keeps the size.
    setup->SetSheetSize(StandardSheetSizeCount);
    EXPECT_EQ(setup->SheetSize(), StandardSheetSizeCount);
    EXPECT_DOUBLE_EQ(setup->SheetHeight(), 0.5);
    setup->SetSheetSize(13);
    EXPECT_EQ(setup->SheetSize(), 13);
    // Writing a dimension while a standard code is set turns the code into the custom one, since
    // the sheet no longer has the size of code 13.
    setup->SetSheetWidth(0.3);
    EXPECT_EQ(setup->SheetSize(), CustomSheetSize);
    EXPECT_THROW(setup->SetSheetWidth(0), ComError);
}

} // namespace
} // namespace ct380::sim
