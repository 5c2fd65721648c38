// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "properties/window_size.h"

#include "kit/check_box.h"
#include "kit/command_button.h"
#include "kit/text_box.h"
#include "kit/ui_services.h"
#include "properties/frm_properties.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"
#include "runtime/host_references.h"
#include "runtime/report_errors.h"
#include "shared/registry_tools.h"
#include <CT380DUDeveviduze/host/drawing.h>
#include <CT380DUDeveviduze/host/object_types.h>
#include <CT380DUDeveviduze/host/ostra_application.h>
#include <CT380DUDeveviduze/host/window.h>
#include <CT380DUDeveviduze/kit/msg_box_style.h>

#include <QtMath>

#include <cstdint>
#include <limits>
#include <optional>

namespace ct380 {
namespace {

QString SizeText(double size)
{
    return QString::number(qRound64(size));
}

// The stored default, or the window's own size when there is none that can be read.
QString StoredOr(const QString& setting, double windowSize)
{
    std::int32_t root = HKEY_CURRENT_USER;
    QString key = WindowPositionSettingKey(setting);
    QString valueName;
    std::int32_t value = 0;
    if (ReadRegistryLong(root, key, value, valueName))
        return QString::number(value);
    return SizeText(windowSize);
}

// The user asked for the default to be kept, so a store that refuses it is an error of the
// button's, and the settings after it are not tried.
void Store(const QString& setting, std::int32_t value)
{
    const std::int32_t result =
        SaveRegistryLong(HKEY_CURRENT_USER, WindowPositionSettingKey(setting), QString(), value);
    if (result != settings_result::Success)
        throw ComError(result, LoadResString(res::WindowSizeNotSaved).arg(setting).arg(result),
                       QString::fromUtf16(RegistryToolsModule));
}

// The size a box shows, when the 16-bit default can hold it. A text that is no number at all
// is a type mismatch.
std::optional<std::int16_t> StorableSize(const TextBox& box)
{
    bool isNumber = false;
    const double size = box.Text().trimmed().toDouble(&isNumber);
    if (!isNumber)
        RaiseError(error_number::TypeMismatch);
    const qint64 rounded = qRound64(size);
    if (rounded > std::numeric_limits<std::int16_t>::max() ||
        rounded < std::numeric_limits<std::int16_t>::min()) {
        Ui().MsgBox(LoadResString(res::WindowSizeTooLarge).arg(box.Text().trimmed()),
                    msg_box::OkOnly | msg_box::Exclamation,
                    LoadResString(res::PropertiesErrorTitle));
        return std::nullopt;
    }
    return static_cast<std::int16_t>(rounded);
}

// Saves the defaults at once, whether the dialog ends with OK or Cancel. Both sizes are
// checked before anything is stored, so a size the default cannot hold leaves the stored
// defaults as they were.
void SaveDefaultWindowSize(frmProperties& form)
{
    if (form.Pages().windowSize.chkMaximize.Value() == check_value::Checked) {
        Store(QString::fromUtf16(DocWindowState), 1);
        return;
    }
    const std::optional<std::int16_t> width = StorableSize(form.Pages().windowSize.txtWindowWidth);
    if (!width)
        return;
    const std::optional<std::int16_t> height =
        StorableSize(form.Pages().windowSize.txtWindowHeight);
    if (!height)
        return;
    Store(QString::fromUtf16(DocWindowState), 0);
    Store(QString::fromUtf16(DocWindowWidth), *width);
    Store(QString::fromUtf16(DocWindowHeight), *height);
}

} // namespace

void DisplayWindowSize(frmProperties& form)
{
    const Ref<Windows> windows = Shared().OstraApplication->ActiveDrawing()->Windows();
    auto& height = form.Pages().windowSize.txtWindowHeight;
    auto& width = form.Pages().windowSize.txtWindowWidth;
    // Each drawing window overwrites what the one before it showed; the check box is only ever
    // checked here.
    for (const Ref<Window>& window : *windows) {
        if (window->Type() != ObjectTypeDrawingWindow)
            continue;
        if (window->WindowState() == window_state::Maximized) {
            form.Pages().windowSize.chkMaximize.SetValue(check_value::Checked);
            height.SetText(StoredOr(QString::fromUtf16(DocWindowHeight), window->Height()));
            width.SetText(StoredOr(QString::fromUtf16(DocWindowWidth), window->Width()));
        } else {
            height.SetText(SizeText(window->Height()));
            width.SetText(SizeText(window->Width()));
        }
    }
}

void ConnectWindowSizeHandlers(frmProperties& form)
{
    auto& button = form.Pages().windowSize.cmdWindowSize;
    button.Click.Connect([&form, &button] {
        ReportErrorsPrefixed(button.Click.HandlerName(), [&] { SaveDefaultWindowSize(form); });
    });
}

} // namespace ct380
