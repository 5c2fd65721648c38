// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "shared_services_fixture.h"

#include "shared/diagram_queries.h"
#include "support/data_server_with_service.h"
#include "support/recording_data_service.h"
#include <CT380DUDeveviduze/host/object_types.h>

#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <optional>

namespace ct380 {
namespace {

using testing::AddSymbol;

// Checks the queries that ask the data service about holds and sheet connectors, and QuickCommand,
// which runs a single call. An item's id goes into a one-element XML request, the service answers
// in XML, and the attributes of the answer fill the caller's strings. Failures take two ways: a
// failed service call is shown to the user in an error dialog, while an id that cannot be sent or
// an answer that cannot be read is reported. The tests therefore look at calls(), errorsShown()
// and reports() side by side. Fields that get no value keep their defaults, such as this one.
const QString kUnknown = QStringLiteral("Unknown");
// Follows the name of the query in a dialog message, hence the leading blank: "Ask" gives "Ask
// failed." on the first line. The line breaks are CR LF and count in the comparison.
const QString kSupportLines =
    QStringLiteral(" failed.\r\nContact your Vudorevorer support centre\r\n"
                   "with the detailed error information below:");

// A default-constructed value is what a hold query gives when it learns nothing, so tests compare
// with HoldAnswer{} for that case.
struct HoldAnswer {
    QString date = kUnknown;
    QString by = kUnknown;
    QString reason = kUnknown;

    friend bool operator==(const HoldAnswer&, const HoldAnswer&) = default;
    // GoogleTest finds this operator through the type and prints the three fields when a
    // comparison fails.
    friend std::ostream& operator<<(std::ostream& out, const HoldAnswer& a)
    {
        return out << '{' << a.date.toStdString() << ", " << a.by.toStdString() << ", "
                   << a.reason.toStdString() << '}';
    }
};

// The defaults are not uniform: the two names start as Unknown, the diagram id as empty and the
// document set as the text "0".
struct LinkAnswer {
    QString otherDiagram = kUnknown;
    QString otherConnection = kUnknown;
    QString otherDiagramId{};
    QString documentSet = QStringLiteral("0");

    friend bool operator==(const LinkAnswer&, const LinkAnswer&) = default;
    friend std::ostream& operator<<(std::ostream& out, const LinkAnswer& a)
    {
        return out << '{' << a.otherDiagram.toStdString() << ", " << a.otherConnection.toStdString()
                   << ", " << a.otherDiagramId.toStdString() << ", " << a.documentSet.toStdString()
                   << '}';
    }
};

// A request read back: the one element it must consist of, with its attributes.
struct RequestElement {
    QString name;
    QXmlStreamAttributes attributes;
};

// Empty unless the text is well-formed and holds exactly one element and nothing else.
std::optional<RequestElement> SingleElement(const QString& text)
{
    QXmlStreamReader reader(text);
    std::optional<RequestElement> element;
    // Counts nested elements as well as siblings, so <A><B/></A> comes to 2 and is refused.
    int elements = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            // Only the first element is kept. A further one just raises the count, which the check
            // after the loop turns down.
            if (++elements == 1)
                element = RequestElement{reader.name().toString(), reader.attributes()};
            break;
        case QXmlStreamReader::Characters:
            // White space between the markup is let through; any other text ends the reading at
            // once.
            if (!reader.isWhitespace())
                return std::nullopt;
            break;
        default:
            break;
        }
    }
    // The reader also counts as being at its end after an error. Without asking for the error, a
    // text cut off after its first start tag would pass as one element.
    if (reader.hasError() || elements != 1)
        return std::nullopt;
    return element;
}

