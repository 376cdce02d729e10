// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// How each entry of the launch list looks: a desktop entry as the menu shows it (its
// application's name and icon), any other file with the system's icon for it. Looking one up
// reads the file, so it is never done while the list paints: the list asks for the entries it
// shows, and they are looked up a few at a time from the event loop, each path once; the list
// repaints as they come.

#include <QFileIconProvider>
#include <QHash>
#include <QIcon>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

class QListWidget;

class EntryLooks : public QObject {
  public:
    struct Look {
        bool desktop_entry = false;
        QString name; // a desktop entry's
        QIcon icon;
    };

    // The looks of list's entries; the rows of a desktop entry get its name in their accessible
    // text once it is known.
    explicit EntryLooks(QListWidget *list);

    // The look of path once it is known; nullptr before, and it is then looked up soon.
    const Look *find(const QString &path) const;
    // The icon of a row whose program is not there.
    const QIcon &missing_icon() const { return missing_icon_; }

  private:
    void look_up_waiting();
    Look look_up(const QString &path);

    QListWidget *list_;
    QHash<QString, Look> looks_;
    mutable QStringList waiting_;
    mutable QSet<QString> asked_;
    mutable QTimer timer_;
    QFileIconProvider icon_provider_;
    QIcon missing_icon_;
};
