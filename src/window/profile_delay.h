// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// The profile's own delay: the window's delay spin box shows the current profile's (the line
// "# dovrant: delay=N" at the top of its file, 5 seconds for a profile without one), and a
// change of it is kept in that profile once the spin box has rested for a second, when the
// window closes, and before another profile is loaded or a box or dialog opens; never while a
// run goes on (then once it has ended), and never by loading a profile.

#include <QObject>
#include <QString>
#include <QTimer>

class ListEditor;
class QSpinBox;
class QWidget;
class Runner;

// The delay of a profile that keeps none.
inline constexpr int kDefaultProfileDelaySeconds = 5;

class ProfileDelay : public QObject {
  public:
    // Keeps the delay of spin in the profile that editor shows, on window; runs are runner's.
    ProfileDelay(QWidget *window, QSpinBox *spin, ListEditor *editor, Runner *runner);

  protected:
    // The window's close.
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    // The user changed the spin box.
    void changed();
    // Writes a change not kept yet, unless a run goes on or a box is open (then once they are
    // over), or no profile is current (then into the profile that becomes current, unless it
    // keeps a delay of its own).
    void keep();
    // Another profile is about to be loaded: the change goes to the one it was made for, while
    // its file is there.
    void before_load();
    // The list shows the document anew: its delay shows, unless a change of the user's for the
    // same profile waits to be kept.
    void shown();
    // The current profile's delay as its file keeps it.
    int kept_delay() const;

    QWidget *window_;
    QSpinBox *spin_;
    ListEditor *editor_;
    Runner *runner_;
    QTimer rest_;
    // A change of the user's not kept yet, and the file of the profile it was made for (empty
    // when none was current).
    bool pending_ = false;
    QString pending_path_;
    // The file of the profile whose delay the spin box shows.
    QString shown_path_;
    bool showing_ = false;
    bool keeping_ = false;
};
