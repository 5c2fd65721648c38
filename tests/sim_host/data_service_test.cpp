// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "host_fixture.h"

#include "sim/host/sim_data_service_methods.h"
#include "sim/host/sim_host_errors.h"

#include <QXmlStreamReader>

#include <map>

namespace ct380 {
namespace {

using testing::ErrorOf;
using ::testing::HasSubstr;
using testing::NewGraphic;
using testing::RaisesComError;

// A response or request read with a parser of its own: the root element's name and attributes,
// and whether anything but that one empty element was found.
struct ParsedXml {
    QString root;
    std::map<QString, QString> attributes;
    // Starts true and can only be turned false: by text during reading, or by the element count at
    // the end.
    bool onlyOneEmptyElement = true;
};

// Reads the whole text but records only the first element's name and attributes; later elements
// are merely counted. Using Qt's reader keeps the check independent of the code that wrote the
// XML.
ParsedXml Parse(const QString& xml)
{
    ParsedXml parsed;
    QXmlStreamReader reader(xml);
    int elements = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            if (++elements == 1) {
                parsed.root = reader.name().toString();
                for (const QXmlStreamAttribute& a : reader.attributes())
                    parsed.attributes[a.name().toString()] = a.value().toString();
            }
        } else if (reader.isCharacters() && !reader.isWhitespace()) {
            // Blanks between elements are allowed; any other text means a value has escaped from
            // its attribute.
            parsed.onlyOneEmptyElement = false;
        }
    }
    // The reader also reports its end after an error, so the loop stops on malformed text and the
    // error shows up here. The test is marked failed, but the caller still receives what was read
    // so far.
    EXPECT_FALSE(reader.hasError())
        << reader.errorString().toStdString() << ": " << xml.toStdString();
    // No element at all fails this as well as too many. For an Outer element holding an Inner one
    // the count is 2, so the flag is false while root is still "Outer".
    parsed.onlyOneEmptyElement = parsed.onlyOneEmptyElement && elements == 1;
    return parsed;
}

std::map<QString, QString> RootAttributes(const QString& xml)
{
    return Parse(xml).attributes;
}

class DataService : public testing::HostFixture {
protected:
    // Sets the component and method but no request, call option or execution; those are left to
    // the test because they are what varies.
    Ref<DataServiceCall> NewCall(const QString& method)
    {
        auto call = server().DataService()->NewDataServiceCall();
        call->SetComponent(sim::DataServiceComponent);
        call->SetMethod(method);
        return call;
    }
    // Runs a query the way the library's quick command does.
    QString Query(const QString& method, const QString& request)
    {
        auto call = NewCall(method);
        call->SetRequest(request);
        // A query changes nothing, so it runs without the call option and without a commit.
        call->SetCallOption(false);
        call->Execute(false);
        return call->Response();
    }
    sim::SimDiagram& diagram() { return host().ActiveDiagram(); }
};

TEST_F(DataService, HoldInformationAnswersWhoCreatedTheHoldAndWhy)
{
    // The reason holds angle brackets, an ampersand and quotes, which the answer must escape. The
    // parser undoes the escaping, so the test compares with the plain text.
    host().AddHoldCloud(NewGraphic(), QStringLiteral("H-7"),
                        {.createdDate = QStringLiteral("2024-03-05 14:30:00"),
                         .createdBy = QStringLiteral("J. Ortega"),
                         .createdReason = QStringLiteral("Awaiting <vendor> data & \"approval\"")});
    const auto answer = RootAttributes(
        Query(sim::HoldInformationMethod, QStringLiteral("<HoldInformation HoldId=\"H-7\" />")));
    EXPECT_EQ(answer.at(QStringLiteral("CreatedDate")), QStringLiteral("2024-03-05 14:30:00"));
    EXPECT_EQ(answer.at(QStringLiteral("CreatedBy")), QStringLiteral("J. Ortega"));
    EXPECT_EQ(answer.at(QStringLiteral("CreatedReason")),
              QStringLiteral("Awaiting <vendor> data & \"approval\""));
}

TEST_F(DataService, AHoldFieldTheDatabaseLacksIsLeftOutOfTheAnswer)
{
    // Only the date is given. The other two fields must be absent from the answer, not present
    // with an empty value, which is why the test asks contains instead of comparing text.
    host().AddHoldCloud(NewGraphic(), QStringLiteral("H-8"),
                        {.createdDate = QStringLiteral("2024-03-05")});
    const auto answer = RootAttributes(
        Query(sim::HoldInformationMethod, QStringLiteral("<HoldInformation HoldId=\"H-8\" />")));
    EXPECT_EQ(answer.at(QStringLiteral("CreatedDate")), QStringLiteral("2024-03-05"));
    EXPECT_FALSE(answer.contains(QStringLiteral("CreatedBy")));
    EXPECT_FALSE(answer.contains(QStringLiteral("CreatedReason")));
}

