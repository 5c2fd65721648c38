// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/host/document_proxy.h>
#include <CT380DUDeveviduze/host/ref.h>

#include <QString>

namespace ct380 {

// The document proxy of the engine's active drawing, through the shared host references;
// Nothing when the host keeps no record of the drawing.
Ref<DocumentProxy> ActiveDocumentProxy();

// Tells the host's data service which categories of the active diagram are hidden: their
// names joined by ";", empty when every category is shown. The request is built through the
// call's builder, which escapes the values; a value XML cannot carry is refused before the
// call is made. Errors go to the caller; the response is not read.
void SetFilteredCategories(const QString& hidden);

} // namespace ct380
