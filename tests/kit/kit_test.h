// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "kit/event_boundary.h"
#include "kit/ui_services.h"
#include "testing/scripted_ui_services.h"
#include <CT380DUDeveviduze/host/com_error.h>

#include <QApplication>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace ct380 {

// Scripted UI services and a recorder behind the unhandled-error hook for every kit test;
// checks that no window is left open.
class KitTest : public ::testing::Test {
protected:
    struct EscapedError {
        QString where;
        ComError error;
    };

    void SetUp() override
    {
        ui_ = std::make_shared<ScriptedUiServices>();
        SetUiServices(ui_);
        previousHook_ = SetUnhandledErrorHook([this](const std::exception& e, const QString& w) {
            escaped_.push_back({w, ToComError(e)});
        });
    }

    void TearDown() override
    {
        SetUnhandledErrorHook(previousHook_);
        SetUiServices(nullptr);
    }

    // After the derived fixture's forms have gone with its members.
    ~KitTest() override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget* window : QApplication::topLevelWidgets())
            EXPECT_FALSE(window->isVisible()) << window->objectName().toStdString();
    }

    std::shared_ptr<ScriptedUiServices> ui_;
    std::vector<EscapedError> escaped_;

private:
    UnhandledErrorHook previousHook_;
};

} // namespace ct380
