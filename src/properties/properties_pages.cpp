// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "properties/properties_pages.h"

namespace ct380 {

PropertiesPages PropertiesPages::Build(Form& form)
{
    // A braced list builds its members in order: each container before what it holds.
    return PropertiesPages{
        DialogPage::Build(form),        InfoAnnotationPage::Build(form),
        InfoPointPage::Build(form),     InfoLinePage::Build(form),
        InfoCirclePage::Build(form),    InfoArcPage::Build(form),
        InfoEllipsePage::Build(form),   InfoEllipticalArcPage::Build(form),
        InfoRectanglePage::Build(form), InfoTextPage::Build(form),
        InfoCorvanePage::Build(form),   InfoDocPage::Build(form),
        FormatPage::Build(form),        TextFontBorderFillPage::Build(form),
        SheetSetupPage::Build(form),    WindowSizePage::Build(form),
        ButtonsPage::Build(form),
    };
}

} // namespace ct380
