#pragma once

#include "sim/engine/geometry.h"

#include <QString>

#include <nlohmann/json.hpp>

#include <string>

// Small helpers for the objects' JSON state.
namespace ct380::sim::json_state {

inline nlohmann::json Point(geometry::Point2 p)
{
    return nlohmann::json::array({p.x, p.y});
}

inline geometry::Point2 ReadPoint(const nlohmann::json& value)
{
    return {value.at(0).get<double>(), value.at(1).get<double>()};
}

inline std::string Text(const QString& text)
{
    return text.toStdString();
}

inline QString ReadText(const nlohmann::json& value)
{
    return QString::fromStdString(value.get<std::string>());
}

// The member's value, or `fallback` when the state does not have it.
template <class T> T ValueOr(const nlohmann::json& state, const char* key, T fallback)
{
    const auto it = state.find(key);
    return it == state.end() ? fallback : it->get<T>();
}

} // namespace ct380::sim::json_state