TEST_F(DataService, SheetConnectorInfoAnswersWhereTheConnectorLeads)
{
    host().AddSheetConnector(NewGraphic(), QStringLiteral("SC-1"),
                             {.otherDiagram = QStringLiteral("P&ID 200"),
                              .otherConnection = QStringLiteral("SC-9"),
                              .otherDiagramId = QStringLiteral("DGM-200"),
                              .documentSet = QStringLiteral("1")});
    // Only the other connection is set, to see that each field is left out on its own account.
    host().AddSheetConnector(NewGraphic(), QStringLiteral("SC-2"),
                             {.otherConnection = QStringLiteral("SC-3")});
    // The library's request keeps blanks around its equals sign.
    const auto linked = RootAttributes(Query(
        sim::SheetConnectorInfoMethod, QStringLiteral("<SheetConnectorInfo SheetConnectorId = "
                                                      "\"SC-1\"/>")));
    EXPECT_EQ(linked.at(QStringLiteral("OtherDiagram")), QStringLiteral("P&ID 200"));
    EXPECT_EQ(linked.at(QStringLiteral("OtherConnection")), QStringLiteral("SC-9"));
    EXPECT_EQ(linked.at(QStringLiteral("OtherDiagramId")), QStringLiteral("DGM-200"));
    EXPECT_EQ(linked.at(QStringLiteral("DocumentSet")), QStringLiteral("1"));

    const auto partial = RootAttributes(Query(
        sim::SheetConnectorInfoMethod, QStringLiteral("<SheetConnectorInfo SheetConnectorId = "
                                                      "\"SC-2\"/>")));
    EXPECT_EQ(partial.at(QStringLiteral("OtherConnection")), QStringLiteral("SC-3"));
    EXPECT_FALSE(partial.contains(QStringLiteral("OtherDiagram")));
    EXPECT_FALSE(partial.contains(QStringLiteral("DocumentSet")));
}

TEST_F(DataService, FilteredCategoriesAreStoredAndHideTheirItems)
{
    const auto valve = NewGraphic();
    const auto pump = NewGraphic();
    host().AddProxy(valve, {.itemId = QStringLiteral("V-1"), .category = QStringLiteral("Valves")});
    host().AddProxy(pump, {.itemId = QStringLiteral("P-1"), .category = QStringLiteral("Pumps")});
    // Added hidden, so that finding it visible at the end proves the request also shows the
    // categories it does not name.
    host().AddCategory(QStringLiteral("Notes"), false);

    auto call = NewCall(sim::SetFilteredCategoriesMethod);
    // The builder needs this order: begin the request, open an element, add its attributes, then
    // close it by the same name. Adding attributes first or leaving an element open is refused, as
    // the tests further down show.
    call->BeginRequest();
    call->OpenElement(QStringLiteral("FilteredCategories"));
    call->AddAttribute(QStringLiteral("DiagramId"), Document()->DiagramIdentifier());
    // One attribute carries the whole list, split at the semicolon: "Default;Valves" is stored as
    // two names.
    call->AddAttribute(QStringLiteral("Filtered"), QStringLiteral("Default;Valves"));
    call->CloseElement(QStringLiteral("FilteredCategories"));
    call->SetCallOption(false);
    call->Execute(false);

    EXPECT_EQ(diagram().FilteredCategories(),
              QStringList({QStringLiteral("Default"), QStringLiteral("Valves")}));
    EXPECT_FALSE(host().IsShown(*valve));
    EXPECT_TRUE(host().IsShown(*pump));
    EXPECT_FALSE(diagram().FindCategory(QStringLiteral("Valves"))->Visible());
    EXPECT_TRUE(diagram().FindCategory(QStringLiteral("Notes"))->Visible())
        << "a category the request does not name is shown";
}

