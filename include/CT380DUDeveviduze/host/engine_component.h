// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/ct380_export.h>

#include <CT380DUDeveviduze/host/collection.h>
#include <CT380DUDeveviduze/host/com_error.h>
#include <CT380DUDeveviduze/host/ref.h>

#include <QString>

#include <cstdint>

namespace ct380 {

/// What an entry of a component library stands for. A symbol library's instance knows the
/// diagram templates: TemplateBasedOn names the template a template key is based on (empty for a
/// key it does not know).
class CT380_EXPORT ComponentInstance {
public:
    virtual ~ComponentInstance() = default;

    /// The template the template of that key is based on; empty for one based on none.
    virtual QString TemplateBasedOn(const QString& /*templateKey*/) const { RaiseNotSupported(); }
};

/// One entry of an engine component.
class CT380_EXPORT ComponentEntry {
public:
    virtual ~ComponentEntry() = default;

    /// The entry's name.
    virtual QString Name() const { RaiseNotSupported(); }
    /// Nothing when the entry has no instance loaded.
    virtual Ref<ComponentInstance> Instance() const { RaiseNotSupported(); }
};

/// The entries of an engine component.
class CT380_EXPORT ComponentEntries : public Collection<ComponentEntry> {
public:
    /// The entry numbered from 1, as Item; error 9 outside 1..Count.
    virtual Ref<ComponentEntry> Entry(std::int32_t /*index*/) const { RaiseNotSupported(); }
};

/// A component library of the engine, such as "Symbol Library".
class CT380_EXPORT Component {
public:
    virtual ~Component() = default;

    /// The component's name.
    virtual QString Name() const { RaiseNotSupported(); }
    /// The component's entries.
    virtual Ref<ComponentEntries> Entries() const { RaiseNotSupported(); }
};

/// The engine's component libraries, by position or by name (error 9 for a name it lacks).
class CT380_EXPORT Components : public Collection<Component> {
public:
    using Collection<Component>::Item;

    /// The component of that name; Nothing when there is none.
    virtual Ref<Component> Item(const QString& /*name*/) const { RaiseNotSupported(); }
};

} // namespace ct380
