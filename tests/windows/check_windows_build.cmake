# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Simple Dovrant authors

# Checks, as far as it can be done without Windows, that the program's sources build there:
# 1. no POSIX header is included outside the POSIX sources (*_posix.cpp, *_posix.h) in the
#    source directories of the listed targets;
# 2. each C++ source of those targets compiles (syntax only) with the MinGW-w64 compiler, so
#    with _WIN32 defined, against the Qt headers of this build; left out are the sources a
#    Windows build leaves out, the POSIX process start and what is built on GIO (*_gio.cpp) or
#    on X11 (*_x11.cpp).
#    Those headers are configured for this system: this finds code that needs POSIX or breaks
#    in its Windows branches, not every problem a real Windows build could meet.
#
#   cmake -DCOMPILER=<x86_64-w64-mingw32-g++, or empty> -DSTANDARD=17 -DLIST=<file>
#         -P check_windows_build.cmake
#
# LIST, written by tests/windows/CMakeLists.txt, has lines "target NAME", "dir DIR",
# "include DIR", "define DEF" and "source FILE". Without a compiler only step 1 runs, and the
# check ends with "Skipped:", which CTest reports as a skip.

file(STRINGS "${LIST}" lines)

set(failed FALSE)
set(posix_headers "unistd|fcntl|dirent|pthread|spawn|poll|pwd|grp|dlfcn|termios|strings|libgen|sys/[a-z_/]+")
set(dirs "")
foreach(line IN LISTS lines)
    if(line MATCHES "^dir (.+)$")
        list(APPEND dirs "${CMAKE_MATCH_1}")
    endif()
endforeach()
list(REMOVE_DUPLICATES dirs)
foreach(dir IN LISTS dirs)
    file(GLOB_RECURSE files "${dir}/*.h" "${dir}/*.cpp")
    foreach(file IN LISTS files)
        if(file MATCHES "_posix\\.(cpp|h)$")
            continue()
        endif()
        file(STRINGS "${file}" includes
             REGEX "^[ \t]*#[ \t]*include[ \t]*<(${posix_headers})\\.h>")
        if(includes)
            message("FAIL ${file} includes a POSIX header, which only *_posix.cpp may: ${includes}")
            set(failed TRUE)
        endif()
    endforeach()
endforeach()
if(NOT failed)
    message("PASS no POSIX header outside *_posix.cpp in ${dirs}")
endif()

if(NOT COMPILER)
    if(failed)
        message(FATAL_ERROR "POSIX headers outside the POSIX process start")
    endif()
    message("Skipped: compiling for Windows needs x86_64-w64-mingw32-g++ (Debian package "
            "g++-mingw-w64-x86-64).")
    return()
endif()

function(check_target)
    foreach(source IN LISTS sources)
        # moc's and rcc's output is generated for any system alike.
        if(NOT source MATCHES "\\.cpp$" OR source MATCHES "_(posix|gio|x11)\\.cpp$"
           OR source MATCHES "_autogen/")
            continue()
        endif()
        if(NOT IS_ABSOLUTE "${source}")
            set(source "${dir}/${source}")
        endif()
        execute_process(
            COMMAND "${COMPILER}" -std=c++${STANDARD} -fsyntax-only -Wall -Wextra -Wpedantic
                    -Wno-attributes -DUNICODE -D_UNICODE ${flags} "${source}"
            RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
        if(result EQUAL 0)
            message("PASS ${target}: ${source}")
        else()
            message("FAIL ${target}: ${source} does not compile for Windows")
            set(failed TRUE PARENT_SCOPE)
        endif()
        if(output)
            message("${output}")
        endif()
    endforeach()
endfunction()

set(target "")
foreach(line IN LISTS lines)
    if(line MATCHES "^target (.+)$")
        if(target)
            check_target()
        endif()
        set(target "${CMAKE_MATCH_1}")
        set(dir "")
        set(flags "")
        set(sources "")
    elseif(line MATCHES "^dir (.+)$")
        set(dir "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^include (.+)$")
        list(APPEND flags "-I${CMAKE_MATCH_1}")
    elseif(line MATCHES "^define (.+)$")
        list(APPEND flags "-D${CMAKE_MATCH_1}")
    elseif(line MATCHES "^source (.+)$")
        list(APPEND sources "${CMAKE_MATCH_1}")
    endif()
endforeach()
if(target)
    check_target()
endif()

if(failed)
    message(FATAL_ERROR "Not every check for a Windows build passed")
endif()