TEST_F(DataService, AnEmptyFilterShowsEveryCategory)
{
    const auto valve = NewGraphic();
    host().AddProxy(valve, {.category = QStringLiteral("Valves")});
    // The item above has already created "Valves", so this call hides an existing category. The
    // ASSERT that follows makes sure it was really hidden, or the final check would prove nothing.
    host().AddCategory(QStringLiteral("Valves"), false);
    ASSERT_FALSE(host().IsShown(*valve));
    Query(sim::SetFilteredCategoriesMethod,
          QStringLiteral("<FilteredCategories DiagramId=\"DGM-100\" Filtered=\"\"/>"));
    EXPECT_TRUE(diagram().FilteredCategories().isEmpty());
    EXPECT_TRUE(host().IsShown(*valve));
}

// Follows a case number from the document, where it is pending, through the request built from it
// to the diagram's committed value.
TEST_F(DataService, ModifyDiagramWritesTheDocumentsPendingCase)
{
    auto document = Document();
    document->SetCaseId(42);
    EXPECT_EQ(document->CaseId(), 42);
    EXPECT_EQ(diagram().CommittedCaseId(), 0) << "nothing reaches the database before the request";

    QString request;
    // Returns true only while something is pending, and writes the request into its first
    // argument. Building alone commits nothing; that takes Execute with true.
    ASSERT_TRUE(document->BuildModifyRequest(request, 0));
    auto call = NewCall(sim::ModifyDiagramMethod);
    // Modifying needs the call option set to true; without it the host refuses the call, as a row
    // of the error table shows.
    call->SetCallOption(true);
    call->SetRequest(request);
    call->Execute(true);

    EXPECT_EQ(diagram().CommittedCaseId(), 42);
    // The request is kept word for word, so the log of modifications can be compared with the text
    // that was sent.
    EXPECT_EQ(diagram().ModifyRequests(), QStringList{request});
    QString again;
    EXPECT_FALSE(document->BuildModifyRequest(again, 0)) << "nothing is pending any more";
}

TEST_F(DataService, AModifyRequestThatIsNotCommittedChangesNothing)
{
    Document()->SetCaseId(7);
    QString request;
    ASSERT_TRUE(Document()->BuildModifyRequest(request, 0));
    auto call = NewCall(sim::ModifyDiagramMethod);
    call->SetCallOption(true);
    call->SetRequest(request);
    // The call is the same as in the test before except for this false. It raises no error, yet
    // neither the case nor the list of requests may change.
    call->Execute(false);
    EXPECT_EQ(diagram().CommittedCaseId(), 0);
    EXPECT_TRUE(diagram().ModifyRequests().isEmpty());
}

TEST_F(DataService, TheBuilderEscapesAttributeValuesWithoutChangingTheStructure)
{
    // Holds each character that could break an attribute: a double quote, angle brackets, an
    // ampersand, an apostrophe and a line break. A raw line break would be read back as a blank,
    // because XML parsers normalise attribute values, so it must be written as a reference.
    const QString awkward = QStringLiteral("a\"b <c> & d's\nnext");
    auto call = NewCall(sim::SetFilteredCategoriesMethod);
    call->BeginRequest();
    call->OpenElement(QStringLiteral("FilteredCategories"));
    call->AddAttribute(QStringLiteral("DiagramId"), QStringLiteral("DGM-100"));
    call->AddAttribute(QStringLiteral("Filtered"), awkward);
    call->CloseElement(QStringLiteral("FilteredCategories"));

    const ParsedXml parsed = Parse(call->Request());
    EXPECT_EQ(parsed.root, QStringLiteral("FilteredCategories"));
    EXPECT_TRUE(parsed.onlyOneEmptyElement) << call->Request().toStdString();
    EXPECT_EQ(parsed.attributes.size(), 2u);
    EXPECT_EQ(parsed.attributes.at(QStringLiteral("Filtered")), awkward);

    // Sends the same request on to the host, so the value is checked twice: as read by Qt's parser
    // and as the host itself stored it.
    call->Execute(false);
    EXPECT_EQ(host().ActiveDiagram().FilteredCategoriesText(), awkward);
}

TEST_F(DataService, TheBuilderNestsElements)
{
    auto call = NewCall(sim::HoldInformationMethod);
    call->BeginRequest();
    call->OpenElement(QStringLiteral("Outer"));
    call->OpenElement(QStringLiteral("Inner"));
    call->AddAttribute(QStringLiteral("Id"), QStringLiteral("1"));
    call->CloseElement(QStringLiteral("Inner"));
    // Added after the inner element is closed, this attribute belongs to Outer again and must
    // stand in its start tag, ahead of the child. The builder therefore cannot simply append text
    // as the calls arrive.
    call->AddAttribute(QStringLiteral("After"), QStringLiteral("2"));
    call->CloseElement(QStringLiteral("Outer"));
    EXPECT_EQ(call->Request().toStdString(), R"(<Outer After="2"><Inner Id="1"/></Outer>)");
}

