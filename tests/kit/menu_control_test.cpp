// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "kit/access_key.h"
#include "kit/form.h"
#include "kit/menu_control.h"
#include "kit/twips.h"
#include "kit_test.h"
#include "resources/bitmap_resources.h"
#include "resources/picture_names.h"
#include "support/com_error_matchers.h"
#include <CT380DUDeveviduze/host/menu_control.h>

#include <QCursor>

#include <functional>
#include <memory>

namespace ct380 {
namespace {

using testing::RaisesComError;

// Exercises the menu control of the kit from its tool and band collections up to the popup a band
// shows. Tools belong to the control; a band holds rows that point at them, so a test adds tools
// first and then inserts them into a band. PopupMenu returns after the popup has closed and its
// events have been raised, so the user's answer is queued in ui_ and the handlers are connected
// before the call. Afterwards the tests read the recorded popups, the events in seen_ and the
// handler exceptions in escaped_. The last test checks the bare host interfaces instead.
constexpr std::int32_t kSeparatorId = 0;
const QString kSeparatorKey = QStringLiteral("Separator");
const QString kBandName = QStringLiteral("tbContext");
const QString kFormat = QStringLiteral("Format");

// Gives each test a fresh form with one menu control on it. The form is held by pointer so that a
// test can destroy it in the middle of a popup.
class MenuControlTest : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        form_ = std::make_unique<Form>(QStringLiteral("frmMenu"));
        bar_ = form_->Add<ActiveBar>(QStringLiteral("mnuDDActiveBar"));
    }

    // A tool as the context menu adds one: id and key, then caption, category and style.
    Ref<MenuTool> AddTool(std::int32_t id, const QString& key, const QString& caption,
                          std::int16_t style = menu_tool_style::Button)
    {
        Ref<MenuTool> tool = bar_->Tools().Add(id, key);
        tool->SetCaption(caption);
        tool->SetCategory(kFormat);
        tool->SetStyle(style);
        return tool;
    }

    // A new band starts as a toolbar, so the popup type has to be set here. The caption becomes
    // the title of the popup, while the name is what the events and the lookups use.
    Ref<MenuBand> AddPopupBand()
    {
        Ref<MenuBand> band = bar_->Bands().Add(kBandName);
        band->SetCaption(QStringLiteral("Context Menu"));
        band->SetType(menu_band_type::Popup);
        return band;
    }

    // Every event of the control, in order, as text.
    void RecordEvents()
    {
        // The handlers write to the fixture and not to the form, so what they recorded can still
        // be read after the form is gone. "hand over" stands for BandDeactivated, which comes
        // between opening and click when an item is chosen and is missing when the popup is
        // dismissed.
        bar_->BandActivated.Connect([this](MenuBand& b) { seen_.push_back("open " + Name(b)); });
        bar_->BandDeactivated.Connect(
            [this](MenuBand& b) { seen_.push_back("hand over " + Name(b)); });
        bar_->ToolClick.Connect(
            [this](MenuTool& t) { seen_.push_back("click " + std::to_string(t.Id())); });
        bar_->BandClosed.Connect([this](MenuBand& b) { seen_.push_back("closed " + Name(b)); });
    }

    static std::string Name(const MenuBand& band) { return band.Name().toStdString(); }

    std::unique_ptr<Form> form_;
    // Borrowed from form_: it must not be used once a test has reset form_.
    ActiveBar* bar_ = nullptr;
    std::vector<std::string> seen_;
};

