// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <CT380DUDeveviduze/host/symbol_information.h>

#include <memory>

namespace ct380::sim {

class SimDatabase;
struct SymbolRecord;

// Answers from the symbol record of the graphic's represented object. A graphic that
// represents nothing, or has no symbol record, is a plain symbol: no kind, no connections.
class SimSymbolInformation final : public SymbolInformation {
public:
    explicit SimSymbolInformation(std::shared_ptr<const SimDatabase> database);

    Ref<DrawingObject> Graphic() const override;
    void SetGraphic(const Ref<DrawingObject>& graphic) override;
    QString SymbolKind() const override;
    bool IsUnconnected() const override;
    QString ConnectionNames() const override;

private:
    SymbolRecord Record() const;

    std::shared_ptr<const SimDatabase> database_;
    Ref<DrawingObject> graphic_;
};

} // namespace ct380::sim
