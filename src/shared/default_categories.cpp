// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "shared/default_categories.h"

#include "runtime/host_references.h"
#include "runtime/report_errors.h"
#include "shared/category_messages.h"
#include <CT380DUDeveviduze/host/document_proxy.h>

namespace ct380 {

// Asks the drawing's document proxy for its categories when the document is linked, and otherwise
// gives the default category alone. ReportedError runs the lookup and hands back any error, whose
// number becomes the result.
std::int32_t DefaultVisibleCategories(const Ref<Drawing>& activeDrawing,
                                      QStringList& categories) noexcept
{
    const auto error = ReportedError(
        {.procedure = QStringLiteral("DefaultVisibleCategories"), .prefixed = true}, [&] {
            const auto document = CastInterface<DocumentProxy>(
                Shared().DBServer->ProxyService()->ProxyFor(activeDrawing));
            // Without a document proxy the result is still 0 and categories keeps what the caller
            // put in it.
            if (!document)
                return;
            if (document->IsLinked())
                document->GetDefaultCategories(categories);
            else
                categories = QStringList{DefaultCategoryName};
        });
    return error ? error->Number() : 0;
}

} // namespace ct380
