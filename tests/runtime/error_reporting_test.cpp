// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "kit/event_boundary.h"
#include "runtime/host_references.h"
#include "runtime/report_errors.h"
#include "sim/recording_error_reporter.h"
#include "support/report_recorder.h"
#include <CT380DUDeveviduze/host/com_error.h>

#include <QLoggingCategory>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

namespace ct380 {
namespace {

// Checks how an error thrown inside a guarded call becomes a report, and what reaches the log when
// no reporter takes it. The rule tests throw kFailure, let a ReportRule change it and compare what
// recorder_ received. The category tests capture Qt's messages instead. The module prefix,
// reporter factory, error hook, filter rules and message handler all live outside the tests, so
// the code that sets one also has a step that restores or clears it.
const ComError kFailure(13, QStringLiteral("Type mismatch"), QStringLiteral("Ostra"),
                        QStringLiteral("ostra.chm"), 7);

class ReportRuleTest : public ::testing::Test {
protected:
    // Set for every rule, so rows without prefixed also prove that the prefix stays out:
    // "QueryHoldInfo" is expected bare.
    void SetUp() override { Shared().ModulePrefix = QStringLiteral("Properties:"); }
    void TearDown() override { Shared().ModulePrefix.clear(); }

    const std::vector<sim::ErrorReport>& reports() const { return recorder_.Reports(); }

