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

/// The host's list of process cases and its dialog for choosing among them. Indexes start at 1.
/// It reads the cases through the data service it is given, so DataService comes first.
class CT380_EXPORT CaseSelector {
public:
    virtual ~CaseSelector() = default;

    /// The data service the selector reads the diagram's cases through.
    virtual void SetDataService(const Ref<ct380::DataService>&) { RaiseNotSupported(); }

    /// The number of cases the selector offers.
    virtual std::int32_t CaseCount() const { RaiseNotSupported(); }
    /// The id of the case at index.
    virtual std::int32_t CaseId(std::int32_t /*index*/) const { RaiseNotSupported(); }
    /// The name of the case at index.
    virtual QString CaseName(std::int32_t /*index*/) const { RaiseNotSupported(); }

    /// Whether the case given by SetPreselectedCase is chosen when the selection shows.
    virtual bool UsePreselection() const { RaiseNotSupported(); }
    /// Sets whether the preselected case is chosen when the selection shows.
    virtual void SetUsePreselection(bool) { RaiseNotSupported(); }
    /// The id of the case chosen when the selection shows.
    virtual std::int32_t PreselectedCase() const { RaiseNotSupported(); }
    /// Sets the id of the case chosen when the selection shows.
    virtual void SetPreselectedCase(std::int32_t) { RaiseNotSupported(); }
    /// How the selection lets cases be chosen.
    virtual std::int32_t SelectionOption() const { RaiseNotSupported(); }
    /// Sets how the selection lets cases be chosen.
    virtual void SetSelectionOption(std::int32_t) { RaiseNotSupported(); }

    /// Shows the selection owned by the window given; result tells how the dialog was closed.
    virtual void ShowSelection(const Ref<ct380::DataService>& /*dataService*/,
                               std::int32_t /*ownerWindow*/, std::int32_t& /*result*/)
    {
        RaiseNotSupported();
    }
    /// The cases chosen by the last ShowSelection; none when the user cancelled.
    virtual std::int32_t SelectedCount() const { RaiseNotSupported(); }
    /// The id of the chosen case at index.
    virtual std::int32_t SelectedCase(std::int32_t /*index*/) const { RaiseNotSupported(); }
};

} // namespace ct380
