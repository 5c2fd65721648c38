// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "category_filter_fixture.h"

#include "shared/data_service_names.h"
#include <CT380DUDeveviduze/host/object_types.h>

#include <QTest>
#include <QXmlStreamReader>

namespace ct380::testing {
namespace {

// A drawing object the host can represent; the host needs only its identity.
class ItemGraphic final : public DrawingObject {
public:
    std::int32_t Type() const override { return ObjectTypeSymbol; }
};

const char* YesNo(bool value)
{
    return value ? "yes" : "no";
}

} // namespace

// GoogleTest prints both sides of a failed comparison through this operator, so each flag is
// labelled.
std::ostream& operator<<(std::ostream& out, const ButtonStates& s)
{
    return out << "{exit shown " << YesNo(s.exitVisible) << " enabled " << YesNo(s.exitEnabled)
               << ", apply shown " << YesNo(s.applyVisible) << " enabled " << YesNo(s.applyEnabled)
               << ", defaults " << YesNo(s.defaultsEnabled) << ", cancel " << YesNo(s.cancelEnabled)
               << ", help " << YesNo(s.helpEnabled) << "}";
}

// The cast is to a reference, so a control of another type throws std::bad_cast instead of giving
// null.
CommandButton& CategoryDialog::Button(const char* name) const
{
    return dynamic_cast<CommandButton&>(form_.Controls().Item(QString::fromLatin1(name)));
}

ListView& CategoryDialog::List() const
{
    return dynamic_cast<ListView&>(form_.Controls().Item(QStringLiteral("lvwCategories")));
}

ListItem* CategoryDialog::Item(const QString& text) const
{
    ListItems& items = List().ListItems();
    // List items are numbered from 1 to Count inclusive. With equal texts the first one wins.
    for (std::int32_t i = 1; i <= items.Count(); ++i)
        if (items.Item(i).Text() == text)
            return &items.Item(i);
    // Records the failure without leaving the script, so callers must cope with the null.
    ADD_FAILURE() << "the list has no item " << text.toStdString();
    return nullptr;
}

// With an unknown text the failure is already recorded by Item, and the list stays as it was.
void CategoryDialog::SetTicked(const QString& text, bool ticked) const
{
    if (ListItem* item = Item(text))
        item->SetChecked(ticked);
}

QStringList CategoryDialog::Texts() const
{
    QStringList texts;
    ListItems& items = List().ListItems();
    for (std::int32_t i = 1; i <= items.Count(); ++i)
        texts << items.Item(i).Text();
    return texts;
}

QStringList CategoryDialog::Ticked() const
{
    QStringList ticked;
    ListItems& items = List().ListItems();
    for (std::int32_t i = 1; i <= items.Count(); ++i)
        if (items.Item(i).Checked())
            ticked << items.Item(i).Text();
    return ticked;
}

ButtonStates CategoryDialog::States() const
{
    // Filled by position, so the order must follow the fields of ButtonStates. They are all bool,
    // and a swapped pair would still compile.
    return {Exit().Visible(),     Exit().Enabled(),   Apply().Visible(), Apply().Enabled(),
            Defaults().Enabled(), Cancel().Enabled(), Help().Enabled()};
}

bool CategoryDialog::Activate() const
{
    form_.Widget().activateWindow();
    // Activation arrives through the event loop, so this waits for it and gives false if Qt's
    // default timeout runs out.
    return QTest::qWaitForWindowActive(&form_.Widget());
}

std::vector<SentFilter> SentFiltersOf(const std::vector<sim::DataServiceCallRecord>& log)
{
    // Gives one entry for each matching call, in log order, so sizes and indexes in the tests
    // match the calls made.
    std::vector<SentFilter> sent;
    for (const auto& call : log) {
        if (call.method != data_service::SetFilteredCategories)
            continue;
        SentFilter filter;
        filter.callOption = call.callOption;
        filter.commit = call.commit;
        filter.error = call.error;
        QXmlStreamReader reader(call.request);
        while (!reader.atEnd()) {
            reader.readNext();
            if (!reader.isStartElement())
                continue;
            // Every start element is counted but only the first is described. A name whose markup
            // escaped from its attribute would therefore show up as a count above 1.
            if (++filter.elements > 1)
                continue;
            filter.root = reader.name().toString();
            for (const QXmlStreamAttribute& attribute : reader.attributes()) {
                const QString name = attribute.name().toString();
                filter.attributeNames << name;
                if (name == QStringLiteral("DiagramId"))
                    filter.diagramId = attribute.value().toString();
                if (name == QStringLiteral("Filtered")) {
                    filter.filtered = attribute.value().toString();
                    filter.filteredPresent = true;
                }
            }
        }
        // The reader is also at its end after a parse error, so the loop stops on malformed text
        // and this check reports it. The entry is still added with whatever was read.
        EXPECT_FALSE(reader.hasError()) << call.request.toStdString();
        sent.push_back(filter);
    }
    return sent;
}

CategoryFilterTest::CategoryFilterTest() : ui_(std::make_shared<ScriptedUiServices>())
{
    // The services are installed for commands to find, not passed to them, so this comes before
    // any command starts.
    SetUiServices(ui_);
    host().LinkActiveDrawing({.identifier = QStringLiteral("DGM-7")});
}

void CategoryFilterTest::ResetUi()
{
    // Messages, help requests and pointer history recorded so far go out of reach with the old
    // object, so references taken from ui() earlier must not be used again.
    ui_ = std::make_shared<ScriptedUiServices>();
    SetUiServices(ui_);
}

CategoryFilterTest::~CategoryFilterTest()
{
    // Takes the scripted services out again, so that they do not stay installed after the test.
    SetUiServices(nullptr);
}

void CategoryFilterTest::Start(Script script)
{
    // Queued before the command starts, because StartCommand returns only after the modal run. The
    // CategoryDialog lives on the script's stack, so a script may copy values out of it but not
    // keep the wrapper.
    ui_->QueueScript([script = std::move(script)](Form& form) {
        CategoryDialog dialog(form);
        script(dialog);
    });
    host().StartCommand(kCategoryVisibility);
}

Ref<DrawingObject> CategoryFilterTest::AddItem(const QString& category)
{
    Ref<DrawingObject> graphic = MakeRef<ItemGraphic>();
    // The proxy is enough to bring its category into the dialog; tests that use this need no
    // AddCategory for the same name.
    host().AddProxy(graphic, {.category = category});
    return graphic;
}

std::vector<SentFilter> CategoryFilterTest::SentFilters()
{
    // The log is parsed afresh on each call and covers everything since it was last cleared.
    return SentFiltersOf(host().Database().CallLog());
}

std::vector<QString> CategoryFilterTest::ReportedProcedures()
{
    std::vector<QString> procedures;
    for (const auto& report : reports())
        procedures.push_back(report.procedure);
    return procedures;
}

} // namespace ct380::testing
