// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/ct380_export.h>

#include <CT380DUDeveviduze/host/collection.h>
#include <CT380DUDeveviduze/host/com_error.h>
#include <CT380DUDeveviduze/host/ref.h>

#include <QString>
#include <QVariant>

#include <cstdint>

namespace ct380 {

// Type codes of attributes: the variant type numbers of the object model.
namespace attribute_type {
inline constexpr std::int32_t Integer = 2;
inline constexpr std::int32_t Long = 3;
inline constexpr std::int32_t Double = 5;
inline constexpr std::int32_t Date = 7;
inline constexpr std::int32_t String = 8;
inline constexpr std::int32_t Boolean = 11;
} // namespace attribute_type

/// One typed attribute. Writing a Value converts it to the attribute's type and raises error 13
/// when it cannot.
class CT380_EXPORT Attribute {
public:
    virtual ~Attribute() = default;

    /// The attribute's name.
    virtual QString Name() const { RaiseNotSupported(); }
    /// The attribute's value type, as given to AttributeSet::Add.
    virtual std::int32_t Type() const { RaiseNotSupported(); }
    /// The attribute's value.
    virtual QVariant Value() const { RaiseNotSupported(); }
    /// Replaces the attribute's value.
    virtual void SetValue(const QVariant&) { RaiseNotSupported(); }
};

/// A named set of attributes on a drawing object. Names are looked up without regard to case,
/// as collection keys are; a missing name raises error 9.
class CT380_EXPORT AttributeSet : public Collection<Attribute> {
public:
    using Collection<Attribute>::Item;

    /// The set's name.
    virtual QString Name() const { RaiseNotSupported(); }
    /// Adds an attribute of that name and value type to the set and returns it.
    virtual Ref<Attribute> Add(const QString& /*name*/, std::int32_t /*type*/)
    {
        RaiseNotSupported();
    }
    /// The attribute of that name; Nothing when the set has none.
    virtual Ref<Attribute> Item(const QString& /*name*/) const { RaiseNotSupported(); }
};

/// The attribute sets of a drawing object.
class CT380_EXPORT AttributeSets : public Collection<AttributeSet> {
public:
    using Collection<AttributeSet>::Item;

    /// Adds an attribute set of that name and returns it.
    virtual Ref<AttributeSet> Add(const QString& /*name*/) { RaiseNotSupported(); }
    /// The attribute set of that name; Nothing when there is none.
    virtual Ref<AttributeSet> Item(const QString& /*name*/) const { RaiseNotSupported(); }
    /// Removes the attribute set of that name.
    virtual void Remove(const QString& /*name*/) { RaiseNotSupported(); }
};

} // namespace ct380
