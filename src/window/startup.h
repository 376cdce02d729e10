// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// Start-up steps of main() that concern the process rather than the window.

#include <functional>

class QIcon;
class QString;
class QStringList;
class QWidget;

// Qt's xcb platform loads an OpenGL integration (GLX, and with it Mesa and LLVM: tens of
// megabytes and tens of milliseconds) when the first window is created, though no widget of the
// launcher draws with OpenGL. Unless the user has chosen an integration in
// QT_XCB_GL_INTEGRATION, this sets that variable to "none" for the launcher's own windows.
// Call before the QApplication exists. Returns whether it set the variable.
bool skip_unused_gl_integration();

// The attributes Qt reads when the QApplication is created (high-DPI scaling, by the screen's
// own factor, fractions such as 1.5 included). Call before it exists.
void set_gui_attributes();

// Removes the variable again when skipped is true, so that the programs the launcher starts
// inherit its environment exactly as it was given. Call after the first window has been shown
// (Qt reads the variable once, when it creates the first native window) and before the event
// loop runs, which is where programs are started.
void restore_gl_integration(bool skipped);

// Reads the icon theme's index (on Linux; elsewhere nothing to read). Parsing it takes a few
// hundred kilobytes for a moment: done before the window's widgets are made, the widgets reuse
// that memory; done when the list first asks for an icon, it lay above theirs, pages the
// process touched once more at every start. Call once the QApplication exists.
void read_icon_theme();

// Runs action once, soon after window has painted for the first time: queued, so that the
// paint and the flush to the screen that follows it are finished first. Nothing runs when
// window is destroyed before. Call before window is shown.
void after_first_paint(QWidget *window, std::function<void()> action);

// Benchmark hook: when DOVRANT_QUIT_AFTER_FIRST_PAINT is set (read once, here), the
// application quits as soon as window has painted for the first time, after writing
// "first paint at <nanoseconds> ns" (std::chrono::steady_clock) to standard error. Otherwise
// nothing happens and nothing is installed. Call before window is shown.
void quit_after_first_paint_if_asked(QWidget *window);

// The PNG images at paths as one icon, one image per size, read by Qt's built-in PNG reader.
// QIcon(path) would first load every image-format and icon-engine plugin to ask which of them
// reads the file, a sixth of the launcher's start-up, for images whose format is known. A file
// that cannot be read is left out; a null icon when none can be. Call once the QApplication
// exists.
QIcon png_icon(const QStringList &paths);

// The sizes, in pixels, of the window icon compiled in (src/icons/simple-dovrant-<size>.png,
// rendered by scripts/render-icon.sh): those a title bar and a task bar show it at. A larger
// image would cost more to decode at every start than it ever shows; menus and docks take the
// SVG the desktop entry names.
inline constexpr int kWindowIconSizes[] = {16, 24, 32, 48};

// The window icon compiled in, in those sizes. Call once the QApplication exists and the
// resources are registered.
QIcon window_icon();