// One spelling of a key blocks the others: after "tCopy", adding "tcopy" raises 35602, and asking
// for a key that was not added raises 35601. Both errors leave the collection as it was.
TEST_F(MenuControlTest, ToolsAreFetchedByKeyWhateverItsCaseAndAKeyIsUsedOnce)
{
    const Ref<MenuTool> copy = bar_->Tools().Add(-7902, QStringLiteral("tCopy"));
    bar_->Tools().Add(12050, QStringLiteral("tProperties"));

    EXPECT_EQ(bar_->Tools().Count(), 2);
    // Is compares identity, so the lookup has to return the very tool that Add returned and not an
    // equal copy.
    EXPECT_TRUE(bar_->Tools().Item(QStringLiteral("TCOPY")).Is(copy));
    EXPECT_EQ(copy->Id(), -7902);
    // Only the comparison ignores case; the key itself is kept in the spelling it was added with.
    EXPECT_EQ(copy->Key(), QStringLiteral("tCopy"));
    EXPECT_THAT([&] { bar_->Tools().Add(1, QStringLiteral("tcopy")); }, RaisesComError(35602));
    EXPECT_THAT([&] { bar_->Tools().Item(QStringLiteral("tPaste")); }, RaisesComError(35601));
    EXPECT_EQ(bar_->Tools().Count(), 2) << "a refused key adds nothing";

    bar_->Tools().RemoveAll();

    EXPECT_EQ(bar_->Tools().Count(), 0);
    EXPECT_THAT([&] { bar_->Tools().Item(QStringLiteral("tCopy")); }, RaisesComError(35601));
    EXPECT_NO_THROW(bar_->Tools().Add(-7902, QStringLiteral("tCopy"))) << "the key is free again";
}

// Checks the defaults first and then the setters, each of which must reach its own property. The
// rejected values come last, so that the final check can show that the earlier style survived.
TEST_F(MenuControlTest, ANewToolIsAnEnabledButtonWithoutCaptionOrPicture)
{
    const Ref<MenuTool> tool = bar_->Tools().Add(12049, QStringLiteral("tDatasheet"));

    EXPECT_EQ(tool->Style(), menu_tool_style::Button);
    EXPECT_TRUE(tool->Enabled());
    EXPECT_TRUE(tool->Caption().isEmpty());
    EXPECT_TRUE(tool->Category().isEmpty());
    EXPECT_TRUE(tool->Picture(0).isNull());

    tool->SetCaption(QStringLiteral("Data&sheet ..."));
    tool->SetCategory(kFormat);
    tool->SetStyle(menu_tool_style::Separator);
    tool->SetEnabled(false);
    tool->SetPicture(0, LoadBitmapResource(picture::Copy.toString()));

    EXPECT_EQ(tool->Caption(), QStringLiteral("Data&sheet ..."));
    // A single ampersand marks the access key and is dropped from the accessible name, while
    // Caption returns the text unchanged.
    EXPECT_EQ(tool->AccessibleName(), QStringLiteral("Datasheet ..."));
    EXPECT_EQ(tool->Category(), kFormat);
    EXPECT_EQ(tool->Style(), menu_tool_style::Separator);
    EXPECT_FALSE(tool->Enabled());
    EXPECT_FALSE(tool->Picture(0).isNull());
    EXPECT_THAT([&] { tool->SetStyle(1); }, RaisesComError(380));
    // Index 0 takes a picture; its neighbours on both sides, 1 and -1, raise 381, for the setter
    // and the getter alike.
    EXPECT_THAT([&] { tool->SetPicture(1, QIcon()); }, RaisesComError(381));
    EXPECT_THAT([&] { tool->Picture(-1); }, RaisesComError(381));
    EXPECT_EQ(tool->Style(), menu_tool_style::Separator) << "a refused style changes nothing";
}

// Bands follow the same key rules as tools: "TBCONTEXT" finds "tbContext", a second spelling
// raises 35602 and an unknown name 35601. A type outside the known ones, here 3, raises 380.
TEST_F(MenuControlTest, BandsAreFetchedByNameAndStartAsToolbars)
{
    const Ref<MenuBand> band = bar_->Bands().Add(kBandName);

    EXPECT_TRUE(bar_->Bands().Item(QStringLiteral("TBCONTEXT")).Is(band));
    EXPECT_EQ(band->Name(), kBandName);
    EXPECT_EQ(band->Type(), menu_band_type::Toolbar);
    EXPECT_EQ(band->Tools().Count(), 0);
    EXPECT_THAT([&] { bar_->Bands().Add(QStringLiteral("TbContext")); }, RaisesComError(35602));
    EXPECT_THAT([&] { bar_->Bands().Item(QStringLiteral("tbOther")); }, RaisesComError(35601));
    EXPECT_THAT([&] { band->SetType(3); }, RaisesComError(380));
    band->SetType(menu_band_type::Popup);
    EXPECT_EQ(band->Type(), menu_band_type::Popup);

    bar_->Bands().RemoveAll();

    EXPECT_EQ(bar_->Bands().Count(), 0);
    // The test's own reference keeps the band object alive after its removal, so the call still
    // reaches the band. It is refused with 5 before a popup is shown.
    EXPECT_THAT([&] { band->PopupMenu(); }, RaisesComError(5));
    EXPECT_TRUE(ui_->Popups().empty()) << "a removed band no longer pops up";
}

