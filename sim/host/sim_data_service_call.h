// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <CT380DUDeveviduze/host/data_service_call.h>

#include <pugixml.hpp>

#include <memory>
#include <vector>

namespace ct380::sim {

class SimDatabase;

// One call to the database's data service. The builder keeps a document of its own and
// serialises it, so attribute values are escaped whatever they hold.
class SimDataServiceCall final : public DataServiceCall {
public:
    explicit SimDataServiceCall(std::shared_ptr<SimDatabase> database);

    QString Component() const override;
    void SetComponent(const QString& component) override;
    QString Method() const override;
    void SetMethod(const QString& method) override;
    QString Request() const override;
    void SetRequest(const QString& request) override;
    bool CallOption() const override;
    void SetCallOption(bool transacted) override;

    void BeginRequest() override;
    void OpenElement(const QString& name) override;
    void AddAttribute(const QString& name, const QString& value) override;
    void CloseElement(const QString& name) override;

    void Execute(bool commit) override;
    QString Response() const override;

private:
    QString RequestText() const;
    void RequireBuilder(const char* step) const;

    std::shared_ptr<SimDatabase> database_;
    QString component_;
    QString method_;
    QString request_;
    QString response_;
    bool callOption_ = false;
    std::unique_ptr<pugi::xml_document> builder_;
    std::vector<pugi::xml_node> open_;
};

} // namespace ct380::sim
