# SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
# SPDX-License-Identifier: BSD-3-Clause

# ct380_embed_translations(TARGET target NAME name TS_FILES file.ts...)
# Compiles each .ts file with lrelease and builds the .qm files into `target` as Qt resources
# under :/ct380/i18n/, registered by name (Q_INIT_RESOURCE(name)). The .qm files never go
# into the source tree.
function(ct380_embed_translations)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "TARGET;NAME" "TS_FILES")
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/${arg_NAME})
  set(qrc ${folder}/${arg_NAME}.qrc)
  set(cpp ${folder}/qrc_${arg_NAME}.cpp)
  set(entries "")
  set(qm_files "")
  foreach(ts IN LISTS arg_TS_FILES)
    get_filename_component(base ${ts} NAME_WE)
    set(qm ${folder}/${base}.qm)
    add_custom_command(OUTPUT ${qm}
      COMMAND Qt6::lrelease -silent ${CMAKE_CURRENT_SOURCE_DIR}/${ts} -qm ${qm}
      DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${ts} VERBATIM)
    string(APPEND entries "    <file>${base}.qm</file>\n")
    list(APPEND qm_files ${qm})
  endforeach()
  file(MAKE_DIRECTORY ${folder})
  file(CONFIGURE OUTPUT ${qrc} CONTENT
    "<RCC>\n  <qresource prefix=\"/ct380/i18n\">\n${entries}  </qresource>\n</RCC>\n")
  add_custom_command(OUTPUT ${cpp}
    COMMAND Qt6::rcc --name ${arg_NAME} --output ${cpp} ${qrc}
    DEPENDS ${qrc} ${qm_files} VERBATIM)
  set_source_files_properties(${cpp} PROPERTIES GENERATED ON SKIP_AUTOMOC ON SKIP_AUTOUIC ON)
  target_sources(${arg_TARGET} PRIVATE ${cpp})
endfunction()
