# SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
# SPDX-License-Identifier: BSD-3-Clause

# Installs the library, its public headers, a CMake package and a pkg-config file, so a host
# finds it with find_package(CT380DUDeveviduze) or pkg-config.
include(CMakePackageConfigHelpers)

set(ct380_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/CT380DUDeveviduze)

install(TARGETS CT380DUDeveviduze EXPORT CT380DUDeveviduzeTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The public headers: what include/ holds, and the generated export header beside them.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
  FILES_MATCHING PATTERN "*.h")
install(FILES ${ct380_export_header} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/CT380DUDeveviduze)
install(EXPORT CT380DUDeveviduzeTargets
  NAMESPACE CT380DUDeveviduze::
  DESTINATION ${ct380_cmake_dir})

# Removes what the last install from this build put there (cmake/Uninstall.cmake).
add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -DMANIFEST=${PROJECT_BINARY_DIR}/install_manifest.txt
          -P ${PROJECT_SOURCE_DIR}/cmake/Uninstall.cmake
  COMMENT "Removing what the last install put there"
  VERBATIM)

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/CT380DUDeveviduzeConfig.cmake.in
  ${PROJECT_BINARY_DIR}/CT380DUDeveviduzeConfig.cmake
  INSTALL_DESTINATION ${ct380_cmake_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/CT380DUDeveviduzeConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/CT380DUDeveviduzeConfig.cmake
              ${PROJECT_BINARY_DIR}/CT380DUDeveviduzeConfigVersion.cmake
  DESTINATION ${ct380_cmake_dir})

# The .pc file finds the prefix from where it lies (${pcfiledir}), so it holds no absolute path.
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}" OR IS_ABSOLUTE "${CMAKE_INSTALL_INCLUDEDIR}")
  message(FATAL_ERROR "The pkg-config file needs CMAKE_INSTALL_LIBDIR and CMAKE_INSTALL_INCLUDEDIR relative to the prefix")
endif()
file(RELATIVE_PATH ct380_pc_to_prefix /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
string(REGEX REPLACE "/$" "" ct380_pc_to_prefix "${ct380_pc_to_prefix}")
configure_file(${PROJECT_SOURCE_DIR}/cmake/CT380DUDeveviduze.pc.in
  ${PROJECT_BINARY_DIR}/CT380DUDeveviduze.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/CT380DUDeveviduze.pc
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
