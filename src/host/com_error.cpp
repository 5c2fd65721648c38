// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include <CT380DUDeveviduze/host/com_error.h>

#include <string>

namespace ct380 {

struct ComError::Data {
    std::int32_t number;
    QString description;
    QString source;
    QString helpFile;
    std::int32_t helpContext;
    std::string what;
};

ComError::ComError(std::int32_t number, QString description, QString source, QString helpFile,
                   std::int32_t helpContext)
{
    std::string what = QStringLiteral("%1: %2").arg(number).arg(description).toStdString();
    d_ = std::make_shared<const Data>(Data{number, std::move(description), std::move(source),
                                           std::move(helpFile), helpContext, std::move(what)});
}

ComError::~ComError() = default;
ComError::ComError(const ComError& other) noexcept = default;
ComError& ComError::operator=(const ComError& other) noexcept = default;

std::int32_t ComError::Number() const noexcept
{
    return d_->number;
}
const QString& ComError::Source() const noexcept
{
    return d_->source;
}
const QString& ComError::Description() const noexcept
{
    return d_->description;
}
const QString& ComError::HelpFile() const noexcept
{
    return d_->helpFile;
}
std::int32_t ComError::HelpContext() const noexcept
{
    return d_->helpContext;
}
const char* ComError::what() const noexcept
{
    return d_->what.c_str();
}

ComError ToComError(const std::exception& e)
{
    // Copied whole, so its source and help values survive.
    if (auto* com = dynamic_cast<const ComError*>(&e))
        return *com;
    if (dynamic_cast<const std::bad_alloc*>(&e))
        return ComError(error_number::OutOfMemory, ErrorText(error_number::OutOfMemory));
    return ComError(error_number::ApplicationDefined, QString::fromLocal8Bit(e.what()));
}

} // namespace ct380
