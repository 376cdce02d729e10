# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Simple Dovrant authors

# The Windows program's own parts: its resources (icon, version information, manifest), and,
# for the downloads, the folder that runs as unpacked: `cmake --install` into a folder of its
# own puts the program there with everything it needs (scripts/windows.sh makes the zip and
# the installer from it; configure with -DCMAKE_INSTALL_BINDIR=. so that the program lies at
# the folder's top).

set(DOVRANT_PRODUCT "Simple Dovrant")
set(DOVRANT_PUBLISHER "Simple Dovrant developers")
set(DOVRANT_FILE_NAME simple-dovrant.exe)
set(DOVRANT_ICON ${PROJECT_SOURCE_DIR}/packaging/windows/simple-dovrant.ico)
set(DOVRANT_MANIFEST ${PROJECT_BINARY_DIR}/packaging/simple-dovrant.exe.manifest)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/simple-dovrant.exe.manifest.in
               ${DOVRANT_MANIFEST} @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/simple-dovrant.rc.in
               ${PROJECT_BINARY_DIR}/packaging/simple-dovrant.rc @ONLY)
enable_language(RC)
target_sources(simple-dovrant PRIVATE ${PROJECT_BINARY_DIR}/packaging/simple-dovrant.rc)
set_property(SOURCE ${PROJECT_BINARY_DIR}/packaging/simple-dovrant.rc APPEND PROPERTY
             OBJECT_DEPENDS ${DOVRANT_ICON} ${DOVRANT_MANIFEST})
if(MSVC)
    # The manifest is the resource's; the linker must not add one of its own.
    target_link_options(simple-dovrant PRIVATE /MANIFEST:NO)
endif()

option(DOVRANT_WINDOWS_BUNDLE "Install Qt and the compiler's runtime beside the program"
       ${CMAKE_CROSSCOMPILING})
if(NOT DOVRANT_WINDOWS_BUNDLE)
    return()
endif()

set(bundle ${CMAKE_INSTALL_BINDIR})
find_package(Qt5 5.15 REQUIRED COMPONENTS Core Gui Widgets)

# Qt's DLLs, and the plugins the window needs: the windows platform and the style that draws
# native controls. No image format plugin: PNG, the only format the program reads (its
# icons), is part of Qt Gui.
install(FILES $<TARGET_FILE:Qt5::Core> $<TARGET_FILE:Qt5::Gui> $<TARGET_FILE:Qt5::Widgets>
        DESTINATION ${bundle})
install(FILES $<TARGET_FILE:Qt5::QWindowsIntegrationPlugin> DESTINATION ${bundle}/platforms)
install(FILES $<TARGET_FILE:Qt5::QWindowsVistaStylePlugin> DESTINATION ${bundle}/styles)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/windows/qt.conf DESTINATION ${bundle})

# Qt's own texts (the boxes' buttons, the file dialog) in each language the program speaks,
# in translations\, where qt.conf points Qt: Debian's qtbase_<language>.qm
# (qttranslations5-l10n), the same files as on every other system.
set(DOVRANT_QT_TRANSLATIONS_DIR /usr/share/qt5/translations CACHE PATH
    "The folder of Qt's own translations (qtbase_<language>.qm) to ship")
file(GLOB program_translations ${PROJECT_SOURCE_DIR}/translations/simple-dovrant_*.ts)
set(qt_translations "")
foreach(ts IN LISTS program_translations)
    get_filename_component(name ${ts} NAME_WE)
    string(REPLACE "simple-dovrant_" "" language ${name})
    set(qm ${DOVRANT_QT_TRANSLATIONS_DIR}/qtbase_${language}.qm)
    if(NOT EXISTS ${qm})
        message(FATAL_ERROR "${qm}, Qt's own texts in ${language}, is missing "
                            "(Debian: qttranslations5-l10n)")
    endif()
    list(APPEND qt_translations ${qm})
endforeach()
install(FILES ${qt_translations} DESTINATION ${bundle}/translations)

# The compiler's runtime, which Qt's DLLs link; stripped, libstdc++ shrinks from 23 MB to 2.
set(runtime_dlls "")
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE source OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${source}" OR NOT EXISTS "${source}")
        message(FATAL_ERROR "${dll}, which Qt's DLLs need, is not where "
                            "${CMAKE_CXX_COMPILER} keeps its libraries")
    endif()
    set(stripped ${PROJECT_BINARY_DIR}/packaging/runtime/${dll})
    add_custom_command(OUTPUT ${stripped}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/packaging/runtime
                       COMMAND ${CMAKE_STRIP} --strip-unneeded -o ${stripped} ${source}
                       DEPENDS ${source}
                       COMMENT "Stripping ${dll}"
                       VERBATIM)
    list(APPEND runtime_dlls ${stripped})
endforeach()
add_custom_target(windows_runtime ALL DEPENDS ${runtime_dlls})
install(FILES ${runtime_dlls} DESTINATION ${bundle})

# What `cmake --install` installs, without the tests: scripts/windows.sh can build just this.
add_custom_target(windows_downloads)
add_dependencies(windows_downloads simple-dovrant windows_runtime)
if(TARGET simple-dovrant-window)
    add_dependencies(windows_downloads simple-dovrant-window)
endif()

# The licences of what the folder holds, as Qt's LGPL asks; the texts are the build system's.
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/NOTICE.txt.in
               ${PROJECT_BINARY_DIR}/packaging/NOTICE.txt @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/NOTICE.txt DESTINATION ${bundle}/licenses)
# The program's own licence, under a name that Windows opens as text.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${bundle}/licenses RENAME LICENSE.txt)
foreach(licence "LGPL-3;LGPL-3.txt" "GPL-3;GPL-3.txt"
                "../doc/gcc-mingw-w64-base/copyright;gcc-runtime.txt"
                "../doc/mingw-w64-common/copyright;mingw-w64.txt")
    list(GET licence 0 source)
    list(GET licence 1 name)
    set(source /usr/share/common-licenses/${source})
    if(NOT EXISTS ${source})
        message(FATAL_ERROR "The licence text ${source} is missing (Debian's base-files and "
                            "the MinGW-w64 packages hold it)")
    endif()
    install(FILES ${source} DESTINATION ${bundle}/licenses RENAME ${name})
endforeach()