// A band is a list of positions, so one tool may fill several of them. That lets a single
// separator tool, stored once in the control, stand between many groups.
TEST_F(MenuControlTest, InsertingAtMinusOneAppendsAndOneSeparatorToolServesEveryGap)
{
    const Ref<MenuBand> band = AddPopupBand();
    const Ref<MenuTool> separator =
        AddTool(kSeparatorId, kSeparatorKey, {}, menu_tool_style::Separator);
    const Ref<MenuTool> copy = AddTool(-7902, QStringLiteral("tCopy"), QStringLiteral("&Copy"));
    const Ref<MenuTool> cut = AddTool(-7901, QStringLiteral("tCut"), QStringLiteral("Cu&t"));
    const Ref<MenuTool> paste = AddTool(-7899, QStringLiteral("tPaste"), QStringLiteral("Paste"));
    MenuBandTools& tools = band->Tools();

    tools.Insert(-1, copy);
    tools.Insert(-1, bar_->Tools().Item(kSeparatorKey));
    tools.Insert(-1, cut);
    tools.Insert(-1, bar_->Tools().Item(kSeparatorKey));
    // The four appends gave copy, separator, cut, separator. Inserting at 0 moves them down behind
    // paste, and inserting at Count(), now 5, appends just as -1 does, which makes six rows.
    tools.Insert(0, paste);
    tools.Insert(tools.Count(), separator);

    const std::vector<Ref<MenuTool>> expected{paste, copy, separator, cut, separator, separator};
    ASSERT_EQ(tools.Count(), static_cast<std::int32_t>(expected.size()));
    for (std::int32_t i = 0; i < tools.Count(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(tools.Item(i).Is(expected[static_cast<std::size_t>(i)]));
    }
    // The four are separator, copy, cut and paste; the three rows of the separator do not add to
    // the control's count.
    EXPECT_EQ(bar_->Tools().Count(), 4) << "inserting adds no tool to the control";
    // Insert takes -1 up to Count(). With six rows, 7 is refused and so is -2. Item is stricter:
    // its last valid index is Count() - 1, so 6 is refused there.
    EXPECT_THAT([&] { tools.Insert(tools.Count() + 1, copy); }, RaisesComError(9));
    EXPECT_THAT([&] { tools.Insert(-2, copy); }, RaisesComError(9));
    EXPECT_THAT([&] { tools.Item(tools.Count()); }, RaisesComError(9));

    // Band tools are removed by position, unlike the control's tools, which are removed by key.
    tools.Remove(0);
    EXPECT_TRUE(tools.Item(0).Is(copy));
    tools.RemoveAll();
    EXPECT_EQ(tools.Count(), 0);
    EXPECT_EQ(bar_->Tools().Count(), 4) << "emptying a band keeps the control's tools";
}

// Membership is decided by the tool object and not by its key. A band accepts tools its own
// control holds at that moment and drops their rows when the control lets them go.
TEST_F(MenuControlTest, ABandShowsOnlyToolsItsControlStillHas)
{
    Form otherForm(QStringLiteral("frmOther"));
    auto* otherBar = otherForm.Add<ActiveBar>(QStringLiteral("mnuOther"));
    // Has the same key as a tool added to the tested control below, so a check that compared keys
    // alone would let it in.
    const Ref<MenuTool> foreign = otherBar->Tools().Add(1, QStringLiteral("tCopy"));
    const Ref<MenuBand> band = AddPopupBand();
    const Ref<MenuTool> separator =
        AddTool(kSeparatorId, kSeparatorKey, {}, menu_tool_style::Separator);
    const Ref<MenuTool> copy = AddTool(-7902, QStringLiteral("tCopy"), QStringLiteral("&Copy"));
    band->Tools().Insert(-1, copy);
    band->Tools().Insert(-1, separator);
    band->Tools().Insert(-1, separator);

    EXPECT_THAT([&] { band->Tools().Insert(-1, foreign); }, RaisesComError(5));
    // An empty reference raises 91, which keeps it apart from a tool of another control, which
    // raises 5.
    EXPECT_THAT([&] { band->Tools().Insert(-1, Ref<MenuTool>()); }, RaisesComError(91));
    // One removal takes out both separator rows, so the band goes from three rows to one.
    bar_->Tools().Remove(kSeparatorKey);

    ASSERT_EQ(band->Tools().Count(), 1) << "a tool removed from the control leaves its bands";
    EXPECT_TRUE(band->Tools().Item(0).Is(copy));
    // The reference still holds a live tool, but the control no longer has it, so it is refused
    // like a foreign one.
    EXPECT_THAT([&] { band->Tools().Insert(-1, separator); }, RaisesComError(5));

    bar_->Tools().RemoveAll();
    EXPECT_EQ(band->Tools().Count(), 0);
}

TEST_F(MenuControlTest, KeysMatchWhateverTheCaseOfAnyLetterInThem)
{
    // Each case adds one spelling and asks with another. The pairs that match need Unicode case
    // folding: an ASCII comparison would fail on the umlaut, and folding each 16-bit unit alone
    // would fail on the surrogate pair. Folding must not go further, so an accent, a trailing
    // space or a missing letter makes a different key.
    const struct {
        const char16_t* added;
        const char16_t* asked;
        bool same;
    } cases[] = {
        {u"tCopy", u"TCOPY", true},
        {u"Tool \u00C4rger", u"tool \u00E4RGER", true},
        // Capital sigma and both small forms fold alike.
        {u"\u03A3\u03C3", u"\u03C2\u03A3", true},
        // A letter outside the basic plane, as a surrogate pair.
        {u"t\U00010400", u"T\U00010428", true},
        {u"tCopy", u"tCopy ", false},
        {u"tCopy", u"tCop", false},
        {u"\u00C4", u"A", false},
        {u"", u"", true},
    };
    for (const auto& c : cases) {
        const QString added = QString::fromUtf16(c.added);
        const QString asked = QString::fromUtf16(c.asked);
        SCOPED_TRACE(asked.toStdString());
        // Empties the collection so that a key left by the previous case cannot collide with this
        // one.
        bar_->Tools().RemoveAll();
        const Ref<MenuTool> tool = bar_->Tools().Add(1, added);

        if (c.same) {
            EXPECT_TRUE(bar_->Tools().Item(asked).Is(tool));
            // Add, Item and Remove must agree on what the same key is. If Add compared differently
            // from Item, two tools could answer to one key.
            EXPECT_THAT([&] { bar_->Tools().Add(2, asked); }, RaisesComError(35602));
            bar_->Tools().Remove(asked);
            EXPECT_EQ(bar_->Tools().Count(), 0);
            EXPECT_THAT([&] { bar_->Tools().Item(added); }, RaisesComError(35601));
        } else {
            EXPECT_THAT([&] { bar_->Tools().Item(asked); }, RaisesComError(35601));
            EXPECT_THAT([&] { bar_->Tools().Remove(asked); }, RaisesComError(35601));
            // Keys that do not match must be able to stand side by side, so the second Add
            // succeeds and the count becomes 2.
            EXPECT_NO_THROW(bar_->Tools().Add(2, asked));
            EXPECT_EQ(bar_->Tools().Count(), 2);
        }
    }
}

// Removals from the control must show in the band's count at once, since callers use that count as
// an insert position. The band is long so that the rule is tested at both ends and on a row tool
// that repeats 1000 times.
TEST_F(MenuControlTest, ABandLosesEveryRemovalOfItsControlHoweverLongItIs)
{
    constexpr int kTools = 1000;
    const Ref<MenuBand> band = AddPopupBand();
    const Ref<MenuTool> separator =
        AddTool(kSeparatorId, kSeparatorKey, {}, menu_tool_style::Separator);
    for (int i = 0; i < kTools; ++i) {
        // Ids run from 1 to 1000 because 0 is the separator's. With a separator after each tool
        // the band has 2000 rows.
        band->Tools().Insert(-1, AddTool(i + 1, QStringLiteral("t%1").arg(i), QString()));
        band->Tools().Insert(-1, separator);
    }
    ASSERT_EQ(band->Tools().Count(), 2 * kTools);

    // Counted before and after each removal, as a builder that inserts at Count() does.
    bar_->Tools().Remove(QStringLiteral("T0"));
    EXPECT_EQ(band->Tools().Count(), 2 * kTools - 1);
    // With the tool of row 0 gone, the separator that followed it moves up to the front.
    EXPECT_EQ(band->Tools().Item(0)->Id(), kSeparatorId);
    bar_->Tools().Remove(QStringLiteral("t999"));
    EXPECT_EQ(band->Tools().Count(), 2 * kTools - 2);
    // The band now has 1998 rows, so 1999 is one past the last insert position. It would pass if
    // the bounds check still counted a removed row.
    EXPECT_THAT([&] { band->Tools().Insert(2 * kTools - 1, separator); }, RaisesComError(9));

    // A new tool under a removed key is another tool: the band does not show it.
    const Ref<MenuTool> again = AddTool(1, QStringLiteral("t0"), QString());
    EXPECT_EQ(band->Tools().Count(), 2 * kTools - 2);
    // Inserting the new tool explicitly brings the band to 1999 rows: 999 tools and 1000
    // separators.
    band->Tools().Insert(0, again);
    EXPECT_TRUE(band->Tools().Item(0).Is(again));

    // A band taken off its control still loses the tools the control lets go later.
    bar_->Bands().RemoveAll();
    bar_->Tools().Remove(kSeparatorKey);
    // The 1000 separator rows leave together, and 999 tools remain, the re-added one among them.
    EXPECT_EQ(band->Tools().Count(), kTools - 1);
    bar_->Tools().RemoveAll();
    EXPECT_EQ(band->Tools().Count(), 0);
}

// Follows seven rows from the band to the recorded popup. No answer is queued, so nothing is
// chosen, and no position is passed, so the popup opens at the mouse pointer.
TEST_F(MenuControlTest, ThePopupIsAMenuOfTheBandsRowsAtTheMousePointer)
{
    const Ref<MenuBand> band = AddPopupBand();
    const Ref<MenuTool> separator =
        AddTool(kSeparatorId, kSeparatorKey, {}, menu_tool_style::Separator);
    const Ref<MenuTool> copy =
        AddTool(-7902, QStringLiteral("tCopy"), QStringLiteral("&Copy Clipboard"));
    copy->SetPicture(0, LoadBitmapResource(picture::Copy.toString()));
    const Ref<MenuTool> paste = AddTool(-7899, QStringLiteral("tPaste"), QStringLiteral("Paste"));
    paste->SetEnabled(false);
    // A doubled ampersand stands for a real one and the single one marks the access key, so the
    // accessible name reads "Fit & Finish".
    const Ref<MenuTool> amp =
        AddTool(12095, QStringLiteral("tAmp"), QStringLiteral("Fit && &Finish"));
    const Ref<MenuTool> properties =
        AddTool(12050, QStringLiteral("tProperties"), QStringLiteral("&Properties ..."));
    for (const auto& tool : {copy, paste, separator, separator, amp, separator, properties})
        band->Tools().Insert(-1, tool);
    // Loaded a second time for comparison. QIcon copies that share their data have the same
    // cacheKey, so the check below holds only if both loads yield the same icon and the row
    // carries it unconverted.
    const QIcon copyPicture = LoadBitmapResource(picture::Copy.toString());

    band->PopupMenu();

    ASSERT_EQ(ui_->Popups().size(), 1u);
    const auto& popup = ui_->Popups().front();
    EXPECT_EQ(popup.name, kBandName);
    EXPECT_EQ(popup.title, QStringLiteral("Context Menu"));
    EXPECT_EQ(popup.at, QCursor::pos());
    EXPECT_TRUE(popup.chosen.isEmpty());
    // Two neighbouring separators stay two rows; they are not merged. Separator rows carry neither
    // the caption nor the key of their tool.
    const struct {
        const char* text;
        const char* key;
        const char* accessibleName;
        bool enabled;
        bool separator;
        bool icon;
    } expected[] = {
        {"&Copy Clipboard", "tCopy", "Copy Clipboard", true, false, true},
        {"Paste", "tPaste", "Paste", false, false, false},
        {"", "", "", true, true, false},
        {"", "", "", true, true, false},
        {"Fit && &Finish", "tAmp", "Fit & Finish", true, false, false},
        {"", "", "", true, true, false},
        {"&Properties ...", "tProperties", "Properties ...", true, false, false},
    };
    ASSERT_EQ(popup.rows.size(), std::size(expected));
    for (std::size_t i = 0; i < popup.rows.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& row = popup.rows[i];
        EXPECT_EQ(row.text, QString::fromUtf8(expected[i].text));
        EXPECT_EQ(row.key, QString::fromUtf8(expected[i].key));
        EXPECT_EQ(row.enabled, expected[i].enabled);
        EXPECT_EQ(row.separator, expected[i].separator);
        EXPECT_EQ(row.hasIcon, expected[i].icon);
        if (!row.separator) {
            EXPECT_EQ(row.accessibleName, QString::fromUtf8(expected[i].accessibleName));
        }
    }
    EXPECT_EQ(popup.rows[0].iconKey, copyPicture.cacheKey()) << "the very picture loaded";
    EXPECT_EQ(popup.rows[4].accessibleName, amp->AccessibleName());
}

// Fixes the order of events for a chosen item: the band opens, hands over, the tool is clicked,
// and the closing comes last. A handler of BandClosed can therefore rely on the click being done.
TEST_F(MenuControlTest, ChoosingAnItemRaisesToolClickBeforeTheClosingNotification)
{
    const Ref<MenuBand> band = AddPopupBand();
    band->Tools().Insert(-1, AddTool(-7902, QStringLiteral("tCopy"), QStringLiteral("&Copy")));
    band->Tools().Insert(-1, AddTool(-7901, QStringLiteral("tCut"), QStringLiteral("Cu&t")));
    RecordEvents();
    // The queued answer may name an item by its caption, as "Cu&t" does, or by its key, as "tCopy"
    // does.
    const struct {
        const char* answer;
        const char* click;
    } cases[] = {{"Cu&t", "click -7901"}, {"tCopy", "click -7902"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        seen_.clear();
        ui_->QueuePopupChoice(QString::fromUtf8(c.answer));

        band->PopupMenu();

        const std::vector<std::string> expected{"open tbContext", "hand over tbContext", c.click,
                                                "closed tbContext"};
        EXPECT_EQ(seen_, expected);
    }
    EXPECT_TRUE(escaped_.empty());
}

// Three popups end without a click, for three reasons: the user dismisses one, one has its choice
// fall on a disabled item, and one has no rows. Each raises an opening and a closing and nothing
// between them.
TEST_F(MenuControlTest, DismissingThePopupRaisesOnlyTheClosingNotification)
{
    const Ref<MenuBand> band = AddPopupBand();
    const Ref<MenuTool> paste = AddTool(-7899, QStringLiteral("tPaste"), QStringLiteral("Paste"));
    paste->SetEnabled(false);
    band->Tools().Insert(-1, paste);
    RecordEvents();
    // Answers are used up in the order they are queued: the first popup gets the dismissal and the
    // second the choice of the disabled item.
    ui_->QueuePopupDismissal();
    ui_->QueuePopupChoice(QStringLiteral("Paste"));
    // Its type is left at the default, so this also shows that PopupMenu does not insist on the
    // popup type.
    bar_->Bands().Add(QStringLiteral("tbEmpty"));

    band->PopupMenu();
    band->PopupMenu();
    bar_->Bands().Item(QStringLiteral("tbEmpty"))->PopupMenu();

    const std::vector<std::string> expected{"open tbContext", "closed tbContext",
                                            "open tbContext", "closed tbContext",
                                            "open tbEmpty",   "closed tbEmpty"};
    EXPECT_EQ(seen_, expected) << "a disabled item cannot be chosen; an empty band still pops up";
    ASSERT_EQ(ui_->Popups().size(), 3u);
    EXPECT_TRUE(ui_->Popups()[1].chosen.isEmpty());
    EXPECT_TRUE(ui_->Popups()[2].rows.empty());
}

// The handler destroys the form, and the control with it, while PopupMenu is still running. The
// call must return without touching them again, so the closing event is missing from the expected
// list.
TEST_F(MenuControlTest, ToolClickThatEndsTheFormHearsNothingMoreFromThePopup)
{
    const Ref<MenuBand> band = AddPopupBand();
    band->Tools().Insert(
        -1, AddTool(12050, QStringLiteral("tProperties"), QStringLiteral("&Properties ...")));
    RecordEvents();
    bar_->ToolClick.Connect([this](MenuTool&) { form_.reset(); });
    ui_->QueuePopupChoice(QStringLiteral("tProperties"));

    band->PopupMenu();

    const std::vector<std::string> expected{"open tbContext", "hand over tbContext", "click 12050"};
    EXPECT_EQ(seen_, expected);
    EXPECT_EQ(form_, nullptr);
}

// Emptying both collections inside ToolClick must not pull the tool or the band from under the
// running popup. The tool still answers with its id, and BandClosed still receives the band by
// name.
TEST_F(MenuControlTest, AHandlerMayEmptyTheControlWhileItsPopupCloses)
{
    const Ref<MenuBand> band = AddPopupBand();
    band->Tools().Insert(
        -1, AddTool(10101, QStringLiteral("tSelectAll"), QStringLiteral("Select All")));
    bool closedWithBand = false;
    bar_->ToolClick.Connect([this](MenuTool& tool) {
        bar_->Tools().RemoveAll();
        bar_->Bands().RemoveAll();
        EXPECT_EQ(tool.Id(), 10101) << "the chosen tool outlives its removal";
    });
    bar_->BandClosed.Connect(
        [&](MenuBand& closed) { closedWithBand = closed.Name() == kBandName; });
    ui_->QueuePopupChoice(QStringLiteral("Select All"));

    band->PopupMenu();

    EXPECT_TRUE(closedWithBand);
    EXPECT_EQ(bar_->Bands().Count(), 0);
}

// An exception from a handler must not cut the popup's sequence short. It ends up in escaped_,
// labelled with the control's name and the event, and the closing event follows as usual.
TEST_F(MenuControlTest, WhatAHandlerThrowsStaysInTheControlAndThePopupStillCloses)
{
    const Ref<MenuBand> band = AddPopupBand();
    band->Tools().Insert(
        -1, AddTool(12023, QStringLiteral("tFlowDir"), QStringLiteral("&Flow Direction")));
    RecordEvents();
    bar_->ToolClick.Connect([](MenuTool&) { throw ComError(438, QStringLiteral("no")); });
    ui_->QueuePopupChoice(QStringLiteral("tFlowDir"));

    EXPECT_NO_THROW(band->PopupMenu());

    ASSERT_EQ(escaped_.size(), 1u);
    EXPECT_EQ(escaped_[0].where, QStringLiteral("mnuDDActiveBar_ToolClick"));
    ASSERT_FALSE(seen_.empty());
    EXPECT_EQ(seen_.back(), "closed tbContext");
}

// The flags say which edge of the popup lies on the given point. Two alignments for the same
// direction, or an unknown flag, raise 5 before anything is shown.
TEST_F(MenuControlTest, APlacedPopupIsAlignedOnItsPointByTheFlags)
{
    const Ref<MenuBand> band = AddPopupBand();
    band->Tools().Insert(
        -1, AddTool(10101, QStringLiteral("tSelectAll"), QStringLiteral("Select All")));
    const double x = 1500;
    const double y = 3000;
    // Callers pass twips, and the popup is placed in pixels. At 96 dpi a pixel is 15 twips, so
    // 1500 and 3000 become 100 and 200.
    const QPoint point(TwipsToPixels(x), TwipsToPixels(y));

    band->PopupMenu(popup_flags::AlignLeft | popup_flags::AlignTop, x, y);
    band->PopupMenu(popup_flags::AlignRight | popup_flags::AlignBottom, x, y);
    band->PopupMenu(popup_flags::AlignHCenter | popup_flags::AlignVCenter, x, y);
    band->PopupMenu(std::nullopt, x);

    ASSERT_EQ(ui_->Popups().size(), 4u);
    EXPECT_EQ(ui_->Popups()[0].at, point);
    // Right and bottom alignment shifts the popup by its full size, so the difference gives that
    // size without a fixed number that would depend on font and style. The centred popup must then
    // be shifted by half of it.
    const QPoint size = point - ui_->Popups()[1].at;
    EXPECT_GT(size.x(), 0);
    EXPECT_GT(size.y(), 0);
    EXPECT_EQ(ui_->Popups()[2].at, point - QPoint(size.x() / 2, size.y() / 2));
    // A coordinate that is left out is taken from the mouse pointer, independently of the other
    // one.
    EXPECT_EQ(ui_->Popups()[3].at, QPoint(point.x(), QCursor::pos().y()));
    EXPECT_THAT([&] { band->PopupMenu(popup_flags::AlignHCenter | popup_flags::AlignRight); },
                RaisesComError(5));
    EXPECT_THAT([&] { band->PopupMenu(0x100); }, RaisesComError(5));
    EXPECT_EQ(ui_->Popups().size(), 4u) << "refused flags show nothing";
}

// The control can be found on the form by name but has an empty size and lets mouse events
// through, so it cannot cover its neighbours. Font raises 438 here.
TEST_F(MenuControlTest, TheControlIsAMemberOfItsFormThatTakesNoRoom)
{
    EXPECT_EQ(&form_->Controls().Item(QStringLiteral("mnuDDActiveBar")), bar_);
    EXPECT_TRUE(bar_->Widget().size().isEmpty());
    EXPECT_TRUE(bar_->Widget().testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_THAT([&] { bar_->Font(); }, RaisesComError(438));
    EXPECT_EQ(bar_->LayoutRefreshes(), 0);
    bar_->RecalcLayout();
    EXPECT_EQ(bar_->LayoutRefreshes(), 1);
}

// Objects that extend the menu see only the host's interfaces, whose members an
// implementation leaves out raise 438.
TEST(MenuControlInterfaceTest, MembersAnImplementationLeavesOutRaise438)
{
    MenuControl control;
    MenuTools tools;
    MenuTool tool;
    MenuBands bands;
    MenuBand band;
    MenuBandTools bandTools;
    // Each use is a separate callable, so one that fails to raise is reported by its index and the
    // rest still run. The bare interface raises 438 even for the empty reference, which the kit's
    // own control answers with 91.
    const std::function<void()> uses[] = {
        [&] { control.Tools(); },
        [&] { control.Bands(); },
        [&] { control.RecalcLayout(); },
        [&] { tools.Add(1, QStringLiteral("t")); },
        [&] { tool.Picture(0); },
        [&] { tool.SetPicture(0, QIcon()); },
        [&] { bands.Item(QStringLiteral("b")); },
        [&] { band.PopupMenu(); },
        [&] { bandTools.Insert(-1, Ref<MenuTool>()); },
    };
    for (std::size_t i = 0; i < std::size(uses); ++i) {
        SCOPED_TRACE(i);
        EXPECT_THAT(uses[i], RaisesComError(438));
    }
}

} // namespace
} // namespace ct380
