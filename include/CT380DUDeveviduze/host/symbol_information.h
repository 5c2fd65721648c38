// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/ct380_export.h>

#include <CT380DUDeveviduze/host/com_error.h>
#include <CT380DUDeveviduze/host/drawing_object.h>
#include <CT380DUDeveviduze/host/ref.h>

#include <QString>

namespace ct380 {

/// The host's view of a symbol on the drawing: given a graphic, it tells what sort of symbol
/// it shows and how it is connected. Created new for every question (ICTPFD's
/// NewSymbolInformation).
class CT380_EXPORT SymbolInformation {
public:
    virtual ~SymbolInformation() = default;

    /// The symbol the information is about.
    virtual Ref<DrawingObject> Graphic() const { RaiseNotSupported(); }
    /// Sets the symbol the information is about.
    virtual void SetGraphic(const Ref<DrawingObject>&) { RaiseNotSupported(); }

    /// "Package" for an expansion template; other texts name other sorts of symbol.
    virtual QString SymbolKind() const { RaiseNotSupported(); }
    /// Whether the symbol still has a connection to place.
    virtual bool IsUnconnected() const { RaiseNotSupported(); }
    /// One name per connection of the symbol, each followed by a single space.
    virtual QString ConnectionNames() const { RaiseNotSupported(); }
};

} // namespace ct380