class QueriesTest : public testing::SharedServicesFixture {
protected:
    // Registers the cloud together with its database record, so that a query for this id finds an
    // answer. SheetConnector does the same for the other query.
    Ref<ICTObject> HoldCloud(const QString& holdId, sim::HoldRecord record)
    {
        return Ref<ICTObject>(
            host().AddHoldCloud(Ref<DrawingObject>(AddSymbol(host())), holdId, std::move(record)));
    }
    Ref<ICTObject> SheetConnector(const QString& connectorId, sim::SheetConnectorRecord record)
    {
        return Ref<ICTObject>(host().AddSheetConnector(Ref<DrawingObject>(AddSymbol(host())),
                                                       connectorId, std::move(record)));
    }
    // An item of that kind the database has no record for: the query fails.
    Ref<ICTObject> Unrecorded(std::int32_t kind, const QString& id)
    {
        return Ref<ICTObject>(
            host().AddProxy(Ref<DrawingObject>(AddSymbol(host())), {.kind = kind, .itemId = id}));
    }

    static HoldAnswer Hold(const Ref<ICTObject>& proxy)
    {
        // The "x" is neither a default nor an answer. A result equal to HoldAnswer{} thus proves
        // that the query wrote all three fields itself.
        HoldAnswer answer{QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("x")};
        QueryHoldInfo(proxy, answer.date, answer.by, answer.reason);
        return answer;
    }
    static LinkAnswer Link(const Ref<ICTObject>& proxy)
    {
        // Filled with "x" for the same reason as in Hold, so a field the query forgets shows up.
        LinkAnswer answer{QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("x"),
                          QStringLiteral("x")};
        QueryOffSheetInfo(proxy, answer.otherDiagram, answer.otherConnection, answer.otherDiagramId,
                          answer.documentSet);
        return answer;
    }

    // Puts a recording service in front of the queries by replacing the shared server with one
    // that wraps it. From then on the answers come from the service's queue and not from the
    // records in the database. The service is returned so that a test can fill that queue.
    std::shared_ptr<testing::RecordingDataService> RecordDataService()
    {
        auto service = std::make_shared<testing::RecordingDataService>();
        Shared().DBServer =
            MakeRef<testing::DataServerWithService>(Shared().DBServer, Ref<DataService>(service));
        return service;
    }

    const std::vector<sim::DataServiceCallRecord>& calls() { return host().Database().CallLog(); }
    const std::vector<sim::ErrorShown>& errorsShown() { return host().Dialogs().Errors(); }
};

TEST_F(QueriesTest, TheRequestTextsOfOrdinaryIdsAreExact)
{
    // The two requests are spaced differently: this one has a blank before the closing slash, the
    // next has blanks around the equals sign instead. The comparison is exact, so the blanks are
    // part of what is fixed here.
    EXPECT_EQ(HoldInformationRequest(QStringLiteral("H-17")),
              QStringLiteral("<HoldInformation HoldId=\"H-17\" />"));
    EXPECT_EQ(SheetConnectorInfoRequest(QStringLiteral("SC-3")),
              QStringLiteral("<SheetConnectorInfo SheetConnectorId = \"SC-3\"/>"));
}

TEST_F(QueriesTest, NothingGivesTheDefaultsWithoutAskingTheDatabase)
{
    // With no item there is no id to ask for. The fields are still set to their defaults,
    // replacing the "x" from Hold.
    EXPECT_EQ(Hold(Ref<ICTObject>()), HoldAnswer{});
    EXPECT_EQ(Link(Ref<ICTObject>()), LinkAnswer{});
    EXPECT_TRUE(calls().empty());
    EXPECT_TRUE(reports().empty());
}

TEST_F(QueriesTest, AHoldTellsWhoCreatedItAndWhy)
{
    const auto cloud =
        HoldCloud(QStringLiteral("H-17"), {.createdDate = QStringLiteral("2024-03-05T14:07:09"),
                                           .createdBy = QStringLiteral("jsmith"),
                                           .createdReason = QStringLiteral("Vendor data pending")});
    // The stored ISO date comes out in the user's short form: 14:07:09 on 5 March turns into
    // "3/5/24 2:07:09 PM". The other two fields pass through as they are.
    EXPECT_EQ(Hold(cloud),
              (HoldAnswer{QStringLiteral("3/5/24 2:07:09 PM"), QStringLiteral("jsmith"),
                          QStringLiteral("Vendor data pending")}));
    // Must hold before calls()[0] is read. It also shows that one query costs one call.
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_EQ(calls()[0].component, QStringLiteral("CTDBPFDSvcs.Main"));
    EXPECT_EQ(calls()[0].method, QStringLiteral("DwgAppDiagram::HoldInformation"));
    EXPECT_EQ(calls()[0].request, QStringLiteral("<HoldInformation HoldId=\"H-17\" />"));
    EXPECT_FALSE(calls()[0].callOption);
    // The query only reads, and it runs without asking for a commit.
    EXPECT_FALSE(calls()[0].commit);
    EXPECT_TRUE(reports().empty());
}

