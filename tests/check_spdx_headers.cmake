# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Simple Dovrant authors

# Checks that every source file of the tree says under which licence it is and whose it is: its
# SPDX line and its copyright line among its first lines (after a "#!" line, where it has one).
# The kinds of file: C++ sources and headers, shell, Python and CMake scripts, CMakeLists.txt,
# NSIS scripts, resource templates and the CI's own script. Build folders (build*) and the git
# folder are not sources.
#
#   cmake -DSOURCE_DIR=<the checkout> -P check_spdx_headers.cmake

# Links are not followed: a build folder's wine prefix links to the whole file system.
cmake_policy(SET CMP0009 NEW)
set(patterns *.cpp *.h *.sh *.py *.cmake *.nsi *.rc.in CMakeLists.txt)
file(GLOB tops LIST_DIRECTORIES true RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*")
list(FILTER tops EXCLUDE REGEX "^(build.*|\\.git)$")
set(globs "")
set(root_globs "")
foreach(pattern IN LISTS patterns)
    foreach(top IN LISTS tops)
        if(IS_DIRECTORY "${SOURCE_DIR}/${top}")
            list(APPEND globs "${SOURCE_DIR}/${top}/${pattern}")
        endif()
    endforeach()
    list(APPEND root_globs "${SOURCE_DIR}/${pattern}")
endforeach()
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${SOURCE_DIR}" ${globs})
file(GLOB root_files LIST_DIRECTORIES false RELATIVE "${SOURCE_DIR}" ${root_globs})
list(APPEND files ${root_files})
if(EXISTS "${SOURCE_DIR}/.ci/run")
    list(APPEND files .ci/run)
endif()
if(NOT files)
    message(FATAL_ERROR "no source file under ${SOURCE_DIR}")
endif()

set(spdx "SPDX-License-Identifier: GPL-3.0-or-later")
set(copyright "Copyright (C) 2026 The Simple Dovrant authors")
set(failed 0)
list(LENGTH files count)
foreach(file IN LISTS files)
    file(STRINGS "${SOURCE_DIR}/${file}" head LIMIT_COUNT 4)
    set(has_spdx FALSE)
    set(has_copyright FALSE)
    foreach(line IN LISTS head)
        string(FIND "${line}" "${spdx}" at)
        if(at GREATER_EQUAL 0)
            set(has_spdx TRUE)
        endif()
        string(FIND "${line}" "${copyright}" at)
        if(at GREATER_EQUAL 0)
            set(has_copyright TRUE)
        endif()
    endforeach()
    if(NOT has_spdx)
        message("FAIL ${file} lacks the line \"${spdx}\" at its top")
        math(EXPR failed "${failed} + 1")
    endif()
    if(NOT has_copyright)
        message("FAIL ${file} lacks the line \"${copyright}\" at its top")
        math(EXPR failed "${failed} + 1")
    endif()
endforeach()
if(failed GREATER 0)
    message(FATAL_ERROR "${failed} missing licence line(s) in ${count} source files")
endif()
message("PASS each of ${count} source files carries its SPDX and copyright lines")
