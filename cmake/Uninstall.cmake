# SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
# SPDX-License-Identifier: BSD-3-Clause

# Removes what the last install from this build put in place (install_manifest.txt), then
# the project's own folders it leaves empty; a shared folder such as share/applications stays.
#   cmake --build BUILD --target uninstall
if(NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "Nothing to uninstall: ${MANIFEST} is not there (install first)")
endif()
file(STRINGS "${MANIFEST}" installed)
set(folders)
foreach(file IN LISTS installed)
  if(EXISTS "${file}" OR IS_SYMLINK "${file}")
    message(STATUS "Removing ${file}")
    file(REMOVE "${file}")
  endif()
  # Every folder between the file and the first one named for the project.
  get_filename_component(folder "${file}" DIRECTORY)
  while(folder MATCHES "/CT380DUDeveviduze")
    list(APPEND folders "${folder}")
    get_filename_component(folder "${folder}" DIRECTORY)
  endwhile()
endforeach()
# Deepest first, so a folder is empty once its sub-folders are gone.
list(REMOVE_DUPLICATES folders)
list(SORT folders ORDER DESCENDING)
foreach(folder IN LISTS folders)
  file(GLOB left "${folder}/*")
  if(IS_DIRECTORY "${folder}" AND NOT left)
    file(REMOVE_RECURSE "${folder}")
  endif()
endforeach()