// One row of the error table: a label for the trace, the steps that spoil a call, and the error
// expected. The description need only be part of the raised text, so a row can name just the words
// that matter.
struct FailingCall {
    const char* name;
    std::function<void(DataServiceCall&)> setUp;
    std::int32_t number;
    const char* description;
};

TEST_F(DataService, ACallThatCannotBeAnsweredRaisesAClearError)
{
    using sim::host_error::MalformedRequest;
    using sim::host_error::NotFound;
    using sim::host_error::RequestBuilder;
    // Takes a C string, which ends at its first NUL, so requests containing one go through
    // holdText instead. The positions expected in the table count from 1: the text up to and
    // including the opening quote of HoldId is 25 characters long, so its value starts at 26, and
    // a bad character after one "H" is at 27.
    const auto holdQuery = [](const char* request) {
        return [request](DataServiceCall& call) {
            call.SetMethod(sim::HoldInformationMethod);
            call.SetRequest(QString::fromUtf8(request));
        };
    };
    // Takes the text as UTF-16, the only way here to pass an embedded NUL or a lone surrogate,
    // which valid UTF-8 cannot express.
    const auto holdText = [](const QString& request) {
        return [request](DataServiceCall& call) {
            call.SetMethod(sim::HoldInformationMethod);
            call.SetRequest(request);
        };
    };
    const FailingCall table[] = {
        {"unknown component",
         [](DataServiceCall& call) {
             // Replaces the component NewCall has set. The method stays a valid one, so the
             // component alone is at fault.
             call.SetComponent(QStringLiteral("CTDBPFDSvcs.Other"));
             call.SetRequest(QStringLiteral("<HoldInformation HoldId=\"H\" />"));
         },
         sim::host_error::UnknownComponent,
         "There is no data-service component \"CTDBPFDSvcs.Other\"."},
        {"unknown method",
         [](DataServiceCall& call) {
             call.SetMethod(QStringLiteral("DwgAppDiagram::Nothing"));
             call.SetRequest(QStringLiteral("<Nothing/>"));
         },
         sim::host_error::UnknownMethod,
         "CTDBPFDSvcs.Main has no method \"DwgAppDiagram::Nothing\"."},
        {"not XML", holdQuery("<HoldInformation HoldId=\"H\""), MalformedRequest,
         "The request of DwgAppDiagram::HoldInformation is not well-formed XML"},
        {"empty request", holdQuery(""), MalformedRequest, "is not well-formed XML"},
        {"wrong root", holdQuery("<Hold HoldId=\"H\"/>"), MalformedRequest,
         "must have the root element \"HoldInformation\", not \"Hold\""},
        {"missing attribute", holdQuery("<HoldInformation Id=\"H\"/>"), MalformedRequest,
         "lacks the attribute \"HoldId\""},
        // What XML cannot carry, which pugixml would read without a word.
        {"a control character", holdQuery("<HoldInformation HoldId=\"H\x01\"/>"), MalformedRequest,
         "holds the character U+0001 at position 27, which XML cannot carry"},
        {"NUL after the element",
         holdText(QStringLiteral("<HoldInformation HoldId=\"H\"/>") + QChar(QChar::Null) +
                  QStringLiteral("<x/>")),
         MalformedRequest, "holds the character U+0000 at position 30"},
        {"a lone surrogate",
         holdText(QStringLiteral("<HoldInformation HoldId=\"") + QChar(0xD800) +
                  QStringLiteral("\"/>")),
         MalformedRequest, "holds the character U+D800 at position 26"},
        {"a reference to a control character", holdQuery("<HoldInformation HoldId=\"&#1;\"/>"),
         MalformedRequest, "holds a reference to the character U+0001 at position 26"},
        {"a reference to NUL", holdQuery("<HoldInformation HoldId=\"H&#x0;\"/>"), MalformedRequest,
         "a reference to the character U+0000 at position 27"},
        {"a reference to U+FFFE", holdQuery("<HoldInformation HoldId=\"&#xFFFE;\"/>"),
         MalformedRequest, "a reference to the character U+FFFE"},
        {"a reference to a surrogate", holdQuery("<HoldInformation HoldId=\"&#55296;\"/>"),
         MalformedRequest, "a reference to the character U+D800"},
        {"a reference beyond the last character",
         holdQuery("<HoldInformation HoldId=\"&#x110000;\"/>"), MalformedRequest,
         "a reference to the character U+110000"},
        {"a huge reference", holdQuery("<HoldInformation HoldId=\"&#99999999999999999999;\"/>"),
         MalformedRequest, "a reference to the character"},
        {"an unfinished reference", holdQuery("<HoldInformation HoldId=\"&#12\"/>"),
         MalformedRequest, "holds an unfinished character reference at position 26"},
        {"a reference without digits", holdQuery("<HoldInformation HoldId=\"&#x;\"/>"),
         MalformedRequest, "an unfinished character reference"},
        {"unknown hold", holdQuery("<HoldInformation HoldId=\"H-404\"/>"), NotFound,
         "There is no hold with the id \"H-404\"."},
        {"unknown diagram",
         [](DataServiceCall& call) {
             // The request is well formed and complete, so the error can come only from looking up
             // the identifier.
             call.SetMethod(sim::SetFilteredCategoriesMethod);
             call.SetRequest(QStringLiteral("<FilteredCategories DiagramId=\"X\" Filtered=\"\"/>"));
         },
         NotFound, "There is no diagram with the identifier \"X\"."},
        {"modify outside a transaction",
         [](DataServiceCall& call) {
             // Leaves the call option unset, which is what this row is about.
             call.SetMethod(sim::ModifyDiagramMethod);
             call.SetRequest(QStringLiteral("<ModifyDiagram DiagramId=\"DGM-100\"/>"));
         },
         MalformedRequest, "must be called with CallOption True"},
        {"element left open",
         [](DataServiceCall& call) {
             // Both steps are allowed by themselves. The element is found to be open only when the
             // call is executed.
             call.BeginRequest();
             call.OpenElement(QStringLiteral("HoldInformation"));
         },
         RequestBuilder, "The request's element \"HoldInformation\" is still open."},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        // A new call for each row, already naming the hold method, so no row depends on what an
        // earlier one has set.
        auto call = NewCall(sim::HoldInformationMethod);
        row.setUp(*call);
        // Only Execute is wrapped. The steps in setUp run before it, outside ErrorOf, and must not
        // raise anything themselves.
        const ComError error = ErrorOf([&] { call->Execute(false); });
        EXPECT_EQ(error.Number(), row.number);
        EXPECT_THAT(error.Description().toStdString(), HasSubstr(row.description));
        EXPECT_TRUE(call->Response().isEmpty());
        // Stops the test when the log is empty, as back() on an empty container is undefined.
        ASSERT_FALSE(host().Database().CallLog().empty());
        // A failing call is logged too, with the same text the caller receives.
        EXPECT_EQ(host().Database().CallLog().back().error, error.Description());
    }
}

