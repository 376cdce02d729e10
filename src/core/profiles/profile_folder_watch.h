// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// Following the profiles folder on disk, for the window: notices profile files appearing,
// vanishing or renamed, and the current profile's file changed by another program, so that
// the window shows what is on disk (the profile document tells whether the file changed).

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

class ProfileFolderWatch : public QObject {
    Q_OBJECT

  public:
    // How long the folder must stay quiet after a change before changed() is emitted: an
    // editor that writes a file in several steps causes one.
    static constexpr int kQuietMs = 150;

    explicit ProfileFolderWatch(const QString &dir, QObject *parent = nullptr);

    // Watches the current profile's file too (empty: there is none), from now on and after
    // each time it is written.
    void watch_file(const QString &path);

    // Called from a changed() handler that cannot apply the change now (a launch sequence is
    // running): emit_postponed() emits changed() again.
    void postpone();
    // Emits changed() when a change was postponed; nothing otherwise.
    void emit_postponed();

  signals:
    // Something in the folder or the remembered file changed, and all has stayed quiet since
    // for kQuietMs.
    void changed();

  private:
    void quiet();
    void watch_again();

    QString dir_;
    QFileSystemWatcher watcher_;
    QTimer quiet_timer_;
    QString path_;
    bool postponed_ = false;
};
