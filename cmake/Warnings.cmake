# SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
# SPDX-License-Identifier: BSD-3-Clause

# Our own targets build warning-free with the usual set; third-party headers come in as
# system includes so they cannot break that.
function(ct380_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
endfunction()
