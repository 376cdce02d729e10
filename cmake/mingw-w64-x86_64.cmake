# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Simple Dovrant authors

# Cross-compiling for 64-bit Windows with Debian's MinGW-w64, posix thread model (the plain
# x86_64-w64-mingw32-g++ is the win32 model, which Qt for Windows here is not built with).
#
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
#
# Qt is found through CMAKE_PREFIX_PATH: given on the command line, else the environment's
# DOVRANT_WINDOWS_QT, else where scripts/windows-qt.sh installs it. Qt's CMake files take the
# host tools (moc, rcc, uic: Linux programs) from that prefix's bin folder.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(DOVRANT_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${DOVRANT_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${DOVRANT_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${DOVRANT_MINGW_TRIPLET}-windres)
set(CMAKE_AR ${DOVRANT_MINGW_TRIPLET}-ar CACHE FILEPATH "Archiver")
set(CMAKE_RANLIB ${DOVRANT_MINGW_TRIPLET}-ranlib CACHE FILEPATH "Archive indexer")
set(CMAKE_STRIP ${DOVRANT_MINGW_TRIPLET}-strip CACHE FILEPATH "Strip")
set(CMAKE_OBJDUMP ${DOVRANT_MINGW_TRIPLET}-objdump CACHE FILEPATH "Object dumper")

if(NOT CMAKE_PREFIX_PATH)
    if(DEFINED ENV{DOVRANT_WINDOWS_QT} AND NOT "$ENV{DOVRANT_WINDOWS_QT}" STREQUAL "")
        set(CMAKE_PREFIX_PATH "$ENV{DOVRANT_WINDOWS_QT}")
    else()
        set(CMAKE_PREFIX_PATH "$ENV{HOME}/.cache/simple-dovrant/qt5-mingw-w64")
    endif()
endif()

# Libraries and headers of the target only, from the MinGW-w64 tree and Qt's prefix; programs
# (the host tools) from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${DOVRANT_MINGW_TRIPLET} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)


# The MinGW-w64 runtime DLLs of the posix thread model, which Qt's DLLs and the program need at
# run time (libstdc++-6.dll, libgcc_s_seh-1.dll, libwinpthread-1.dll): the folders that hold
# them, for packaging and for running tests.
set(DOVRANT_MINGW_RUNTIME_DIRS "")
foreach(dll libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE dll_path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(IS_ABSOLUTE "${dll_path}")
        get_filename_component(dll_dir "${dll_path}" DIRECTORY)
        list(APPEND DOVRANT_MINGW_RUNTIME_DIRS "${dll_dir}")
    endif()
endforeach()

# Tests run under wine (cmake/wine-run.sh), their DLLs found in Qt's bin and the runtime's folders;
# each must come to its own end to pass (--test).
list(GET CMAKE_PREFIX_PATH 0 dovrant_qt_prefix)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh --test
                                  ${dovrant_qt_prefix}/bin ${DOVRANT_MINGW_RUNTIME_DIRS} --)
