// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "category_filter/frm_category_visibility.h"

#include "category_filter/category_filter_messages.h"
#include "category_filter/filtered_categories_request.h"
#include "kit/command_button.h"
#include "kit/dialog_window.h"
#include "kit/layout_table.h"
#include "kit/list_view.h"
#include "kit/mouse_pointer.h"
#include "kit/ui_services.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"
#include "runtime/host_references.h"
#include "runtime/library_path.h"
#include "runtime/report_errors.h"
#include "shared/default_categories.h"
#include <CT380DUDeveviduze/kit/msg_box_style.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace ct380 {
namespace {

// The layout, in twips.
constexpr double kFormWidth = 4440;
constexpr double kFormHeight = 3420;
// The list is 4335 wide, which leaves 1535 beside this column for the item counts, whose column is
// added without a width.
constexpr double kCategoryColumnWidth = 2800;

using K = ControlKind;
using namespace layout_flag;

// Exit and Apply share the first place.
constexpr LayoutRow kRows[] = {
    {K::ListView, "lvwCategories", "", {60, 60, 4335, 2835}},
    {K::CommandButton,
     "cmdOK",
     QT_TRANSLATE_NOOP("Layout", "E&xit"),
     {120, 3000, 975, 315},
     "",
     -1,
     DefaultButton},
    {K::CommandButton, "cmdApply", QT_TRANSLATE_NOOP("Layout", "&Apply"), {120, 3000, 975, 315}},
    {K::CommandButton,
     "cmdRestore",
     QT_TRANSLATE_NOOP("Layout", "&Defaults"),
     {1200, 3000, 975, 315}},
    {K::CommandButton,
     "cmdCancel",
     QT_TRANSLATE_NOOP("Layout", "&Cancel"),
     {2280, 3000, 975, 315},
     "",
     -1,
     CancelButton},
    {K::CommandButton, "cmdHelp", QT_TRANSLATE_NOOP("Layout", "&Help"), {3360, 3000, 975, 315}},
};

const QString kHiddenSeparator = QStringLiteral(";");
// The Help button's book, found beside the library.
const QString kContentsHelpFile = QStringLiteral("Tediagrams.chm");

constexpr bool kRestoreInteractive = true;

// The hourglass for as long as it lives, whatever happens meanwhile.
class HourglassPointer final {
public:
    HourglassPointer() { Ui().SetMousePointer(mouse_pointer::Hourglass); }
    ~HourglassPointer()
    {
        // An error that left a destructor would end the process, so it is dropped here. The
        // pointer goes back to the default, not to whatever it was before.
        IgnoreErrors([] { Ui().SetMousePointer(mouse_pointer::Default); });
    }
    // A copy would reset the pointer twice, the first time while the work is still going on.
    HourglassPointer(const HourglassPointer&) = delete;
    HourglassPointer& operator=(const HourglassPointer&) = delete;
};

// The id is kept as text among the string resources. Spaces around it are trimmed, so " 120 "
// gives 120; empty or other text is raised as a type mismatch, because toInt would otherwise pass
// on a plain 0.
std::int32_t HelpContextIdFromResource()
{
    bool isNumber = false;
    const std::int32_t id =
        LoadResString(res::CategoryFilterHelpContext).trimmed().toInt(&isNumber);
    if (!isNumber)
        RaiseError(error_number::TypeMismatch);
    return id;
}

// When the host keeps no document proxy for the drawing, DefaultVisibleCategories has nothing
// to report, yet the defaults could be applied to no diagram. A host call that fails on the way
// is reported under the handler's name; the user then sees the warning as for a missing proxy.
bool DocumentProxyReachable() noexcept
{
    bool reachable = false;
    ReportErrorsPrefixed(QStringLiteral("cmdRestore_Click"),
                         [&] { reachable = static_cast<bool>(ActiveDocumentProxy()); });
    return reachable;
}

} // namespace

CategoryVisibilityPage CategoryVisibilityPage::Build(Form& form)
{
    return BuildPage<CategoryVisibilityPage, kRows>(form);
}

