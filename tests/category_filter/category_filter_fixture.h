// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "kit/command_button.h"
#include "kit/form.h"
#include "kit/list_view.h"
#include "kit/ui_services.h"
#include "support/qt_printers.h"
#include "support/sim_fixture.h"
#include "testing/scripted_ui_services.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <vector>

namespace ct380::testing {

inline const QString kCategoryVisibility = QStringLiteral("CT380DUDeveviduze.CategoryVisibility");

// Which of the dialog's buttons show and which can be pressed.
struct ButtonStates {
    bool exitVisible = true;
    bool exitEnabled = true;
    bool applyVisible = false;
    bool applyEnabled = false;
    bool defaultsEnabled = true;
    bool cancelEnabled = true;
    bool helpEnabled = true;

    bool operator==(const ButtonStates&) const = default;
};
std::ostream& operator<<(std::ostream& out, const ButtonStates& states);

// The running category filter as a person sees it, for the scripts of its modal run.
class CategoryDialog final {
public:
    explicit CategoryDialog(Form& form) : form_(form) {}

    Form& form() const { return form_; }
    CommandButton& Button(const char* name) const;
    CommandButton& Exit() const { return Button("cmdOK"); }
    CommandButton& Apply() const { return Button("cmdApply"); }
    CommandButton& Defaults() const { return Button("cmdRestore"); }
    CommandButton& Cancel() const { return Button("cmdCancel"); }
    CommandButton& Help() const { return Button("cmdHelp"); }
    ListView& List() const;

    // The item with that text; fails the test and gives null when there is none.
    ListItem* Item(const QString& text) const;
    // Ticks or unticks as a click on the item's check box does.
    void SetTicked(const QString& text, bool ticked) const;
    QStringList Texts() const;
    QStringList Ticked() const;
    ButtonStates States() const;

    // Makes the dialog the active window, so focus and F1 reach its controls.
    bool Activate() const;

private:
    Form& form_;
};

// One SetFilteredCategories call as the data service received it.
struct SentFilter {
    QString diagramId;
    QString filtered;
    bool filteredPresent = false;
    QStringList attributeNames; // in the order of the request text
    QString root;
    int elements = 0;
    bool callOption = true;
    bool commit = true;
    QString error;
};

// A sim host with a linked diagram on the active drawing and scripted UI services.
class CategoryFilterTest : public SimFixture {
protected:
    using Script = std::function<void(CategoryDialog&)>;

    CategoryFilterTest();
    ~CategoryFilterTest() override;

    // Starts the command; the script runs while the dialog is modal.
    void Start(Script script);
    void StartWithoutDialog() { host().StartCommand(kCategoryVisibility); }

    // A drawing object on the active drawing whose proxy is in the category.
    Ref<DrawingObject> AddItem(const QString& category);

    std::vector<SentFilter> SentFilters();
    bool Finished() { return host().Commands().PendingCount() == 0; }
    std::vector<QString> ReportedProcedures();

    ScriptedUiServices& ui() { return *ui_; }
    // Fresh UI services, with nothing shown or asked yet.
    void ResetUi();

private:
    std::shared_ptr<ScriptedUiServices> ui_;
};

// Every SetFilteredCategories call of a call log, read with a parser of the test's own.
std::vector<SentFilter> SentFiltersOf(const std::vector<sim::DataServiceCallRecord>& log);

} // namespace ct380::testing
