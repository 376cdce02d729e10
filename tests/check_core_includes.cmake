# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Simple Dovrant authors

# Checks that the Core library's files (src/core, src/os) include nothing of Qt Gui or Qt
# Widgets, and that no file of src/ includes one of the program's headers above its own floor. Their build has only Qt Core's headers on the include path, so <QWidget> cannot be
# found there; this also catches the spellings the include path does not stop: <QtGui/...>,
# <QtWidgets/...>, and a Qt header that exists, but not in Qt Core.
#
#   cmake -DSOURCE_DIR=<src> -DQTCORE_INCLUDE_DIR=<the QtCore header folder> -P check_core_includes.cmake

file(GLOB_RECURSE files "${SOURCE_DIR}/core/*.h" "${SOURCE_DIR}/core/*.cpp"
     "${SOURCE_DIR}/os/*.h" "${SOURCE_DIR}/os/*.cpp")
if(NOT files)
    message(FATAL_ERROR "no source of the Core library under ${SOURCE_DIR}")
endif()
set(failed FALSE)
foreach(file IN LISTS files)
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*<Q")
    foreach(include IN LISTS includes)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*<([^>]+)>.*$" "\\1" header "${include}")
        if(header MATCHES "^Qt(Gui|Widgets)(/|$)")
            message("FAIL ${file} includes <${header}>, which is not Qt Core")
            set(failed TRUE)
        elseif(header MATCHES "^QtCore/")
            continue()
        elseif(NOT EXISTS "${QTCORE_INCLUDE_DIR}/${header}")
            message("FAIL ${file} includes <${header}>, which is not a header of Qt Core")
            set(failed TRUE)
        endif()
    endforeach()
endforeach()

# The floors of the program's own headers: src/os includes nothing of src/core or above it,
# src/core nothing of the window, and the window's parts (src/window) not the window's class,
# which stands above them.
file(GLOB_RECURSE lower "${SOURCE_DIR}/core/*" "${SOURCE_DIR}/os/*" "${SOURCE_DIR}/window/*")
foreach(file IN LISTS lower)
    file(RELATIVE_PATH relative "${SOURCE_DIR}" "${file}")
    if(relative MATCHES "^os/")
        set(above "^(core|window)/|^launcher_window\\.h$|^window_main\\.h$")
    elseif(relative MATCHES "^core/")
        set(above "^window/|^launcher_window\\.h$|^window_main\\.h$")
    else()
        set(above "^launcher_window\\.h$|^window_main\\.h$")
    endif()
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(include IN LISTS includes)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" header
               "${include}")
        if(header MATCHES "${above}")
            message("FAIL ${relative} includes \"${header}\", which stands above it")
            set(failed TRUE)
        endif()
    endforeach()
endforeach()

list(LENGTH files count)
if(failed)
    message(FATAL_ERROR "a floor of the program reaches above itself")
endif()
message("PASS ${count} files of the Core library include Qt Core's headers only")
