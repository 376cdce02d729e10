# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Simple Dovrant authors

# In a build for Windows, the Qt Test suites of tests/ that are built there too run with the
# Windows program's own tests (ctest -L windows); cross-built, they run under wine (which gets
# their QT_* variables through cmake/wine-run.sh). Among them the profile files with CR LF
# (tst_profile_format, tst_profile_document, tst_profiles) and their options lines
# (tst_entry_options), the natural order of profiles
# (tst_natural_order), the moves to the Trash (tst_trash), names as the folder compares them
# (tst_profile_store), Add EXE(s) with its Windows filters (tst_launch_list), the profile
# commands with their shortcuts
# and the rename that never replaces (tst_profile_commands), the folder watch
# (tst_profile_watch), the start-up (tst_startup) and the drops onto the list and the moves
# within it (tst_list_drops).
# tst_desktop is not among them yet: on the offscreen platform under wine its fonts make the
# window 730 px wide.
# Included from tests/CMakeLists.txt, where these tests are made.

if(WIN32)
    set_tests_properties(tst_profile_format tst_profile_document tst_entry_options
                         tst_natural_order tst_profiles
                         tst_trash tst_profile_store tst_launch_list
                         tst_profile_commands tst_profile_watch tst_startup tst_list_drops
                         PROPERTIES LABELS windows)
    # Wine keeps its Recycle Bin in the freedesktop Trash of the Linux side's home folder: the
    # profiles that Delete Profile moves there go to a home folder of the test's own, never the
    # user's (cmake/wine-run.sh).
    set_property(TEST tst_profile_commands APPEND PROPERTY ENVIRONMENT
                 "DOVRANT_WINE_HOME=${CMAKE_CURRENT_BINARY_DIR}/work/tst_profile_commands/wine-home")
endif()

# Their programs, and those of the Windows launch and end-to-end tests, are built with the
# other programs of ctest -L windows.
if(TARGET windows_checks)
    add_dependencies(windows_checks tst_profile_format tst_profile_document tst_entry_options
                     tst_natural_order
                     tst_profiles tst_trash tst_profile_store
                     tst_launch_list tst_profile_commands tst_profile_watch tst_startup
                     tst_list_drops tst_launch_win system_message)
endif()
