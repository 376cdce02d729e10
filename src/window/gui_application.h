#pragma once

// Making the QApplication the same way for the window and for the command line's box: what Qt
// reads before it is created, and how the desktop knows the program once it is.

// The attributes Qt reads when the QApplication is created (high-DPI scaling, by the screen's
// own factor, fractions such as 1.5 included). Call before it exists.
void set_gui_attributes();

// The program's names, version, desktop entry and window icon. Profiles do not depend on these
// names: they stay in "profiles" under the working directory. Call once the QApplication
// exists.
void identify_application();