frmCategoryVisibility::frmCategoryVisibility()
    : CommandFormBase(QStringLiteral("frmCategoryVisibility")),
      page_(CategoryVisibilityPage::Build(*this))
{
    SetWidth(kFormWidth);
    SetHeight(kFormHeight);
    MakeFixedDialog(Widget());

    // Exit and Apply both sit at 120, 3000, so one of them has to be hidden from the start. No
    // tick has changed yet, so Exit stays.
    HideApplyButton();

    page_.cmdOK.Click.Connect([this] { cmdOK_Click(); });
    page_.cmdApply.Click.Connect([this] { cmdApply_Click(); });
    page_.cmdRestore.Click.Connect([this] { cmdRestore_Click(); });
    page_.cmdCancel.Click.Connect([this] { cmdCancel_Click(); });
    page_.cmdHelp.Click.Connect([this] { cmdHelp_Click(); });
    page_.lvwCategories.ItemCheck.Connect(
        [this](ListItem& item) { lvwCategories_ItemCheck(item); });
}

// Returns once the dialog has been hidden: by Exit, Cancel or the close box, which end the
// command, or by Deactivate, which does not.
void frmCategoryVisibility::hvCommand1_Initialize()
{
    // Reports its own errors and lets none out, so a missing help id does not keep the dialog from
    // opening.
    SetHelpContextIDs();
    // Lowered before the list is filled and raised after it, so ticks set by AddListViewData
    // cannot put Apply in the place of Exit.
    listReady_ = false;
    const bool started = ReportErrorsPrefixed(QStringLiteral("hvCommand1_Initialize"), [&] {
        // Has to come first: BuildCategoryData reaches the drawing's proxy through the shared
        // references set here.
        CaptureHostReferences();
        if (!BuildCategoryData()) {
            Ui().MsgBox(FatalStartMessage(), msg_box::OkOnly | msg_box::Critical,
                        CategoryFilterErrorTitle());
            // The return below leaves only the lambda and counts as a start without error, so the
            // check after the lambda would not end the command.
            EndTheCommand();
            return;
        }
        ConfigureListView();
        AddListViewData();
        listReady_ = true;
        SetCaption(LoadResString(res::CategoryViewFilter));
        CentreOnOwner(Widget());
        // Caption, position and rows are set before this call, since nothing after it runs until
        // the dialog is hidden.
        Ui().RunModal(*this);
    });
    // Without a dialog nothing else would end the command.
    if (!started)
        EndTheCommand();
}

void frmCategoryVisibility::hvCommand1_Deactivate()
{
    ReportErrorsPrefixed(QStringLiteral("hvCommand1_Deactivate"), [&] { HideTheForm(); });
}

// Lets go of the host's categories. EndTheCommand does not clear the collection, so they are held
// until the command terminates.
void frmCategoryVisibility::hvCommand1_Terminate()
{
    categoryByName_.Clear();
}

// The close box ends the command just as Cancel does. Other unload modes pass with nothing done,
// and cancel is not set, so this handler holds no unload back.
void frmCategoryVisibility::Form_QueryUnload(bool& /*cancel*/, std::int16_t unloadMode)
{
    ReportErrorsPrefixed(QStringLiteral("Form_QueryUnload"), [&] {
        if (unloadMode == unload_mode::FormControlMenu)
            EndTheCommand();
    });
}

// EndCommand calls this as its first step, so a failure to hide the dialog is reported by
// HideTheForm instead of being dropped.
void frmCategoryVisibility::HideForm()
{
    HideTheForm();
}

void frmCategoryVisibility::SetHelpContextIDs() noexcept
{
    ReportErrorsPrefixed(QStringLiteral("SetHelpContextIDs"), [&] {
        // Read before anything is set, so an id that is not a number leaves both the help file and
        // the controls as they were.
        const std::int32_t contextId = HelpContextIdFromResource();
        const QString helpFile = QFileInfo(LibraryPath()).absolutePath() + QDir::separator() +
                                 LoadResString(res::CategoryFilterHelpFile);
        Ui().SetApplicationHelpFile(helpFile);
        // Controls without a help context id are skipped.
        for (Control& control : Controls())
            IgnoreErrors([&] { control.SetHelpContextID(contextId); });
    });
}

