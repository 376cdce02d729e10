// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// The boxes and dialogs of the window that are open now. Each runs an event loop of its own,
// in which the folder watch could report a change; what it reports waits until the last of
// them is closed, so that a reload never slips under a command that is showing one.

#include <QObject>

class OpenDialogs : public QObject {
    Q_OBJECT

  public:
    // The one set of them, made on first use and deleted with the application.
    static OpenDialogs *instance();
    // Whether any box or dialog is open.
    static bool any();

    // A box or dialog is open while one lives.
    class Scope {
      public:
        Scope();
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;
    };

  signals:
    // A box or dialog is about to open while none is: what must not wait for it to close can
    // be done now, before its event loop runs.
    void about_to_open();
    // The last box or dialog open has been closed.
    void all_closed();

  private:
    using QObject::QObject;

    int open_ = 0;
};
