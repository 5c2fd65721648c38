// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <CT380DUDeveviduze/host/ict_object.h>

namespace ct380::sim {

// Declares an engineering item made of four strings, set once by the constructor and read through
// the interface's getters. It keeps no link to a proxy or diagram.
class SimEngineeringItem final : public EngineeringItem {
public:
    SimEngineeringItem(QString id, QString tag, QString name, QString itemClass);

    QString ItemId() const override;
    QString ItemTag() const override;
    QString ItemName() const override;
    QString ItemClass() const override;

private:
    QString id_;
    QString tag_;
    QString name_;
    QString class_;
};

} // namespace ct380::sim
