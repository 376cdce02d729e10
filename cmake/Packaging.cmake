# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Simple Dovrant authors

# The Debian package: `cpack -G DEB` in a build directory (scripts/package.sh does it all). It
# holds what `cmake --install` installs, under /usr; its dependencies are the packages that
# dpkg-shlibdeps finds for the libraries the executable links.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME simple-dovrant)
set(CPACK_PACKAGE_VENDOR "Simple Dovrant developers")
set(CPACK_PACKAGE_CONTACT "Simple Dovrant developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "Keeps named profiles, each an ordered list of program files, and starts the programs of\n\
the chosen profile one after another, each as an independent process, with a fixed pause\n\
between one start and the next.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts (the boxes' Yes and No, the file dialog) in the program's languages; its own
# translations are inside it. xdg-open, for the folders a desktop without a default file manager
# for GIO opens (the program asks GIO first).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qttranslations5-l10n, xdg-utils")

include(CPack)