TEST_F(QueriesTest, ASheetConnectorTellsWhereItLeads)
{
    const auto connector =
        SheetConnector(QStringLiteral("SC-3"), {.otherDiagram = QStringLiteral("Crude unit"),
                                                .otherConnection = QStringLiteral("To C-101"),
                                                .otherDiagramId = QStringLiteral("DGM-2"),
                                                .documentSet = QStringLiteral("12")});
    // All four values arrive as text, the document set included.
    EXPECT_EQ(Link(connector), (LinkAnswer{QStringLiteral("Crude unit"), QStringLiteral("To C-101"),
                                           QStringLiteral("DGM-2"), QStringLiteral("12")}));
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_EQ(calls()[0].component, QStringLiteral("CTDBPFDSvcs.Main"));
    EXPECT_EQ(calls()[0].method, QStringLiteral("DwgAppDiagram::SheetConnectorInfo"));
    EXPECT_EQ(calls()[0].request,
              QStringLiteral("<SheetConnectorInfo SheetConnectorId = \"SC-3\"/>"));
    EXPECT_FALSE(calls()[0].callOption);
    EXPECT_FALSE(calls()[0].commit);
    EXPECT_TRUE(reports().empty());
}

TEST_F(QueriesTest, ASheetConnectorAnswerMayLeaveOutTheDiagramAndTheSet)
{
    const auto connector =
        SheetConnector(QStringLiteral("SC-4"), {.otherConnection = QStringLiteral("To C-101")});
    // A diagram missing from the answer gives an empty string here and not Unknown, and a missing
    // set gives "0". Neither counts as an error, so nothing is reported.
    EXPECT_EQ(Link(connector),
              (LinkAnswer{QString(), QStringLiteral("To C-101"), QString(), QStringLiteral("0")}));
    EXPECT_TRUE(reports().empty());
}

TEST_F(QueriesTest, AHoldAnswerWithoutCreatorKeepsUnknownAfterTheDate)
{
    const auto cloud =
        HoldCloud(QStringLiteral("H-18"), {.createdDate = QStringLiteral("2024-03-05"),
                                           .createdReason = QStringLiteral("Vendor data pending")});
    // The fields are read in the order date, creator, reason, and the reading stops at the first
    // one missing. The date is already written by then. The reason stays Unknown although the
    // record has one.
    EXPECT_EQ(Hold(cloud), (HoldAnswer{QStringLiteral("3/5/24"), kUnknown, kUnknown}));
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].procedure, QStringLiteral("QueryHoldInfo"));
}