    testing::ReportRecorder recorder_;
};

TEST_F(ReportRuleTest, EachRuleChangesOnlyWhatItNames)
{
    // A field left out of the rule keeps the error's value, while one that is given replaces it,
    // even with 0 or an empty string: .number = 0 reports 0 instead of 13. The prefixed name is
    // built as "Properties:" + "hvCommand1_Initialize" + "5".
    const struct {
        const char* name;
        ReportRule rule;
        sim::ErrorReport expected;
    } cases[] = {
        {"the error as it came",
         {.procedure = QStringLiteral("QueryHoldInfo")},
         {"Ostra", "Type mismatch", "ostra.chm", 7, 13, "QueryHoldInfo", 48, 0, 0}},
        {"prefixed, with the step reached",
         {.procedure = QStringLiteral("hvCommand1_Initialize"),
          .prefixed = true,
          .step = QStringLiteral("5")},
         {"Ostra", "Type mismatch", "ostra.chm", 7, 13, "Properties:hvCommand1_Initialize5", 48, 0,
          0}},
        {"number cleared, help cleared",
         {.procedure = QStringLiteral("QuickCommand"),
          .number = 0,
          .helpFile = QString(),
          .helpContext = 0},
         {"Ostra", "Type mismatch", "", 0, 0, "QuickCommand", 48, 0, 0}},
        {"a source of its own",
         {.procedure = QStringLiteral("SelectACase"),
          .source = QStringLiteral("SelectACase"),
          .helpContext = 0},
         {"SelectACase", "Type mismatch", "ostra.chm", 0, 13, "SelectACase", 48, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder serves all rows, so without this the count of one would fail from the
        // second row on.
        recorder_.Clear();
        const bool ran = ReportErrors(c.rule, [] { throw kFailure; });
        EXPECT_FALSE(ran);
        ASSERT_EQ(reports().size(), 1u);
        EXPECT_EQ(reports()[0].ToLine(), c.expected.ToLine());
        // The help fields are compared on their own, so the check does not depend on ToLine()
        // including them.
        EXPECT_EQ(reports()[0].helpFile, c.expected.helpFile);
        EXPECT_EQ(reports()[0].helpContext, c.expected.helpContext);
    }
}

TEST_F(ReportRuleTest, ThePrefixIsTheOneInPlaceWhenTheErrorIsReported)
{
    // The body changes the prefix after the call has begun. A prefix read on entry would give
    // "Properties:Class_Initialize".
    ReportErrorsPrefixed(QStringLiteral("Class_Initialize"), [] {
        Shared().ModulePrefix = QStringLiteral("ContextMenu:");
        throw std::runtime_error("late");
    });
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].procedure, QStringLiteral("ContextMenu:Class_Initialize"));
    // A std::runtime_error has no error number, so it is reported as ApplicationDefined with its
    // what() text.
    EXPECT_EQ(reports()[0].number, error_number::ApplicationDefined);
    EXPECT_EQ(reports()[0].description, QStringLiteral("late"));
}

TEST_F(ReportRuleTest, TheCallerGetsBackTheErrorItsRuleReported)
{
    const std::optional<ComError> failed =
        ReportedError({.procedure = QStringLiteral("GetWatermarkSmartFrame"), .number = 0},
                      [] { throw kFailure; });
    ASSERT_TRUE(failed.has_value());
    // The rule's number 0 applies to the report only; the caller still gets 13.
    EXPECT_EQ(failed->Number(), 13);
    EXPECT_EQ(reports().at(0).number, 0);

    recorder_.Clear();
    EXPECT_FALSE(ReportedError({.procedure = QStringLiteral("Fine")}, [] {}).has_value());
    EXPECT_TRUE(reports().empty());
}

// Captures what is logged, with its category, while alive.
class LogCapture {
public:
    struct Line {
        QString category;
        QtMsgType type;
        QString text;
    };
    LogCapture() { previous_ = qInstallMessageHandler(&LogCapture::Handle); }
    // The old handler goes back before the lines are cleared, so the next capture starts empty.
    ~LogCapture()
    {
        qInstallMessageHandler(previous_);
        lines_.clear();
    }
    static const std::vector<Line>& Lines() { return lines_; }

private:
    // Static because Qt takes a plain function pointer, which is also why lines_ is static.
    // Messages are not passed on to the previous handler.
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        lines_.push_back({QString::fromLatin1(context.category), type, text});
    }
    static inline std::vector<Line> lines_;
    QtMessageHandler previous_ = nullptr;
};

TEST(LoggingCategories, TheLibrarysWarningsCarryTheirCategoryAndAHostCanSilenceThem)
{
    const struct {
        const char* category;
        std::function<void()> warn;
    } cases[] = {
        {"ct380.errors", [] { ReportError(kFailure, QStringLiteral("WithoutAHostReporter")); }},
        {"ct380.kit", [] { RunGuarded(QStringLiteral("cmdOK_Click"), [] { throw kFailure; }); }},
    };
    // Takes out any installed hook so that RunGuarded's failure is logged, and keeps the old one
    // to set again at the end.
    const UnhandledErrorHook hook = SetUnhandledErrorHook({});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category);
        {
            const LogCapture capture;
            c.warn();
            ASSERT_EQ(LogCapture::Lines().size(), 1u);
            EXPECT_EQ(LogCapture::Lines()[0].category, QLatin1String(c.category));
            EXPECT_EQ(LogCapture::Lines()[0].type, QtWarningMsg);
        }
        // For the first row the rule reads "ct380.errors.warning=false", which turns off the
        // warnings of that category alone.
        QLoggingCategory::setFilterRules(QLatin1String(c.category) +
                                         QLatin1String(".warning=false"));
        {
            const LogCapture capture;
            c.warn();
            EXPECT_TRUE(LogCapture::Lines().empty());
        }
        QLoggingCategory::setFilterRules(QString());
    }
    SetUnhandledErrorHook(hook);
}

TEST(LoggingCategories, AReportTheHostsReporterRefusesGoesToTheLog)
{
    class FailingReporter final : public ErrorReporter {
    public:
        void ReportError(QString, QString, QString&, std::int32_t&, std::int32_t&, QString&,
                         std::int32_t&, std::int32_t&, std::int32_t&) override
        {
            throw ComError(error_number::ApplicationDefined, QStringLiteral("log full"));
        }
        void TraceProcedure(QString&) override {}
    };
    SetErrorReporterFactory([] { return MakeRef<FailingReporter>(); });
    {
        const LogCapture capture;
        ReportErrors(QStringLiteral("ApplyDisplayChanges"), [] { throw kFailure; });
        // The reporter's own "log full" must neither escape nor be logged; the one line describes
        // the original error 13.
        ASSERT_EQ(LogCapture::Lines().size(), 1u);
        EXPECT_EQ(LogCapture::Lines()[0].category, QLatin1String("ct380.errors"));
        EXPECT_EQ(LogCapture::Lines()[0].text,
                  QStringLiteral("ApplyDisplayChanges: error 13 (Ostra): Type mismatch"));
    }
    SetErrorReporterFactory({});
}

} // namespace
} // namespace ct380