// The result turns true only after the last category is in. Any error on the way, such as two
// categories with the same name, is reported and gives false, and the caller then ends the
// command.
bool frmCategoryVisibility::BuildCategoryData() noexcept
{
    bool built = false;
    ReportErrorsPrefixed(QStringLiteral("BuildCategoryData"), [&] {
        categoryByName_.Clear();
        Categories categories;
        ActiveDocumentProxy()->GetCategories(categories);
        categoryByName_.Reserve(categories.size());
        for (const Ref<Category>& category : categories)
            categoryByName_.Add(category, category->CategoryName());
        built = true;
    });
    return built;
}

void frmCategoryVisibility::ConfigureListView() noexcept
{
    ReportErrorsPrefixed(QStringLiteral("ConfigureListView"), [&] {
        ListView& list = page_.lvwCategories;
        list.SetSorted(true);
        list.SetView(list_view_mode::Report);
        list.ColumnHeaders().Add({}, {}, LoadResString(res::CategoryColumnHeader),
                                 kCategoryColumnWidth);
        // This second column shows sub item 1, which AddListViewData fills with the item count.
        list.ColumnHeaders().Add({}, {}, LoadResString(res::NumberOfItemsColumnHeader));
        // Keeps a click from opening the label for editing. ApplyDisplayChanges finds each
        // category by its row's text, so an edited name would raise error 5 there.
        list.SetLabelEdit(label_edit_mode::Manual);
        list.SetFullRowSelect(true);
        list.SetHideColumnHeaders(false);
        list.SetHideSelection(false);
        list.SetCheckboxes(true);
    });
}

void frmCategoryVisibility::AddListViewData() noexcept
{
    ReportErrorsPrefixed(QStringLiteral("AddListViewData"), [&] {
        ListItems& items = page_.lvwCategories.ListItems();
        // cmdRestore_Click fills the list again, and without this each category would then have
        // two rows.
        items.Clear();
        for (const Ref<Category>& category : categoryByName_) {
            const QString name = category->CategoryName();
            // A category without a name gets no row, so ApplyDisplayChanges leaves its visibility
            // alone.
            if (name.isEmpty())
                continue;
            ListItem& item = items.Add({}, {}, name);
            item.SetSubItems(1, QString::number(category->ItemCount()));
            // The default category is ticked even when the host has it hidden, and the next apply
            // then makes it visible.
            item.SetChecked(name == DefaultCategoryName || category->Visible());
        }
    });
}

// Writes every tick to its category, then tells the data service the names left unticked, in
// the list's order, and redraws.
void frmCategoryVisibility::ApplyDisplayChanges() noexcept
{
    ReportErrorsPrefixed(QStringLiteral("ApplyDisplayChanges"), [&] {
        QString hidden;
        std::int32_t hiddenCount = 0;
        ListItems& items = page_.lvwCategories.ListItems();
        const std::int32_t count = items.Count();
        for (std::int32_t i = 1; i <= count; ++i) {
            const ListItem& item = items.Item(i);
            const QString name = item.Text();
            // An unknown name raises and ends the whole pass: rows already handled keep their new
            // state, and the data service is not told.
            categoryByName_.Item(name)->SetVisible(item.Checked());
            if (item.Checked())
                continue;
            // With rows A, B and C and only A ticked, the text grows from "B" to "B;C", with no
            // separator at either end.
            if (hiddenCount > 0)
                hidden += kHiddenSeparator;
            hidden += name;
            ++hiddenCount;
        }
        SetFilteredCategories(hidden);
        Shared().OstraApplication->DrawingWindow()->Repaint();
        // What has been applied cannot be cancelled any more.
        page_.cmdCancel.SetEnabled(false);
    });
}

void frmCategoryVisibility::HideTheForm() noexcept
{
    ReportErrorsPrefixed(QStringLiteral("HideTheForm"), [&] { Hide(); });
}

// Exit, Cancel, the close box and a failed start all come here. EndCommand hides the form and
// drops the shared host references, then makes the host interactive again through the command
// control, which does not depend on those references, and marks the command finished last.
void frmCategoryVisibility::EndTheCommand() noexcept
{
    EndCommand({.restoreInteractive = kRestoreInteractive});
}

