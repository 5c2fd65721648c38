// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "shared/diagram_queries.h"

#include "kit/ui_services.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"
#include "runtime/host_references.h"
#include "runtime/report_errors.h"
#include "shared/data_service_names.h"
#include "shared/data_service_xml.h"
#include <CT380DUDeveviduze/host/case_selector.h>
#include <CT380DUDeveviduze/host/error_display.h>

#include <QDateTime>

#include <cmath>
#include <limits>
#include <optional>

namespace ct380 {
namespace {

// Asks the data service about holds and off-sheet connectors, looks up and picks process cases
// through the host's selector, and names document statuses. The two diagram queries take the item
// id from the proxy, build an XML request around it, send it through QuickCommand and unpack the
// reply into the caller's strings. Their outputs get fallback values first, so a null proxy or a
// failed call still leaves something to show. The query and case functions are noexcept: their
// bodies run inside ReportErrors, and results are declared outside the lambda so that an early
// return or an error leaves the default.
const QString kUnknown = QStringLiteral("Unknown");
const QString kCrLf = QStringLiteral("\r\n");

// A date as the database writes it (ISO 8601) or as the user's locale writes it.
QDateTime ParseDate(const QString& text, const QLocale& locale)
{
    const QString trimmed = text.trimmed();
    // ISO comes before the locale, so 2027-03-04 is read as 4 March whatever order the user's
    // locale writes day and month in.
    for (const auto format : {Qt::ISODateWithMs, Qt::ISODate}) {
        if (auto value = QDateTime::fromString(trimmed, format); value.isValid())
            return value;
        // A text with only a date becomes the start of that day, which GeneralDate then prints
        // without a time.
        if (auto date = QDate::fromString(trimmed, format); date.isValid())
            return date.startOfDay();
    }
    for (const auto format : {QLocale::ShortFormat, QLocale::LongFormat}) {
        if (auto value = locale.toDateTime(trimmed, format); value.isValid())
            return value;
        if (auto date = locale.toDate(trimmed, format); date.isValid())
            return date.startOfDay();
    }
    // Reached only when none of the four formats fits, an empty text included; callers must run
    // inside ReportErrors, as QueryHoldInfo does.
    RaiseError(error_number::TypeMismatch);
}

// The locale's long time format without its time-zone field: the database's times carry no
// zone, and the one Qt would name is the machine's, not the time's.
QString LongTimeFormatWithoutZone(const QLocale& locale)
{
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString kept;
    kept.reserve(format.size());
    bool quoted = false;
    for (const QChar c : format) {
        // Quoted text in a format is literal, so a t inside it must survive. The quote marks are
        // kept as well, and a doubled quote flips the flag twice and changes nothing.
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        if (quoted || c != QLatin1Char('t'))
            kept += c;
    }
    // Dropping the zone leaves the blank that stood beside it: "HH:mm:ss t" becomes "HH:mm:ss "
    // and, trimmed, "HH:mm:ss".
    return kept.trimmed();
}

// The general date format: the short date, and the long time when there is a time part.
QString GeneralDate(const QDateTime& value, const QLocale& locale)
{
    QString text = locale.toString(value.date(), QLocale::ShortFormat);
    // Midnight counts as having no time part, so a value stamped exactly 00:00 shows its date
    // alone.
    if (value.time() != QTime(0, 0)) {
        const QString time = locale.toString(value.time(), LongTimeFormatWithoutZone(locale));
        text += QLatin1Char(' ') + time;
    }
    return text;
}

// The id of an annotation proxy's engineering item.
QString ItemIdOf(const Ref<ICTObject>& proxy)
{
    return proxy->EngineeringItem()->ItemId();
}

// A whole number the way a 32-bit conversion reads it: blanks allowed, halves to even.
bool ToInt32(const QString& text, std::int32_t& value)
{
    bool ok = false;
    const double number = QLocale::c().toDouble(text.trimmed(), &ok);
    // A NaN would pass both range comparisons below, since each is false for it, and converting it
    // to an integer is undefined.
    if (!ok || !std::isfinite(number))
        return false;
    // nearbyint follows the current rounding mode, by default to nearest with halves to even: 2.5
    // gives 2 and 3.5 gives 4.
    const double rounded = std::nearbyint(number);
    // The range is checked after rounding: 2147483647.4 rounds to 2147483647 and is accepted,
    // while 2147483647.5 rounds to 2147483648 and is refused. On refusal value keeps what it held.
    if (rounded < std::numeric_limits<std::int32_t>::min() ||
        rounded > std::numeric_limits<std::int32_t>::max())
        return false;
    value = static_cast<std::int32_t>(rounded);
    return true;
}

} // namespace

QString HoldInformationRequest(const QString& holdId)
{
    return QStringLiteral("<HoldInformation HoldId=\"") +
           EscapedAttributeValue(QStringLiteral("HoldId"), holdId) + QStringLiteral("\" />");
}

QString SheetConnectorInfoRequest(const QString& connectorId)
{
    // The blanks around the equals sign differ from the hold request. The text has to match what
    // the service expects, so keep each literal as it is.
    return QStringLiteral("<SheetConnectorInfo SheetConnectorId = \"") +
           EscapedAttributeValue(QStringLiteral("SheetConnectorId"), connectorId) +
           QStringLiteral("\"/>");
}

bool QuickCommand(const Ref<DataService>& dataService, const QString& method,
                  const QString& request, QString& response, std::int32_t,
                  const QString& operationName) noexcept
{
    // The report keeps only the error's text and source.
    const ReportRule rule{.procedure = QStringLiteral("QuickCommand"),
                          .number = 0,
                          .helpFile = QString(),
                          .helpContext = 0};
    // Set only after the response has been fetched, so an error in any step, reading the response
    // included, gives false.
    bool done = false;
    ReportErrors(rule, [&] {
        const Ref<DataServiceCall> call = dataService->NewDataServiceCall();
        call->SetComponent(data_service::Component);
        call->SetMethod(method);
        call->SetRequest(request);
        call->SetCallOption(false);
        // Holds the Execute error beyond its handler, so the display below runs outside the catch
        // block and the same error can still be thrown if the display fails.
        std::optional<ComError> failure;
        try {
            call->Execute(false);
        } catch (...) {
            failure = CurrentError();
        }
        if (!failure) {
            response = call->Response();
            done = true;
            return;
        }
        const QString message = operationName + QStringLiteral(" failed.") + kCrLf +
                                LoadResString(res::ContactSupportCentre) + kCrLf +
                                LoadResString(res::DetailedErrorBelow);
        // Once the message has been shown, the lambda ends normally: nothing is reported, and done
        // stays false.
        try {
            Shared().DBServer->NewErrorDisplay()->ShowError(failure->Description(), message,
                                                            std::nullopt, 0);
        } catch (...) {
            // Nobody saw the message: the report carries the failure it was about rather than
            // the display's own.
            throw *failure;
        }
    });
    return done;
}

void QueryHoldInfo(const Ref<ICTObject>& proxy, QString& createdDate, QString& createdBy,
                   QString& reason) noexcept
{
    ReportErrors(QStringLiteral("QueryHoldInfo"), [&] {
        createdDate = kUnknown;
        createdBy = kUnknown;
        reason = kUnknown;
        if (!proxy)
            return;
        const QString holdId = ItemIdOf(proxy);
        QString text;
        if (!QuickCommand(Shared().DBServer->DataService(), data_service::HoldInformation,
                          HoldInformationRequest(holdId), text, 0, QStringLiteral("QuickCommand")))
            return;
        const DataServiceReply response(text);
        const QLocale locale = Ui().UserLocale();
        // The date is converted before anything is assigned, so one that cannot be parsed leaves
        // all three outputs at "Unknown".
        createdDate = GeneralDate(ParseDate(response.Required("CreatedDate"), locale), locale);
        createdBy = response.Required("CreatedBy");
        reason = response.Required("CreatedReason");
    });
}

void QueryOffSheetInfo(const Ref<ICTObject>& proxy, QString& otherDiagram, QString& otherConnection,
                       QString& otherDiagramId, QString& documentSet) noexcept
{
    ReportErrors(QStringLiteral("QueryOffSheetInfo"), [&] {
        otherDiagram = kUnknown;
        otherConnection = kUnknown;
        // The id falls back to empty rather than "Unknown", so a caller can tell that there is no
        // diagram to go to.
        otherDiagramId.clear();
        documentSet = QStringLiteral("0");
        if (!proxy)
            return;
        const QString connectorId = ItemIdOf(proxy);
        QString text;
        if (!QuickCommand(Shared().DBServer->DataService(), data_service::SheetConnectorInfo,
                          SheetConnectorInfoRequest(connectorId), text, 0,
                          QStringLiteral("Query OffSheetConnector Information")))
            return;
        const DataServiceReply response(text);
        otherDiagram = response.Text("OtherDiagram");
        otherConnection = response.Text("OtherConnection");
        otherDiagramId = response.Text("OtherDiagramId");
        // A reply without this entry keeps the "0" set above.
        if (response.Has("DocumentSet"))
            documentSet = response.Text("DocumentSet");
    });
}

QString GetCaseName(const QString& caseId, const Ref<DataService>& dataService) noexcept
{
    QString result;
    ReportErrors({.procedure = QStringLiteral("GetCaseName"), .helpContext = 0}, [&] {
        const QString wanted = caseId.trimmed();
        if (caseId.isEmpty())
            return;
        const Ref<CaseSelector> selector = Shared().DBServer->NewCaseSelector();
        selector->SetDataService(dataService);
        const std::int32_t count = selector->CaseCount();
        // A count above 32767 raises an overflow error before any case is read, and the name stays
        // empty.
        if (count > std::numeric_limits<std::int16_t>::max())
            RaiseError(error_number::Overflow);
        // The selector numbers its cases from 1, so the loop includes count itself.
        for (std::int32_t i = 1; i <= count; ++i) {
            // Ids are compared as text, not as numbers: " 7 " finds case 7, but "007" does not.
            if (QString::number(selector->CaseId(i)).trimmed() == wanted) {
                result = selector->CaseName(i).trimmed();
                break;
            }
        }
    });
    return result;
}

QString SelectACase(const Ref<DataService>& dataService, const QString& preselectedId,
                    std::int32_t ownerWindow) noexcept
{
    QString result;
    const ReportRule rule{.procedure = QStringLiteral("SelectACase"),
                          .source = QStringLiteral("SelectACase"),
                          .helpContext = 0};
    ReportErrors(rule, [&] {
        const Ref<CaseSelector> selector = Shared().DBServer->NewCaseSelector();
        // Preselection starts off and is turned on only once a number has been read, so a blank or
        // non-numeric id opens the selection with nothing preselected.
        selector->SetUsePreselection(false);
        if (std::int32_t preselected = 0;
            !preselectedId.trimmed().isEmpty() && ToInt32(preselectedId, preselected)) {
            selector->SetPreselectedCase(preselected);
            selector->SetUsePreselection(true);
        }
        selector->SetDataService(dataService);
        selector->SetSelectionOption(0);
        std::int32_t resultCode = 0;
        selector->ShowSelection(dataService, ownerWindow, resultCode);
        // The choice is judged by the number of selected cases; with several selected, only the
        // first, at index 1, is returned.
        if (selector->SelectedCount() > 0)
            result = QString::number(selector->SelectedCase(1));
    });
    return result;
}

QString DocumentStatusName(std::int32_t value)
{
    switch (value) {
    case 2:
        return QStringLiteral("Submitted");
    case 3:
        return QStringLiteral("Checked");
    case 4:
        return QStringLiteral("Issued");
    // Every value other than 2, 3 and 4 lands here, zero and negatives included, so the caller
    // always gets a name.
    default:
        return QStringLiteral("Current");
    }
}

} // namespace ct380
