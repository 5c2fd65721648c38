// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/host/sim_symbol_information.h"

#include "sim/fault_injection.h"
#include "sim/host/sim_database.h"
#include "sim/host/sim_proxy.h"

namespace ct380::sim {

// Holds one graphic at a time and answers questions about its symbol from the details of the
// graphic's proxy. SetGraphic has to come before the questions. Each answer looks the proxy up
// anew through Record, so a symbol changed in between shows in the next answer.
SimSymbolInformation::SimSymbolInformation(std::shared_ptr<const SimDatabase> database)
    : database_(std::move(database))
{}

Ref<DrawingObject> SimSymbolInformation::Graphic() const
{
    FaultInjector::Touch("SymbolInformation.Graphic");
    return graphic_;
}

void SimSymbolInformation::SetGraphic(const Ref<DrawingObject>& graphic)
{
    // Setter and getter touch the same name, so the injector sees them as one.
    FaultInjector::Touch("SymbolInformation.Graphic");
    graphic_ = graphic;
}

QString SimSymbolInformation::SymbolKind() const
{
    FaultInjector::Touch("SymbolInformation.SymbolKind");
    return Record().symbolKind;
}

bool SimSymbolInformation::IsUnconnected() const
{
    FaultInjector::Touch("SymbolInformation.IsUnconnected");
    return Record().unconnected;
}

QString SimSymbolInformation::ConnectionNames() const
{
    FaultInjector::Touch("SymbolInformation.ConnectionNames");
    return Record().connectionNames;
}

SymbolRecord SimSymbolInformation::Record() const
{
    // Asking before a graphic was given is reaching through Nothing.
    const auto proxy = database_->ProxyOf(*graphic_);
    // The result is a copy, so it stays valid whatever happens to the proxy later.
    return proxy && proxy->Details().symbol ? *proxy->Details().symbol : SymbolRecord{};
}

} // namespace ct380::sim
