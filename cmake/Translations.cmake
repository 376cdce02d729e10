# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Simple Dovrant authors

# The program's translations: translations/simple-dovrant_<language>.ts, compiled by lrelease
# into .qm files in the build and embedded into the Core library as the resource
# :/translations/ (src/core/language/translations.cpp installs them). lupdate and lrelease are
# Qt Linguist's (Debian's qttools5-dev-tools); a build for Windows from Linux runs the build
# machine's. scripts/translations.sh updates the .ts files from the sources.

find_package(Qt5LinguistTools QUIET)
if(TARGET Qt5::lrelease)
    get_target_property(DOVRANT_LRELEASE Qt5::lrelease IMPORTED_LOCATION)
    get_target_property(DOVRANT_LUPDATE Qt5::lupdate IMPORTED_LOCATION)
else()
    # Qt for Windows brings no Linguist: the build machine's programs.
    find_program(DOVRANT_LRELEASE NAMES lrelease PATHS /usr/lib/qt5/bin NO_DEFAULT_PATH)
    find_program(DOVRANT_LUPDATE NAMES lupdate PATHS /usr/lib/qt5/bin NO_DEFAULT_PATH)
endif()
if(NOT DOVRANT_LRELEASE)
    message(FATAL_ERROR "Qt Linguist's lrelease is missing (Debian: qttools5-dev-tools)")
endif()

file(GLOB DOVRANT_TS_FILES ${PROJECT_SOURCE_DIR}/translations/simple-dovrant_*.ts)
list(SORT DOVRANT_TS_FILES)

# dovrant_translation_resource(<variable>): compiles every .ts file and sets <variable> to the
# sources of the resource that holds the .qm files, for a target of the calling folder.
function(dovrant_translation_resource variable)
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/translations)
    file(MAKE_DIRECTORY ${folder})
    set(qm_files "")
    set(entries "")
    foreach(ts IN LISTS DOVRANT_TS_FILES)
        get_filename_component(name ${ts} NAME_WE)
        set(qm ${folder}/${name}.qm)
        add_custom_command(OUTPUT ${qm}
                           COMMAND ${DOVRANT_LRELEASE} -silent ${ts} -qm ${qm}
                           DEPENDS ${ts}
                           COMMENT "Compiling the translation ${name}"
                           VERBATIM)
        list(APPEND qm_files ${qm})
        string(APPEND entries "        <file>${name}.qm</file>\n")
    endforeach()
    # Written only when it changes, so that a configure run does not rebuild the resource.
    set(qrc ${folder}/translations.qrc)
    set(content "<!DOCTYPE RCC><RCC version=\"1.0\">\n    <qresource prefix=\"/translations\">\n${entries}    </qresource>\n</RCC>\n")
    file(WRITE ${qrc}.new "${content}")
    execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${qrc}.new ${qrc})
    # Stored as they are: QTranslator then reads them in place, without unpacking them.
    qt5_add_resources(sources ${qrc} OPTIONS -no-compress)
    set_source_files_properties(${sources} PROPERTIES SKIP_AUTOMOC ON)
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()
