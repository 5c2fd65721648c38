// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QString>

namespace ct380::pfd {

// The sample watermark picture, by its absolute path: the installed samples beside the
// program when there are, else those of the source tree the program was built from.
QString SampleWatermarkPicture();

} // namespace ct380::pfd
