// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/engine/sim_attribute.h"

#include "sim/engine/engine_errors.h"
#include "sim/engine/sim_drawing.h"
#include "sim/fault_injection.h"

#include <QDateTime>

#include <limits>

namespace ct380::sim {
namespace {

// Holds a named value in the one type chosen when the attribute is made. A write first goes
// through Converted, which returns the value in that type or raises an error, and only a converted
// value is stored. SetValue and AssignValue share that step; SetValue also reports the call to the
// fault injector and begins a write on the target. MetaTypeOf links type codes to Qt types for
// both the constructor and the conversion.
QMetaType MetaTypeOf(std::int32_t type)
{
    switch (type) {
    case attribute_type::Integer:
        return QMetaType::fromType<short>();
    case attribute_type::Long:
        return QMetaType::fromType<int>();
    case attribute_type::Double:
        return QMetaType::fromType<double>();
    case attribute_type::Date:
        return QMetaType::fromType<QDateTime>();
    case attribute_type::String:
        return QMetaType::fromType<QString>();
    case attribute_type::Boolean:
        return QMetaType::fromType<bool>();
    default:
        return {};
    }
}

// The value converted to the attribute's type: error 13 when it cannot be, 6 when an integer
// does not fit.
QVariant Converted(const QVariant& value, std::int32_t type)
{
    // Going through qlonglong tells the two errors apart: for an Integer, "abc" is no number and
    // raises TypeMismatch, while 40000 is read but lies above 32767 and raises Overflow. As a
    // Long, 40000 is kept.
    if (type == attribute_type::Integer || type == attribute_type::Long) {
        bool ok = false;
        const qlonglong n = value.toLongLong(&ok);
        if (!ok)
            RaiseError(error_number::TypeMismatch);
        const qlonglong low = type == attribute_type::Integer
                                  ? std::numeric_limits<std::int16_t>::min()
                                  : std::numeric_limits<std::int32_t>::min();
        const qlonglong high = type == attribute_type::Integer
                                   ? std::numeric_limits<std::int16_t>::max()
                                   : std::numeric_limits<std::int32_t>::max();
        if (n < low || n > high)
            RaiseError(error_number::Overflow);
        return type == attribute_type::Integer ? QVariant::fromValue(static_cast<short>(n))
                                               : QVariant::fromValue(static_cast<int>(n));
    }
    QVariant converted = value;
    if (!converted.convert(MetaTypeOf(type)))
        RaiseError(error_number::TypeMismatch);
    // An invalid QDateTime already has the target type, so convert accepts it; this test turns it
    // away.
    if (type == attribute_type::Date && !converted.toDateTime().isValid())
        RaiseError(error_number::TypeMismatch);
    return converted;
}

} // namespace

SimAttribute::SimAttribute(QString name, std::int32_t type) : name_(std::move(name)), type_(type)
{
    // MetaTypeOf gives an invalid type for an unknown code, so one test covers them all.
    if (!MetaTypeOf(type).isValid())
        RaiseInvalidValue(QStringLiteral("attribute type %1").arg(type));
    value_ = QVariant(MetaTypeOf(type));
}

QString SimAttribute::Name() const
{
    FaultInjector::Touch("Attribute.Name");
    return name_;
}

std::int32_t SimAttribute::Type() const
{
    FaultInjector::Touch("Attribute.Type");
    return type_;
}

QVariant SimAttribute::Value() const
{
    FaultInjector::Touch("Attribute.Value");
    return value_;
}

void SimAttribute::SetValue(const QVariant& value)
{
    // Reads and writes report the same name, so the injector sees both as "Attribute.Value".
    FaultInjector::Touch("Attribute.Value");
    // Converted before the write begins, so a value that raises neither opens a write nor changes
    // the stored one.
    QVariant converted = Converted(value, type_);
    BeginWriteOn(target_);
    value_ = std::move(converted);
}

void SimAttribute::AssignValue(const QVariant& value)
{
    value_ = Converted(value, type_);
}

} // namespace ct380::sim
