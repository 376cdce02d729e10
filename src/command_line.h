#pragma once

// The program's command line: start a profile without the window (--run NAME [--delay
// SECONDS]), list the profiles (--list), --help and --version. The window and the command line
// share the profile reader and the launch engine.

// Whether the arguments ask for the command line rather than the window: any argument but
// Qt's own options (-platform, -style, ...). Looks at the bytes only; call before any
// application object exists.
bool wants_command_line(int argc, char **argv);

// Carries out the command line and returns the process's exit status: 0 when everything asked
// for was done; 1 when a program of the profile could not be started or a line was skipped;
// 2 for a usage error or a profile that is missing or cannot be read; 128 plus the signal's
// number when a stop request ended the launch. Makes the cheapest application object that
// serves (a QCoreApplication, and a QApplication only for the box that reports failures to a
// person on a display) unless one exists already, which is then used throughout.
int run_command_line(int &argc, char **argv);
