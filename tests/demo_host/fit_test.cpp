// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause
#include "pfd-host/tour.h"
#include "support/fit_check.h"
#include <CT380DUDeveviduze/shared/in_memory_settings_store.h>
#include <CT380DUDeveviduze/shared/settings_store.h>

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <tuple>

namespace ct380::testing {
namespace {

// Every dialog, tab and popup the tour shows on each sample, with its text measured against
// its box: nothing may be cut, stick out or overlap, in any language the library speaks and at
// any scale (the suite runs again at QT_SCALE_FACTOR=2).
class FitTest : public ::testing::TestWithParam<std::tuple<const char*, const char*>> {
protected:
    FitTest() { SetCurrentUserStore(std::make_shared<InMemorySettingsStore>()); }
    ~FitTest() override
    {
        pfd::UseTourLocale(QLocale::system());
        SetCurrentUserStore(nullptr);
    }

    // What is cut, one line per control, with the picture it is in.
    static QStringList TourProblems(const char* sample)
    {
        QTemporaryDir folder;
        QStringList problems;
        pfd::TourOptions options;
        options.inspect = [&](QWidget& window, const QString& what) {
            for (const QString& problem : FitProblems(window))
                problems << what + QStringLiteral(": ") + problem;
        };
        const QDir samples(QStringLiteral(CT380_SAMPLES_DIR));
        EXPECT_EQ(
            pfd::RunTour(folder.path(), samples.filePath(QString::fromLatin1(sample)), options), 0);
        problems.removeDuplicates();
        return problems;
    }
};

TEST_P(FitTest, NoTextIsCutAndNoControlOverlapsAnother)
{
    const auto [sample, locale] = GetParam();
    pfd::UseTourLocale(QLocale(QString::fromLatin1(locale)));
    const QStringList problems = TourProblems(sample);
    EXPECT_TRUE(problems.isEmpty()) << problems.size() << " faults:\n"
                                    << problems.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Samples, FitTest,
                         ::testing::Combine(::testing::Values("unit-operations.pfd.json",
                                                              "feed-preparation.pfd.json",
                                                              "drawing-imperial.pfd.json"),
                                            ::testing::Values("en_GB", "de_DE")));

} // namespace
} // namespace ct380::testing
