// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "kit/active_bar_bands.h"

#include <CT380DUDeveviduze/host/com_error.h>

#include <algorithm>

namespace ct380 {

// Keeps the bands in one vector and searches it from front to back by name, both to refuse
// duplicates and to look bands up. RemoveAll, which the destructor also runs, detaches each band
// before the vector lets go of it.
ActiveBarBands::~ActiveBarBands()
{
    RemoveAll();
}

ActiveBarBands::Storage::const_iterator ActiveBarBands::Find(const QString& name) const noexcept
{
    return std::find_if(bands_.begin(), bands_.end(), [&](const auto& band) {
        return band->Name().compare(name, Qt::CaseInsensitive) == 0;
    });
}

Ref<MenuBand> ActiveBarBands::Add(const QString& name)
{
    // Tested before the push, so a duplicate leaves the vector as it was: once "File" is there,
    // "FILE" is refused.
    if (Find(name) != bands_.end())
        RaiseError(error_number::KeyNotUnique);
    bands_.push_back(std::make_shared<ActiveBarBand>(owner_, name));
    return Ref<MenuBand>(bands_.back());
}

Ref<MenuBand> ActiveBarBands::Item(const QString& name) const
{
    const auto found = Find(name);
    if (found == bands_.end())
        RaiseError(error_number::ElementNotFound);
    return Ref<MenuBand>(*found);
}

void ActiveBarBands::RemoveAll()
{
    for (const auto& band : bands_)
        band->Detach();
    bands_.clear();
}

} // namespace ct380
