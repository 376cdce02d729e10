// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#include "core/profiles/profile_folder_watch.h"

#include <QFileInfo>

// The folder is watched, not only the file: a program that saves by writing a new file and
// renaming it over the old one (as this one does) replaces the file a watch would be on. The
// current file is watched as well, for programs that write it in place, which changes nothing
// in the folder itself.
ProfileFolderWatch::ProfileFolderWatch(const QString &dir, QObject *parent)
    : QObject(parent), dir_(dir)
{
    quiet_timer_.setSingleShot(true);
    quiet_timer_.setInterval(kQuietMs);
    connect(&quiet_timer_, &QTimer::timeout, this, &ProfileFolderWatch::quiet);
    const auto restart = [this]() { quiet_timer_.start(); };
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, restart);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, restart);
    watcher_.addPath(dir_);
}

void ProfileFolderWatch::watch_file(const QString &path)
{
    path_ = path;
    watch_again();
}

void ProfileFolderWatch::postpone()
{
    postponed_ = true;
}

void ProfileFolderWatch::emit_postponed()
{
    if (!postponed_)
        return;
    postponed_ = false;
    emit changed();
}

void ProfileFolderWatch::quiet()
{
    watch_again();
    emit changed();
}

// Watches the folder and the remembered file anew: the system ends a watch when what it
// watches is deleted, and the file at the path may be another one now (renamed over the old).
void ProfileFolderWatch::watch_again()
{
    const QStringList files = watcher_.files();
    if (!files.isEmpty())
        watcher_.removePaths(files);
    if (!path_.isEmpty() && QFileInfo(path_).isFile())
        watcher_.addPath(path_);
    if (watcher_.directories().isEmpty() && QFileInfo(dir_).isDir())
        watcher_.addPath(dir_);
}
