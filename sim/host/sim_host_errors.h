// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QString>

#include <cstdint>

namespace ct380::sim {

// Errors the host and its data service raise themselves, numbered in the range of errors an
// object defines for itself.
namespace host_error {
inline constexpr std::int32_t ObjectErrorBase = static_cast<std::int32_t>(0x80040000u);
inline constexpr std::int32_t UnknownComponent = ObjectErrorBase + 0x201;
inline constexpr std::int32_t UnknownMethod = ObjectErrorBase + 0x202;
inline constexpr std::int32_t MalformedRequest = ObjectErrorBase + 0x203;
inline constexpr std::int32_t NotFound = ObjectErrorBase + 0x204;
inline constexpr std::int32_t RequestBuilder = ObjectErrorBase + 0x205;
inline constexpr std::int32_t UpdateSequence = ObjectErrorBase + 0x206;
inline constexpr std::int32_t DiagramClosed = ObjectErrorBase + 0x207;
inline constexpr std::int32_t ReadOnlyDiagram = ObjectErrorBase + 0x208;
inline constexpr std::int32_t NoDataService = ObjectErrorBase + 0x209;
inline constexpr std::int32_t OpenDiagramFailed = ObjectErrorBase + 0x20A;
inline constexpr std::int32_t WrongDiagram = ObjectErrorBase + 0x20B;
inline constexpr std::int32_t UnwritableValue = ObjectErrorBase + 0x20C;
} // namespace host_error

// Sources the errors carry: the host application and its data-service component.
inline const QString HostErrorSource = QStringLiteral("CorvaneTevloPFD.Application");
inline const QString DataServiceComponent = QStringLiteral("CTDBPFDSvcs.Main");

[[noreturn]] void RaiseHostError(std::int32_t number, const QString& description);
[[noreturn]] void RaiseDataServiceError(std::int32_t number, const QString& description);

} // namespace ct380::sim