// Unlike the table before, these errors come from the builder's own steps, with no Execute at all.
// All rows expect the same error number, so the trace name is what tells them apart.
TEST_F(DataService, TheBuilderRefusesARequestItCannotWrite)
{
    const std::pair<const char*, std::function<void(DataServiceCall&)>> table[] = {
        {"element before BeginRequest",
         [](DataServiceCall& call) { call.OpenElement(QStringLiteral("A")); }},
        {"attribute outside an element",
         [](DataServiceCall& call) {
             call.BeginRequest();
             call.AddAttribute(QStringLiteral("A"), QStringLiteral("1"));
         }},
        {"second root",
         [](DataServiceCall& call) {
             call.BeginRequest();
             call.OpenElement(QStringLiteral("A"));
             call.CloseElement(QStringLiteral("A"));
             // A document can have only one root, so a new element is refused once the first has
             // been closed.
             call.OpenElement(QStringLiteral("B"));
         }},
        {"mismatched close",
         [](DataServiceCall& call) {
             call.BeginRequest();
             call.OpenElement(QStringLiteral("A"));
             call.CloseElement(QStringLiteral("B"));
         }},
        {"duplicate attribute",
         [](DataServiceCall& call) {
             call.BeginRequest();
             call.OpenElement(QStringLiteral("A"));
             call.AddAttribute(QStringLiteral("X"), QStringLiteral("1"));
             // The second value differs from the first, but the repeated name alone is the error:
             // XML allows an attribute once per element.
             call.AddAttribute(QStringLiteral("X"), QStringLiteral("2"));
         }},
        {"name with a blank",
         [](DataServiceCall& call) {
             call.BeginRequest();
             call.OpenElement(QStringLiteral("Two Words"));
         }},
        {"value XML cannot carry",
         [](DataServiceCall& call) {
             call.BeginRequest();
             call.OpenElement(QStringLiteral("A"));
             // U+001F cannot appear in XML 1.0 even as a reference, so escaping is no way out and
             // the builder has to refuse it.
             call.AddAttribute(QStringLiteral("X"), QStringLiteral("a\x1F"));
         }},
    };
    for (const auto& [name, steps] : table) {
        SCOPED_TRACE(name);
        auto call = NewCall(sim::HoldInformationMethod);
        // The whole sequence runs inside the check. The earlier steps of each row are valid, so
        // the last one is expected to raise.
        EXPECT_THAT([&] { steps(*call); }, RaisesComError(sim::host_error::RequestBuilder));
    }
}

