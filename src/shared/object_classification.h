// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/host/drawing_object.h>
#include <CT380DUDeveviduze/host/ict_object.h>
#include <CT380DUDeveviduze/host/ictpfd.h>
#include <CT380DUDeveviduze/host/ref.h>

#include <cstdint>

namespace ct380 {

// The tests that classify the engineering object behind a selected graphic, and the search
// for a fitting's parent. They work through the shared host references and report under
// ModulePrefix, so an error carries the prefix of the running command.

bool IsAnUnconnectedFitting(const Ref<ICTObject>& proxy) noexcept;
// True when the symbol is a template of kind "Package" (compared exactly).
bool IsAnExpansionTemplate(const Ref<ICTObject>& proxy) noexcept;
bool IsAFitting(const Ref<ICTObject>& proxy) noexcept;

// The annotation proxy of the symbol or connector that a fitting's label is attached to.
Ref<ICTObject> Parent(const Ref<ICTPFD>& dataServer, const Ref<DrawingObject>& graphic) noexcept;
// The nearest ancestor of the given type; Nothing, and no report, on any error.
Ref<DrawingObject> ContainerByType(const Ref<DrawingObject>& object,
                                   std::int32_t typeCode) noexcept;

// True unless every connection the symbol lists is already on the sheet; count is how many
// are not. Errors go to the caller.
bool HasConnectionsToPlace(const Ref<ICTObject>& proxy, std::int32_t& count);

} // namespace ct380
