# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Simple Dovrant authors

# Qt Test programs of the window that only the Windows program has, built against Qt for
# Windows (natively, or cross-built and run under wine through the toolchain's emulator):
# - tst_launch_win: "Run EXEs with Delay" with CreateProcessW, its pauses and the system's own
#   failure texts, starting copies of start_helper.exe (beside it); and the engine with
#   entries' options, window_helper.exe showing the window waited for.
# Included from tests/windows/CMakeLists.txt in a build for Windows.

# The helper runs from wherever a test copies it, without the MinGW runtime's DLLs beside it.
if(MINGW)
    target_link_options(start_helper PRIVATE -static)
endif()
add_executable(tst_launch_win tst_launch_win.cpp ${DOVRANT_FINISH_NOTE})
target_link_libraries(tst_launch_win PRIVATE dovrant_test_support)
set_target_properties(tst_launch_win PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/bin)
add_dependencies(tst_launch_win start_helper window_helper)
file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/work/tst_launch_win)
if(CMAKE_CROSSCOMPILING AND CMAKE_HOST_UNIX)
    add_test(NAME tst_launch_win
             COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/qt_test_report.sh
                     ${CMAKE_CURRENT_BINARY_DIR}/work/tst_launch_win.txt
                     ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:tst_launch_win>
             WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/work/tst_launch_win)
else()
    add_test(NAME tst_launch_win COMMAND tst_launch_win
             WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/work/tst_launch_win)
endif()
# Timed: alone. With the Windows program's own tests: ctest -L windows.
set_tests_properties(tst_launch_win PROPERTIES ENVIRONMENT "${DOVRANT_TEST_ENV}" TIMEOUT 300
                     RUN_SERIAL ON LABELS windows)

# Cross-built on Linux: the program from the zip under wine, Xvfb and openbox, driven with the
# mouse and the keyboard (e2e/run_e2e_win.sh). Needs the zip that scripts/windows.sh makes.
if(CMAKE_CROSSCOMPILING AND CMAKE_HOST_UNIX)
    add_executable(system_message e2e/system_message.cpp)
    set_target_properties(system_message PROPERTIES AUTOMOC OFF RUNTIME_OUTPUT_DIRECTORY
                                                    ${CMAKE_CURRENT_BINARY_DIR}/bin)
    target_link_options(system_message PRIVATE -static)
    add_dependencies(system_message start_helper)
    set(e2e_dir ${CMAKE_CURRENT_BINARY_DIR}/work/windows_e2e)
    file(MAKE_DIRECTORY ${e2e_dir})
    add_test(NAME windows_e2e
             COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/run_e2e_win.sh
                     ${PROJECT_BINARY_DIR}/simple-dovrant-${PROJECT_VERSION}-windows-x64.zip
                     $<TARGET_FILE:start_helper> $<TARGET_FILE:system_message>
                     ${PROJECT_SOURCE_DIR}/cmake/wine-run.sh
                     ${CMAKE_CURRENT_BINARY_DIR}/wine-prefix-e2e
             WORKING_DIRECTORY ${e2e_dir})
    # Timed, and the X session's keys and clicks must reach the window: alone.
    set_tests_properties(windows_e2e PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300 RUN_SERIAL ON
                                                LABELS windows)
endif()