TEST_F(DataService, TabsAndLineBreaksWrittenAsReferencesArriveAsTheyWereSent)
{
    // Mixes a tab, a carriage return, line feeds and a character outside the basic plane. The
    // request below spells the first three as decimal and hexadecimal references: &#9; is the tab,
    // &#xD; the carriage return, &#10; and &#x0a; the line feeds. The hold is found only if all of
    // them decode exactly to this id.
    const QString id = QStringLiteral("H\t1\r\n2\n\U0001F600");
    host().AddHoldCloud(NewGraphic(), id, {.createdBy = QStringLiteral("a\tb\r\nc")});
    const auto answer = RootAttributes(
        Query(sim::HoldInformationMethod,
              QStringLiteral("<HoldInformation HoldId=\"H&#9;1&#xD;&#10;2&#x0a;\U0001F600\" />")));
    // The answer repeats the id. Its tab and line breaks survive the parser only when written as
    // references, since raw ones would come back as blanks.
    EXPECT_EQ(answer.at(QStringLiteral("HoldId")), id);
    EXPECT_EQ(answer.at(QStringLiteral("CreatedBy")), QStringLiteral("a\tb\r\nc"));
}

TEST_F(DataService, TheHostWritesNoValueXmlCannotCarry)
{
    // Storing such a value is allowed; the error comes only when an answer has to carry it. The
    // NUL is the second of three characters, hence position 2 in the message, which here counts
    // within the value and not within the whole text.
    host().AddHoldCloud(NewGraphic(), QStringLiteral("H-1"),
                        {.createdBy = QStringLiteral("a") + QChar(QChar::Null) + QChar('b')});
    const ComError answer = ErrorOf([&] {
        Query(sim::HoldInformationMethod, QStringLiteral("<HoldInformation HoldId=\"H-1\" />"));
    });
    EXPECT_EQ(answer.Number(), sim::host_error::UnwritableValue);
    EXPECT_EQ(answer.Description(), QStringLiteral("The answer's attribute \"CreatedBy\" holds the "
                                                   "character U+0000 at position 2, which XML "
                                                   "cannot carry."));

    // U+FFFF is a code point XML excludes. As the diagram's identifier it would enter the modify
    // request, so the same rule is tested on the document's side, where the builder raises the
    // error.
    host().LinkActiveDrawing({.identifier = QStringLiteral("DGM\uFFFF")});
    Document()->SetCaseId(3);
    QString request;
    EXPECT_EQ(ErrorOf([&] { Document()->BuildModifyRequest(request, 0); }).Number(),
              sim::host_error::RequestBuilder);
    // The output argument must stay untouched by the failure, so no half-written request can be
    // sent by mistake.
    EXPECT_TRUE(request.isEmpty());
}

TEST_F(DataService, EveryExecutedCallIsLoggedAsItArrived)
{
    host().AddHoldCloud(NewGraphic(), QStringLiteral("H-1"), {.createdBy = QStringLiteral("A")});
    // The blank before the closing slash is there to be kept: the log must hold the text as it was
    // sent, not a version written anew from the parsed XML.
    const QString request = QStringLiteral("<HoldInformation HoldId=\"H-1\" />");
    const QString response = Query(sim::HoldInformationMethod, request);
    // Exactly one entry, so adding the hold cloud through the host is not logged as a call, and
    // front() below has an element to return.
    ASSERT_EQ(host().Database().CallLog().size(), 1u);
    const auto& record = host().Database().CallLog().front();
    EXPECT_EQ(record.component, sim::DataServiceComponent);
    EXPECT_EQ(record.method, sim::HoldInformationMethod);
    EXPECT_EQ(record.request, request);
    EXPECT_FALSE(record.callOption);
    EXPECT_FALSE(record.commit);
    EXPECT_EQ(record.response, response);
    EXPECT_TRUE(record.error.isEmpty());
}

} // namespace
} // namespace ct380
