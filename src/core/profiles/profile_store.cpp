// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// The profiles folder: its names, and creating, renaming and deleting profiles with their
// menu and login entries.

#include "core/profiles/profile_store.h"

#include "core/files/trash.h"
#include "core/profiles/profile_files.h"
#include "os/file_rename.h"
#include "os/folder_case.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <filesystem>
#include <system_error>

namespace {

constexpr ShortcutPlace kPlaces[] = {ShortcutPlace::ApplicationsMenu, ShortcutPlace::Login};

bool is_there(const QString &path)
{
    const std::filesystem::file_type type = entry_type(path);
    return type != std::filesystem::file_type::not_found &&
           type != std::filesystem::file_type::none;
}

void note(QList<ShortcutProblem> *problems, const QList<ShortcutProblem> &more)
{
    if (problems)
        problems->append(more);
}

} // namespace

bool ProfileStore::make_folder(QString *reason) const
{
    std::error_code ec;
    const std::filesystem::path path = std::filesystem::u8path(dir_.toUtf8().toStdString());
    std::filesystem::create_directories(path, ec);
    if (!ec && std::filesystem::is_directory(path, ec))
        return true;
    if (!ec)
        ec = std::make_error_code(std::errc::not_a_directory);
    *reason = QString::fromLocal8Bit(ec.message().c_str());
    return false;
}

QString ProfileStore::path_of(const QString &name) const
{
    return profile_file_in(dir_, name);
}

QStringList ProfileStore::names() const
{
    return list_profile_names(dir_);
}

ProfileStore::NameCheck ProfileStore::check_new_name(const QString &name,
                                                     const QString &renamed) const
{
    if (!is_plain_profile_name(name))
        return NameCheck::Invalid;
    const bool ignores = ignores_case();
    if (ignores && !renamed.isEmpty() && name.compare(renamed, Qt::CaseInsensitive) == 0)
        return NameCheck::Ok;
    if (is_there(path_of(name)))
        return NameCheck::Exists;
    if (ignores) {
        for (const QString &other : names()) {
            if (other.compare(name, Qt::CaseInsensitive) == 0)
                return NameCheck::Exists;
        }
    }
    return NameCheck::Ok;
}

bool ProfileStore::ignores_case() const
{
    return folder_ignores_case(QDir(dir_).absolutePath().toStdString());
}

bool ProfileStore::create(const QString &name, QString *reason) const
{
    // Created exclusively: a file that appeared since the name was checked is never truncated.
    QFile file(path_of(name));
    if (!file.open(QIODevice::NewOnly)) {
        *reason = file.errorString();
        return false;
    }
    file.close();
    return true;
}

bool ProfileStore::rename(const QString &old_name, const QString &new_name, QString *reason,
                          QList<ShortcutProblem> *problems) const
{
    // Never over another file: a profile that appeared under the new name since it was checked
    // stays as it is. Only in letter case, where the folder takes both names for one file, the
    // file is renamed through a temporary name (no profile's: it lacks ".txt"), since a rename
    // that refuses to replace would find the file itself under the new name.
    const std::string from = path_of(old_name).toStdString();
    const std::string to = path_of(new_name).toStdString();
    const bool case_only = old_name.compare(new_name, Qt::CaseInsensitive) == 0 && ignores_case();
    RenameResult renamed;
    if (case_only) {
        const std::string temporary = QDir(dir_).filePath(".dovrant-renaming").toStdString();
        renamed = rename_no_replace(from, temporary);
        if (renamed.ok) {
            renamed = rename_no_replace(temporary, to);
            if (!renamed.ok)
                rename_no_replace(temporary, from);
        }
    } else {
        renamed = rename_no_replace(from, to);
    }
    if (!renamed.ok) {
        *reason = QString::fromStdString(renamed.message);
        return false;
    }
    move_shortcuts(old_name, new_name, problems);
    return true;
}

