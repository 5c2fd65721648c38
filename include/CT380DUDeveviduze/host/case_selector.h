// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/ct380_export.h>

#include <CT380DUDeveviduze/host/com_error.h>
#include <CT380DUDeveviduze/host/data_service_call.h>
#include <CT380DUDeveviduze/host/ref.h>

#include <QString>

#include <cstdint>

namespace ct380 {

// The host's list of process cases and its dialog for choosing among them. Indexes start at 1.
// It reads the cases through the data service it is given, so DataService comes first.
class CT380_EXPORT CaseSelector {
public:
    virtual ~CaseSelector() = default;

    virtual void SetDataService(const Ref<ct380::DataService>&) { RaiseNotSupported(); }

    virtual std::int32_t CaseCount() const { RaiseNotSupported(); }
    virtual std::int32_t CaseId(std::int32_t /*index*/) const { RaiseNotSupported(); }
    virtual QString CaseName(std::int32_t /*index*/) const { RaiseNotSupported(); }

    virtual bool UsePreselection() const { RaiseNotSupported(); }
    virtual void SetUsePreselection(bool) { RaiseNotSupported(); }
    virtual std::int32_t PreselectedCase() const { RaiseNotSupported(); }
    virtual void SetPreselectedCase(std::int32_t) { RaiseNotSupported(); }
    virtual std::int32_t SelectionOption() const { RaiseNotSupported(); }
    virtual void SetSelectionOption(std::int32_t) { RaiseNotSupported(); }

    // Shows the selection owned by the window given; result tells how the dialog was closed.
    virtual void ShowSelection(const Ref<ct380::DataService>& /*dataService*/,
                               std::int32_t /*ownerWindow*/, std::int32_t& /*result*/)
    {
        RaiseNotSupported();
    }
    // The cases chosen by the last ShowSelection; none when the user cancelled.
    virtual std::int32_t SelectedCount() const { RaiseNotSupported(); }
    virtual std::int32_t SelectedCase(std::int32_t /*index*/) const { RaiseNotSupported(); }
};

} // namespace ct380