TEST_F(QueriesTest, TheDateIsWrittenTheUsersWay)
{
    // The locale decides the order, the separators and the length of the year: en-US gives
    // "3/5/24", en-GB "25/11/2024". A time of exactly midnight is left out, so
    // "2024-03-05T00:00:00" looks the same as the bare date.
    const struct {
        const char* name;
        QLocale locale;
        const char* stored;
        const char* shown;
    } cases[] = {
        {"en-US with time", QLocale(QLocale::English, QLocale::UnitedStates), "2024-03-05T14:07:09",
         "3/5/24 2:07:09 PM"},
        {"en-US date only", QLocale(QLocale::English, QLocale::UnitedStates), "2024-03-05",
         "3/5/24"},
        {"en-US at midnight", QLocale(QLocale::English, QLocale::UnitedStates),
         "2024-03-05T00:00:00", "3/5/24"},
        {"de-DE with time", QLocale(QLocale::German, QLocale::Germany), "2024-03-05T14:07:09",
         "05.03.24 14:07:09"},
        {"en-GB with time", QLocale(QLocale::English, QLocale::UnitedKingdom),
         "2024-11-25T09:30:00", "25/11/2024 09:30:00"},
        {"ja-JP with time", QLocale(QLocale::Japanese, QLocale::Japan), "2024-03-05T14:07:09",
         "2024/03/05 14\u664207\u520609\u79d2"},
    };
    // Gives every row an id of its own, H-1 to H-6, so no query can pick up the record of an
    // earlier row.
    int holdNumber = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the query, because the date is turned into text while the query runs.
        ui().SetUserLocale(c.locale);
        const auto cloud = HoldCloud(QStringLiteral("H-%1").arg(++holdNumber),
                                     {.createdDate = QString::fromLatin1(c.stored),
                                      .createdBy = QStringLiteral("jsmith"),
                                      .createdReason = QStringLiteral("r")});
        // The Japanese row contains characters outside Latin-1, so the expected text is read as
        // UTF-8, while the stored dates are plain ASCII.
        EXPECT_EQ(Hold(cloud).date, QString::fromUtf8(c.shown));
    }
    EXPECT_TRUE(reports().empty());
}

TEST_F(QueriesTest, AFailingHoldCallIsShownToTheUserAndNotReported)
{
    // The id is fine and the call is sent, but the database has nothing under it. The failure
    // comes from the service, which is what leads to a dialog.
    EXPECT_EQ(Hold(Unrecorded(object_kind::HoldCloud, QStringLiteral("H-404"))), HoldAnswer{});
    ASSERT_EQ(calls().size(), 1u);
    ASSERT_FALSE(calls()[0].error.isEmpty());
    ASSERT_EQ(errorsShown().size(), 1u);
    // A hold query that fails goes by the name QuickCommand in the message, unlike the sheet
    // connector query in the next test.
    EXPECT_EQ(errorsShown()[0].message, QStringLiteral("QuickCommand") + kSupportLines);
    // The dialog's detail is the error text of the service itself, passed on unchanged.
    EXPECT_EQ(errorsShown()[0].detail, calls()[0].error);
    EXPECT_FALSE(errorsShown()[0].title.has_value());
    EXPECT_EQ(errorsShown()[0].options, 0);
    // A failure is either shown or reported. Doing both would tell of the same error twice.
    EXPECT_TRUE(reports().empty());
}

TEST_F(QueriesTest, AFailingSheetConnectorCallIsShownUnderItsOwnName)
{
    EXPECT_EQ(Link(Unrecorded(object_kind::SheetConnector, QStringLiteral("SC-404"))),
              LinkAnswer{});
    ASSERT_EQ(errorsShown().size(), 1u);
    EXPECT_EQ(errorsShown()[0].message,
              QStringLiteral("Query OffSheetConnector Information") + kSupportLines);
    // Uses at() because no size check comes first: with an empty log it throws instead of reading
    // past the end.
    EXPECT_EQ(errorsShown()[0].detail, calls().at(0).error);
    EXPECT_TRUE(reports().empty());
}