void frmCategoryVisibility::cmdApply_Click()
{
    ReportErrorsPrefixed(QStringLiteral("cmdApply_Click"), [&] {
        HideApplyButton();
        {
            // The inner block restores the pointer before Exit appears.
            const HourglassPointer hourglass;
            ApplyDisplayChanges();
        }
        // ApplyDisplayChanges reports its errors without passing them on, so Exit comes back even
        // when applying failed.
        ShowExitButton();
        // A button takes the focus only while it is visible and enabled, so this has to follow
        // ShowExitButton.
        page_.cmdOK.SetFocus();
    });
}

// Changed ticks live in the list alone until they are applied, so ending the command is enough to
// drop them. Changes applied earlier stay.
void frmCategoryVisibility::cmdCancel_Click()
{
    ReportErrorsPrefixed(QStringLiteral("cmdCancel_Click"), [&] { EndTheCommand(); });
}

void frmCategoryVisibility::cmdHelp_Click()
{
    ReportErrorsPrefixed(QStringLiteral("cmdHelp_Click"),
                         [&] { Ui().ShowHelpContents(kContentsHelpFile, this); });
}

// Writes nothing: while ticks are waiting, Apply stands in this button's place.
void frmCategoryVisibility::cmdOK_Click()
{
    ReportErrorsPrefixed(QStringLiteral("cmdOK_Click"), [&] { EndTheCommand(); });
}

// Switches the diagram's default categories on and applies the result at once; the other
// categories keep their state.
void frmCategoryVisibility::cmdRestore_Click()
{
    ReportErrorsPrefixed(QStringLiteral("cmdRestore_Click"), [&] {
        QStringList names;
        // The proxy is asked for only when the defaults came back with 0.
        const bool available =
            DefaultVisibleCategories(Shared().OstraApplication->ActiveDrawing(), names) == 0 &&
            DocumentProxyReachable();
        if (!available) {
            Ui().MsgBox(DefaultsUnavailableMessage(), msg_box::OkOnly | msg_box::Critical,
                        CategoryFilterErrorTitle());
            page_.cmdRestore.SetEnabled(false);
            return;
        }
        for (const QString& name : names) {
            // Errors are dropped name by name, so one failing category does not keep the others
            // from being switched on. Find passes over a default name the diagram does not have,
            // where Item would raise.
            IgnoreErrors([&] {
                if (const Ref<Category> category = categoryByName_.Find(name))
                    category->SetVisible(true);
            });
        }
        // Rows are refilled from the categories' own visibility, so ticks changed but not yet
        // applied are lost here, and the apply that follows works from the refilled rows.
        AddListViewData();
        ApplyDisplayChanges();
        HideApplyButton();
        ShowExitButton();
    });
}

void frmCategoryVisibility::lvwCategories_ItemCheck(ListItem& item)
{
    ReportErrorsPrefixed(QStringLiteral("lvwCategories_ItemCheck"), [&] {
        // The item already carries its new state here, so an unticked default category has just
        // been cleared. The tick is put back and the buttons stay as they are.
        if (item.Text() == DefaultCategoryName && !item.Checked()) {
            Ui().MsgBox(CannotHideDefaultMessage(), msg_box::OkOnly, CannotHideDefaultTitle());
            item.SetChecked(true);
            return;
        }
        if (listReady_) {
            ShowApplyButton();
            // An earlier apply has disabled Cancel; a new change gives it something to drop again.
            page_.cmdCancel.SetEnabled(true);
        }
    });
}

// Exit goes before Apply comes, so the two do not show together in their shared place.
void frmCategoryVisibility::ShowApplyButton()
{
    page_.cmdOK.SetVisible(false);
    page_.cmdOK.SetEnabled(false);
    page_.cmdApply.SetVisible(true);
    page_.cmdApply.SetEnabled(true);
}

// Leaves the shared place empty, so the click handlers that call this follow it with
// ShowExitButton.
void frmCategoryVisibility::HideApplyButton()
{
    page_.cmdApply.SetVisible(false);
    page_.cmdApply.SetEnabled(false);
}

void frmCategoryVisibility::ShowExitButton()
{
    page_.cmdOK.SetVisible(true);
    page_.cmdOK.SetEnabled(true);
}

} // namespace ct380
