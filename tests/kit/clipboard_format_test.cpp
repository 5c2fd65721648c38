// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "kit/clipboard_format.h"
#include "kit/qt_ui_services.h"
#include "support/com_error_matchers.h"
#include "testing/scripted_ui_services.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <gtest/gtest.h>

#include <array>

namespace ct380 {
namespace {

using testing::RaisesComError;

// Checks which clipboard formats are reported as available, first by QtUiServices from the
// application's clipboard and then by ScriptedUiServices from a list set by the test. The order of
// kFormats is also the order of the expected arrays, so the two must be changed together.
constexpr std::array<std::int32_t, 4> kFormats{clipboard_format::Text, clipboard_format::Bitmap,
                                               clipboard_format::MetafilePicture,
                                               clipboard_format::DeviceIndependentBitmap};
// A format outside kFormats, which must be refused whatever the clipboard holds.
constexpr std::int32_t kUnknownFormat = 49;

class ClipboardFormatTest : public ::testing::Test {
protected:
    // The clipboard belongs to the whole application, so content left here would reach later
    // tests.
    void TearDown() override { QGuiApplication::clipboard()->clear(); }

    // What the services say of each format of kFormats, in that order.
    std::array<bool, 4> Available() const
    {
        std::array<bool, 4> available{};
        for (std::size_t i = 0; i < kFormats.size(); ++i)
            available[i] = services_.IsClipboardFormatAvailable(kFormats[i]);
        return available;
    }

    QtUiServices services_;
};

TEST_F(ClipboardFormatTest, TheSystemClipboardOffersTextImagesAndVectorPictures)
{
    QClipboard& clipboard = *QGuiApplication::clipboard();
    QImage image(4, 4, QImage::Format_ARGB32);
    // A new QImage has uninitialised pixels; filling it gives the clipboard defined content.
    image.fill(Qt::red);
    // One image counts as both bitmap and device-independent bitmap, while SVG data counts as a
    // metafile picture only.
    const struct {
        const char* what;
        std::function<void()> put;
        std::array<bool, 4> available; // text, bitmap, metafile, device-independent bitmap
    } cases[] = {
        {"text", [&] { clipboard.setText(QStringLiteral("P-101")); }, {true, false, false, false}},
        {"image", [&] { clipboard.setImage(image); }, {false, true, false, true}},
        {"svg",
         [&] {
             // The clipboard takes ownership of the mime data, so it is not deleted here.
             auto* data = new QMimeData;
             data->setData(QStringLiteral("image/svg+xml"), "<svg/>");
             clipboard.setMimeData(data);
         },
         {false, false, true, false}},
        {"cleared", [&] { clipboard.clear(); }, {false, false, false, false}},
    };
    // Each put replaces the content of the case before. The cleared case comes last, so it has the
    // SVG data to remove.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.put();
        EXPECT_EQ(Available(), c.available);
        EXPECT_FALSE(services_.IsClipboardFormatAvailable(kUnknownFormat));
    }
}

TEST(ScriptedClipboardTest, AnswersFromTheFormatsSetAndRecordsEveryQuestion)
{
    ScriptedUiServices ui;
    EXPECT_FALSE(ui.IsClipboardFormatAvailable(clipboard_format::Text)) << "empty at first";
    // Formats are taken literally here: a device-independent bitmap does not bring Bitmap with it,
    // unlike an image on the system clipboard.
    ui.SetClipboardFormats({clipboard_format::DeviceIndependentBitmap});

    EXPECT_FALSE(ui.IsClipboardFormatAvailable(clipboard_format::Bitmap));
    EXPECT_TRUE(ui.IsClipboardFormatAvailable(clipboard_format::DeviceIndependentBitmap));

    // While an error is set, a query throws. Setting nullopt ends that, and the formats set
    // earlier still apply.
    ui.SetClipboardError(ComError(error_number::ApplicationDefined, QStringLiteral("busy")));
    EXPECT_THAT([&] { ui.IsClipboardFormatAvailable(clipboard_format::Text); },
                RaisesComError(error_number::ApplicationDefined));
    ui.SetClipboardError(std::nullopt);
    EXPECT_TRUE(ui.IsClipboardFormatAvailable(clipboard_format::DeviceIndependentBitmap));

    // Five queries were made, and the fourth, which threw, is recorded like the others.
    const std::vector<std::int32_t> asked{
        clipboard_format::Text, clipboard_format::Bitmap, clipboard_format::DeviceIndependentBitmap,
        clipboard_format::Text, clipboard_format::DeviceIndependentBitmap};
    EXPECT_EQ(ui.ClipboardQueries(), asked);
}

} // namespace
} // namespace ct380
