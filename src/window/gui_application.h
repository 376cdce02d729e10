#pragma once

// Making the QApplication the same way for the window and for the command line's box: how the
// desktop knows the program once it exists (what Qt reads before it is created is
// set_gui_attributes, in startup.h).

// The program's names, version, desktop entry and window icon. Profiles do not depend on these
// names: they stay in "profiles" under the working directory. Call once the QApplication
// exists.
void identify_application();