TEST_F(QueriesTest, OddIdsArriveUnchangedOrAreRefusedBeforeSending)
{
    const QChar nul(QChar::Null);
    // An XML reader turns a raw tab, line feed or carriage return in an attribute into a blank, so
    // these ids survive only when written as character references. The id "&amp;" must arrive as
    // five characters and not as one ampersand. Characters that XML 1.0 does not allow even as
    // references have no such way out and must be refused.
    const struct {
        const char* name;
        QString id;
        // The character XML cannot carry and its position; empty for an id that is sent.
        const char* refused;
        // Counted from 1: the vertical tab that opens "\vH" is at 1, the control character in
        // "H-\x01" at 3. Only the first offender is named, so the reversed pair gives U+DE00 at 2.
        int position;
    } cases[] = {
        {"double quote", QStringLiteral("H\"1"), "", 0},
        {"less-than", QStringLiteral("H<1"), "", 0},
        {"ampersand", QStringLiteral("H&1"), "", 0},
        {"every markup character", QStringLiteral("a\"<&>'b"), "", 0},
        {"an entity's text", QStringLiteral("&amp;"), "", 0},
        {"tab", QStringLiteral("H\t1"), "", 0},
        {"line feed", QStringLiteral("H\n1"), "", 0},
        {"carriage return", QStringLiteral("H\r1"), "", 0},
        {"carriage return and line feed", QStringLiteral("\r\nH 1\t"), "", 0},
        {"blanks in a row", QStringLiteral("  H  1  "), "", 0},
        {"non-ASCII", QStringLiteral("W\u00e4rmetauscher \u71b1"), "", 0},
        {"beyond 16 bits", QStringLiteral("H\U0001F600 1"), "", 0},
        {"the last character XML carries", QStringLiteral("H\uFFFD"), "", 0},
        {"U+FEFF first, as a byte order mark would be", QStringLiteral("\uFEFFH"), "", 0},
        {"NUL", QStringLiteral("H") + nul + QStringLiteral("1"), "U+0000", 2},
        {"a control character", QStringLiteral("H-\x01"), "U+0001", 3},
        {"vertical tab", QStringLiteral("\vH"), "U+000B", 1},
        {"U+FFFE", QStringLiteral("H\uFFFE"), "U+FFFE", 2},
        {"U+FFFF", QStringLiteral("H\uFFFF"), "U+FFFF", 2},
        {"a lone high surrogate", QStringLiteral("H") + QChar(0xD83D) + QStringLiteral("1"),
         "U+D83D", 2},
        {"a lone low surrogate at the end", QStringLiteral("H") + QChar(0xDE00), "U+DE00", 2},
        {"a pair the wrong way round", QStringLiteral("H") + QChar(0xDE00) + QChar(0xD83D),
         "U+DE00", 2},
    };
    // Index 0 is the hold query and index 1 the sheet connector query. The calls and reports below
    // are matched by position, so Hold has to run before Link.
    const struct {
        const char* element;
        const char* attribute;
        const char* procedure;
    } shapes[] = {{"HoldInformation", "HoldId", "QueryHoldInfo"},
                  {"SheetConnectorInfo", "SheetConnectorId", "QueryOffSheetInfo"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The log and the reports grow with each query. Clearing both lets every row count from
        // zero.
        host().Database().ClearCallLog();
        host().Reporter().Clear();
        // The odd id doubles as the reason, so the same characters travel out in the request and
        // back in the answer.
        const auto cloud = HoldCloud(c.id, {.createdDate = QStringLiteral("2024-03-05"),
                                            .createdBy = QStringLiteral("jsmith"),
                                            .createdReason = c.id});
        const auto link = SheetConnector(
            c.id, {.otherDiagram = QStringLiteral("Crude unit"), .otherConnection = c.id});
        const HoldAnswer hold = Hold(cloud);
        const LinkAnswer other = Link(link);
        // Rows whose id is sent have an empty string here, so its first character is the
        // terminator and the test is false.
        if (*c.refused) {
            EXPECT_EQ(hold, HoldAnswer{});
            EXPECT_EQ(other, LinkAnswer{});
            EXPECT_TRUE(calls().empty()) << "nothing is sent";
            // One report from each query. As ids are checked before sending, there is no call and
            // no dialog.
            ASSERT_EQ(reports().size(), 2u);
            for (std::size_t i = 0; i < 2; ++i) {
                EXPECT_EQ(reports()[i].procedure, QLatin1String(shapes[i].procedure));
                // The two texts are filled in together, so a percent sign in one cannot be taken
                // for a place marker by the other. The position then fills the one that is left.
                EXPECT_EQ(reports()[i].description,
                          QStringLiteral("The %1 cannot be sent to the data service: its "
                                         "character %2 at position %3 cannot be written in XML.")
                              .arg(QLatin1String(shapes[i].attribute), QLatin1String(c.refused))
                              .arg(c.position));
            }
            continue;
        }
        // The database found the records, so it read back exactly the id it was given.
        EXPECT_EQ(hold.by, QStringLiteral("jsmith"));
        EXPECT_EQ(other.otherDiagram, QStringLiteral("Crude unit"));
        // And the library read back exactly the text the service answered.
        EXPECT_EQ(hold.reason, c.id);
        EXPECT_EQ(other.otherConnection, c.id);
        ASSERT_EQ(calls().size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            // A conforming reader of its own reads the id the service read.
            const auto element = SingleElement(calls()[i].request);
            // Stops the test before the empty optional is used, and prints the request that could
            // not be read.
            ASSERT_TRUE(element) << calls()[i].request.toStdString();
            EXPECT_EQ(element->name, QLatin1String(shapes[i].element));
            // A quote written unescaped would end the value early and could start a second
            // attribute, so the number is checked as well as the value.
            ASSERT_EQ(element->attributes.size(), 1);
            EXPECT_EQ(element->attributes.value(QLatin1String(shapes[i].attribute)), c.id);
            const auto answer = SingleElement(calls()[i].response);
            ASSERT_TRUE(answer) << calls()[i].response.toStdString();
            // The answer repeats the id it was asked for, which tests the service's own escaping
            // with the same characters.
            EXPECT_EQ(answer->attributes.value(QLatin1String(shapes[i].attribute)), c.id);
        }
        EXPECT_TRUE(reports().empty());
    }
    // Never cleared in the loop, so this covers all rows: a refused id leads to a report and not
    // to a dialog.
    EXPECT_TRUE(errorsShown().empty());
}

TEST_F(QueriesTest, AnUnreadableAnswerIsReportedWithTheDefaultsKept)
{
    // The records can stay empty, since the answers come from the recording service set up two
    // lines below.
    const auto cloud = HoldCloud(QStringLiteral("H-1"), {});
    const auto link = SheetConnector(QStringLiteral("SC-1"), {});
    const auto service = RecordDataService();
    // The five texts fail in different ways: nothing at all, only blanks, no markup, a tag cut off
    // in the middle, and a declaration without an element after it.
    const char* answers[] = {"", "   ", "not XML at all",
                             "<HoldInformation CreatedDate=", "<?xml version=\"1.0\"?>"};
    for (const char* answer : answers) {
        SCOPED_TRACE(answer);
        host().Reporter().Clear();
        // A queued response serves one call, so the text is queued again before the second query.
        service->QueueResponse(QString::fromLatin1(answer));
        // An answer that cannot be read changes none of the fields, which end up the same as
        // without an item.
        EXPECT_EQ(Hold(cloud), HoldAnswer{});
        service->QueueResponse(QString::fromLatin1(answer));
        EXPECT_EQ(Link(link), LinkAnswer{});
        ASSERT_EQ(reports().size(), 2u);
        EXPECT_EQ(reports()[0].procedure, QStringLiteral("QueryHoldInfo"));
        EXPECT_EQ(reports()[1].procedure, QStringLiteral("QueryOffSheetInfo"));
    }
    EXPECT_TRUE(errorsShown().empty()) << "the calls themselves ran";
}

TEST_F(QueriesTest, QuickCommandRunsOneCallInOrderAndHandsBackTheResponse)
{
    const auto service = std::make_shared<testing::RecordingDataService>();
    service->QueueResponse(QStringLiteral("<Answer/>"));
    QString response;
    EXPECT_TRUE(QuickCommand(Ref<DataService>(service), QStringLiteral("Some::Method"),
                             QStringLiteral("<Ask/>"), response, 0, QStringLiteral("Ask")));
    EXPECT_EQ(response, QStringLiteral("<Answer/>"));
    // The log fixes the order of the steps. Component, method, request and option must be set
    // before Execute, and the response exists only after it.
    EXPECT_EQ(service->Log(),
              QStringList({QStringLiteral("NewDataServiceCall"),
                           QStringLiteral("Component=CTDBPFDSvcs.Main"),
                           QStringLiteral("Method=Some::Method"), QStringLiteral("Request=<Ask/>"),
                           QStringLiteral("CallOption=false"), QStringLiteral("Execute(false)"),
                           QStringLiteral("Response")}));
}

TEST_F(QueriesTest, QuickCommandShowsAFailedExecuteWithItsDescription)
{
    const auto service = std::make_shared<testing::RecordingDataService>();
    // The error carries a number, a source and help data besides its description, so the tests can
    // tell which of these are passed on.
    service->QueueFailure(ComError(5, QStringLiteral("Deadlock victim"),
                                   QStringLiteral("CTDBPFDSvcs.Main"), QStringLiteral("db.hlp"),
                                   7));
    // A recognizable old value: it shows that a failed call leaves the caller's response alone
    // instead of emptying it.
    QString response = QStringLiteral("untouched");
    EXPECT_FALSE(QuickCommand(Ref<DataService>(service), QStringLiteral("Some::Method"),
                              QStringLiteral("<Ask/>"), response, 0, QStringLiteral("Ask")));
    EXPECT_EQ(response, QStringLiteral("untouched"));
    // After a failed Execute the response is not even asked for.
    EXPECT_FALSE(service->Log().contains(QStringLiteral("Response")));
    ASSERT_EQ(errorsShown().size(), 1u);
    EXPECT_EQ(errorsShown()[0].message, QStringLiteral("Ask") + kSupportLines);
    EXPECT_EQ(errorsShown()[0].detail, QStringLiteral("Deadlock victim"));
    EXPECT_TRUE(reports().empty());
}

TEST_F(QueriesTest, QuickCommandWhoseErrorDisplayFailsReportsTheDataServiceFailure)
{
    // Showing an error takes two steps, creating the display and calling it. Either can fail, and
    // the outcome must be the same.
    for (const char* display : {"ICTPFD.NewErrorDisplay", "ErrorDisplay.ShowError"}) {
        SCOPED_TRACE(display);
        host().Reporter().Clear();
        const auto service = std::make_shared<testing::RecordingDataService>();
        service->QueueFailure(ComError(5, QStringLiteral("Deadlock victim"),
                                       QStringLiteral("CTDBPFDSvcs.Main"), QStringLiteral("db.hlp"),
                                       7));
        QString response;
        sim::FaultInjector::ArmMember(display);
        EXPECT_FALSE(QuickCommand(Ref<DataService>(service), QStringLiteral("Some::Method"),
                                  QStringLiteral("<Ask/>"), response, 0, QStringLiteral("Ask")));
        // Proves that the display was really reached. Otherwise the missing dialog could have
        // another cause.
        EXPECT_TRUE(sim::FaultInjector::Fired());
        sim::FaultInjector::Disarm();
        EXPECT_TRUE(errorsShown().empty());
        ASSERT_EQ(reports().size(), 1u);
        EXPECT_EQ(reports()[0].procedure, QStringLiteral("QuickCommand"));
        // The report tells of the data service's failure and not of the display's, because that is
        // the error the user has not seen yet.
        EXPECT_EQ(reports()[0].description, QStringLiteral("Deadlock victim"));
        EXPECT_EQ(reports()[0].source, QStringLiteral("CTDBPFDSvcs.Main"));
        // Description and source are kept, but the number 5, the help context 7 and the help file
        // of the original error are dropped.
        EXPECT_EQ(reports()[0].number, 0);
        EXPECT_EQ(reports()[0].helpContext, 0);
        EXPECT_TRUE(reports()[0].helpFile.isEmpty());
    }
}

TEST_F(QueriesTest, QuickCommandReportsOtherFailuresWithoutNumberOrHelp)
{
    QString response;
    // Without a service the failure comes before any call exists. It is therefore reported and not
    // shown, although the function again answers false.
    EXPECT_FALSE(QuickCommand(Ref<DataService>(), QStringLiteral("Some::Method"),
                              QStringLiteral("<Ask/>"), response, 0, QStringLiteral("Ask")));
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].procedure, QStringLiteral("QuickCommand"));
    EXPECT_EQ(reports()[0].number, 0);
    EXPECT_EQ(reports()[0].helpContext, 0);
    EXPECT_TRUE(reports()[0].helpFile.isEmpty());
    // The wording is left open; the report must only say something, since its number is 0 and
    // gives no hint.
    EXPECT_FALSE(reports()[0].description.isEmpty());
    EXPECT_TRUE(errorsShown().empty());
}

} // namespace
} // namespace ct380