ProfileStore::Removal ProfileStore::remove(const QString &name,
                                           const std::function<bool()> &delete_for_good,
                                           QString *reason, QList<ShortcutProblem> *problems) const
{
    // A symbolic link goes, not its target. A directory in the profile's place is neither
    // moved nor removed (QFile::remove refuses it). A file already gone is no failure.
    const QString path = path_of(name);
    const std::filesystem::file_type type = entry_type(path);
    const bool trashable = type != std::filesystem::file_type::not_found &&
                           type != std::filesystem::file_type::directory;
    if (trashable && move_to_trash(path)) {
        remove_shortcuts(name, problems);
        return Removal::Trashed;
    }
    if (trashable && !delete_for_good())
        return Removal::Kept;
    QFile file(path);
    if (!file.remove() && entry_type(path) != std::filesystem::file_type::not_found) {
        *reason = file.errorString();
        return Removal::Failed;
    }
    remove_shortcuts(name, problems);
    return Removal::Deleted;
}

QList<ShortcutProblem> ProfileStore::add_shortcut(ShortcutPlace place, const QString &name) const
{
    ShortcutProblem problem;
    problem.place = place;
    problem.name = name;
    // The entry would run --run with the name, which takes only the names New Profile gives.
    if (!is_plain_profile_name(name)) {
        problem.kind = ShortcutProblem::NotPlain;
        return {problem};
    }
    ProfileShortcut shortcut;
    shortcut.profile_name = name.toStdString();
    // Written as the system writes paths (with backslashes on Windows): the shortcut shows
    // them in its properties as they are given.
    shortcut.executable =
        QDir::toNativeSeparators(QCoreApplication::applicationFilePath()).toStdString();
    shortcut.working_directory = QDir::toNativeSeparators(QDir::currentPath()).toStdString();
    shortcut.comment =
        QCoreApplication::translate("MultiProfileLauncher", "Start the programs of profile '%1'")
            .arg(name)
            .toStdString();
    const ShortcutResult result = ::add_shortcut(place, shortcut);
    if (result.ok)
        return {};
    problem.kind = result.taken ? ShortcutProblem::Taken : ShortcutProblem::System;
    problem.reason = QString::fromStdString(result.message);
    return {problem};
}

QList<ShortcutProblem> ProfileStore::remove_shortcut(ShortcutPlace place, const QString &name) const
{
    const ShortcutResult result = ::remove_shortcut(place, name.toStdString());
    if (result.ok)
        return {};
    ShortcutProblem problem;
    problem.place = place;
    problem.adding = false;
    problem.name = name;
    problem.kind = result.taken ? ShortcutProblem::Taken : ShortcutProblem::System;
    problem.reason = QString::fromStdString(result.message);
    return {problem};
}

void ProfileStore::move_shortcuts(const QString &old_name, const QString &new_name,
                                  QList<ShortcutProblem> *problems) const
{
    // Where the entries' names differ only in letter case they may be one file (a Start menu
    // shortcut): the old one goes first, or removing it would remove the new one.
    const bool case_only = old_name.compare(new_name, Qt::CaseInsensitive) == 0;
    for (const ShortcutPlace place : kPlaces) {
        if (!shortcut_exists(place, old_name.toStdString()))
            continue;
        if (case_only) {
            const QList<ShortcutProblem> removed = remove_shortcut(place, old_name);
            note(problems, removed);
            if (removed.isEmpty())
                note(problems, add_shortcut(place, new_name));
            continue;
        }
        const QList<ShortcutProblem> added = add_shortcut(place, new_name);
        note(problems, added);
        if (added.isEmpty())
            note(problems, remove_shortcut(place, old_name));
    }
}

void ProfileStore::remove_shortcuts(const QString &name, QList<ShortcutProblem> *problems) const
{
    for (const ShortcutPlace place : kPlaces) {
        if (shortcut_exists(place, name.toStdString()))
            note(problems, remove_shortcut(place, name));
    }
}
