// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// Starting a desktop entry through GIO's GDesktopAppInfo, which reads the entry, expands its
// Exec line (the quoting rules and field codes of freedesktop.org's desktop entry format), finds
// its program on PATH, changes to its Path, puts a terminal in front when Terminal=true, and adds
// GIO_LAUNCHED_DESKTOP_FILE and GIO_LAUNCHED_DESKTOP_FILE_PID to the environment. What is
// left here: the child set-up and the reaping of the plain start (process_start_posix.h), and
// saying in words why an entry cannot be launched, which GDesktopAppInfo does not tell.
//
// GIO itself is loaded when the first desktop entry is started (gio_library.h), not with the
// program. GLib, whose key files and helpers are used directly, is loaded by Qt Core anyway.

#include "os/child_setup_posix.h"
#include "os/desktop_entry_start.h"
#include "os/gio_library.h"

#include <QCoreApplication>
#include <QString>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>

namespace {

template <auto Free> struct Deleter {
    template <typename T> void operator()(T *object) const { Free(object); }
};
using KeyFile = std::unique_ptr<GKeyFile, Deleter<g_key_file_unref>>;
using Error = std::unique_ptr<GError, Deleter<g_error_free>>;
using Text = std::unique_ptr<gchar, Deleter<g_free>>;
using TextList = std::unique_ptr<gchar *, Deleter<g_strfreev>>;
struct Unref {
    void operator()(GDesktopAppInfo *info) const { gio()->object_unref(info); }
};
using AppInfo = std::unique_ptr<GDesktopAppInfo, Unref>;

const char kEnding[] = ".desktop";

// A text of these reports, in the program's language, UTF-8; argument (UTF-8) in place of %1.
// The texts are marked for translation (QT_TRANSLATE_NOOP) where they are given.
std::string text(const char *english, const char *argument = nullptr)
{
    QString translated = QCoreApplication::translate("DesktopEntry", english);
    if (argument)
        translated = translated.arg(QString::fromUtf8(argument));
    return translated.toStdString();
}

StartResult not_launchable(const std::string &reason)
{
    StartResult result;
    result.error_code = ENOEXEC;
    result.message =
        QCoreApplication::translate("DesktopEntry", "not a launchable application entry: %1")
            .arg(QString::fromStdString(reason))
            .toStdString();
    return result;
}

// The errno that GLib turned into the GFileError code: g_file_error_from_errno has no inverse.
int errno_of_file_error(int code)
{
    for (int candidate = 1; code != G_FILE_ERROR_FAILED && candidate < 256; ++candidate) {
        if (g_file_error_from_errno(candidate) == code)
            return candidate;
    }
    return EIO;
}

// Why a program or a folder at path cannot be used, as an errno: it is missing (ENOENT), or
// it is not what is needed (ENOTDIR for a folder, EACCES for a program).
int errno_of_unusable(const char *path, bool folder)
{
    if (!g_file_test(path, G_FILE_TEST_EXISTS))
        return ENOENT;
    if (folder)
        return g_file_test(path, G_FILE_TEST_IS_DIR) ? EACCES : ENOTDIR;
    return EACCES;
}

// Whether GLib finds the program named by name (a path, or a name looked up on PATH), as it
// does for TryExec and Exec.
bool program_exists(const char *name)
{
    return Text(g_find_program_in_path(name)) != nullptr;
}

// Says why GDesktopAppInfo would not load the entry at path, checking what it checks in the
// order it checks it.
StartResult why_not_loaded(const char *path)
{
    KeyFile keys(g_key_file_new());
    GError *raw = nullptr;
    if (!g_key_file_load_from_file(keys.get(), path, G_KEY_FILE_NONE, &raw)) {
        const Error error(raw);
        if (error->domain == G_FILE_ERROR)
            return start_failure(errno_of_file_error(error->code));
        // GLib reads a folder as a key file that is not one.
        if (g_file_test(path, G_FILE_TEST_IS_DIR))
            return start_failure(EISDIR);
        return not_launchable(text(QT_TRANSLATE_NOOP("DesktopEntry", "not a key file")));
    }
    const char *group = G_KEY_FILE_DESKTOP_GROUP;
    if (!g_key_file_has_group(keys.get(), group))
        return not_launchable(text(QT_TRANSLATE_NOOP("DesktopEntry", "no [Desktop Entry] group")));
    if (g_strcmp0(Text(g_key_file_get_start_group(keys.get())).get(), group) != 0)
        return not_launchable(
            text(QT_TRANSLATE_NOOP("DesktopEntry", "its first group is not [Desktop Entry]")));

    const Text type(g_key_file_get_string(keys.get(), group, G_KEY_FILE_DESKTOP_KEY_TYPE, nullptr));
    if (!type)
        return not_launchable(text(QT_TRANSLATE_NOOP("DesktopEntry", "no Type key")));
    if (std::strcmp(type.get(), G_KEY_FILE_DESKTOP_TYPE_APPLICATION) != 0)
        return not_launchable(
            text(QT_TRANSLATE_NOOP("DesktopEntry", "Type is %1, not Application"), type.get()));

    const Text try_exec(
        g_key_file_get_string(keys.get(), group, G_KEY_FILE_DESKTOP_KEY_TRY_EXEC, nullptr));
    if (try_exec && try_exec.get()[0] != '\0' && !program_exists(try_exec.get()))
        return not_launchable(
            text(QT_TRANSLATE_NOOP("DesktopEntry", "its TryExec program %1 is missing"),
                 try_exec.get()));

    const Text exec(g_key_file_get_string(keys.get(), group, G_KEY_FILE_DESKTOP_KEY_EXEC, nullptr));
    if (!exec || exec.get()[0] == '\0')
        return not_launchable(text(QT_TRANSLATE_NOOP("DesktopEntry", "no Exec key")));
    gchar **words = nullptr;
    if (!g_shell_parse_argv(exec.get(), nullptr, &words, &raw)) {
        const Error error(raw);
        if (error->code == G_SHELL_ERROR_BAD_QUOTING)
            return not_launchable(
                text(QT_TRANSLATE_NOOP("DesktopEntry", "unbalanced quotes in Exec")));
        return not_launchable(text(QT_TRANSLATE_NOOP("DesktopEntry", "no program in Exec")));
    }
    const TextList argv(words);
    const char *program = argv.get()[0];
    if (!program_exists(program)) {
        const int code = std::strchr(program, '/') ? errno_of_unusable(program, false) : ENOENT;
        return start_failure(code, text(QT_TRANSLATE_NOOP("DesktopEntry", "program %1"), program));
    }
    return not_launchable(text(QT_TRANSLATE_NOOP(
        "DesktopEntry", "GLib cannot load it"))); // not seen: the checks above are GLib's
}

// The errno of a GSpawnError code: GLib names each after the errno it stands for.
int errno_of_spawn_error(int code)
{
    switch (code) {
    case G_SPAWN_ERROR_FORK:
        return EAGAIN;
    case G_SPAWN_ERROR_NOMEM:
        return ENOMEM;
    case G_SPAWN_ERROR_ACCES:
        return EACCES;
    case G_SPAWN_ERROR_PERM:
        return EPERM;
    case G_SPAWN_ERROR_TOO_BIG:
        return E2BIG;
    case G_SPAWN_ERROR_NOEXEC:
        return ENOEXEC;
    case G_SPAWN_ERROR_NAMETOOLONG:
        return ENAMETOOLONG;
    case G_SPAWN_ERROR_NOENT:
        return ENOENT;
    case G_SPAWN_ERROR_NOTDIR:
        return ENOTDIR;
    case G_SPAWN_ERROR_LOOP:
        return ELOOP;
    case G_SPAWN_ERROR_TXTBUSY:
        return ETXTBSY;
    case G_SPAWN_ERROR_MFILE:
        return EMFILE;
    case G_SPAWN_ERROR_NFILE:
        return ENFILE;
    case G_SPAWN_ERROR_INVAL:
        return EINVAL;
    case G_SPAWN_ERROR_ISDIR:
        return EISDIR;
    case G_SPAWN_ERROR_LIBBAD:
        return ELIBBAD;
    default:
        return EIO;
    }
}

// The StartResult of a launch that GDesktopAppInfo refused or that failed.
StartResult launch_failure(GDesktopAppInfo *info, const GError *error)
{
    if (error->domain == G_SPAWN_ERROR && error->code == G_SPAWN_ERROR_CHDIR) {
        const Text folder(gio()->get_string(info, G_KEY_FILE_DESKTOP_KEY_PATH));
        const std::string name = folder ? folder.get() : "";
        return start_failure(
            errno_of_unusable(name.c_str(), true),
            text(QT_TRANSLATE_NOOP("DesktopEntry", "working directory %1"), name.c_str()));
    }
    if (error->domain == G_SPAWN_ERROR)
        return start_failure(errno_of_spawn_error(error->code));
    if (gio()->get_boolean(info, G_KEY_FILE_DESKTOP_KEY_TERMINAL))
        return start_failure(
            ENOENT,
            text(QT_TRANSLATE_NOOP("DesktopEntry", "no terminal program found for Terminal=true")));
    if (!gio()->get_commandline(reinterpret_cast<GAppInfo *>(info)))
        return not_launchable(text(QT_TRANSLATE_NOOP(
            "DesktopEntry", "no Exec key"))); // a D-Bus activatable entry, and no session bus
    return not_launchable(error->message);
}

} // namespace

namespace {

// What the launch callback is told: whether to collect the program, and where its pid goes.
struct Launched {
    bool reap = false;
    int pid = 0;
};

} // namespace

bool launch_desktop_app_info(GDesktopAppInfo *info, GList *uris, GError **error, int *pid)
{
    // Standard input is inherited as by a plain start (GLib would give /dev/null); GLib closes
    // the descriptors above 2. Where this thread cannot collect its children, GLib starts the
    // program through a double fork instead, which leaves it to init (and still tells its pid).
    Launched launched;
    launched.reap = can_reap_children();
    int flags = G_SPAWN_SEARCH_PATH | G_SPAWN_CHILD_INHERITS_STDIN;
    if (launched.reap)
        flags |= G_SPAWN_DO_NOT_REAP_CHILD;
    const GSpawnChildSetupFunc set_up = [](gpointer) { reset_child_before_exec(); };
    const GDesktopAppLaunchCallback started = [](GDesktopAppInfo *, GPid child, gpointer data) {
        auto *launched = static_cast<Launched *>(data);
        launched->pid = child;
        if (launched->reap)
            reap_child_when_it_exits(child);
    };
    const bool ok = gio()->launch_uris_as_manager(info, uris, nullptr, GSpawnFlags(flags), set_up,
                                                  nullptr, started, &launched, error);
    if (pid)
        *pid = launched.pid;
    return ok;
}

bool is_desktop_entry_path(const std::string &utf8_path)
{
    const size_t length = sizeof kEnding - 1;
    return utf8_path.size() > length &&
           utf8_path.compare(utf8_path.size() - length, length, kEnding) == 0;
}

StartResult start_desktop_entry(const std::string &utf8_path)
{
    // Absolute, so that %k and GIO_LAUNCHED_DESKTOP_FILE name the entry from its Path too.
    const Gio *const gio = ::gio();
    if (!gio)
        return start_failure(
            ELIBACC,
            text(QT_TRANSLATE_NOOP("DesktopEntry", "GIO (libgio-2.0.so.0) cannot be loaded")));
    const Text path(g_canonicalize_filename(utf8_path.c_str(), nullptr));
    const AppInfo info(gio->new_from_filename(path.get()));
    if (!info)
        return why_not_loaded(path.get());
    if (gio->get_is_hidden(info.get()))
        return not_launchable(
            text(QT_TRANSLATE_NOOP("DesktopEntry", "it is hidden (Hidden=true)")));

    GError *raw = nullptr;
    int pid = 0;
    if (!launch_desktop_app_info(info.get(), nullptr, &raw, &pid)) {
        const Error error(raw);
        return launch_failure(info.get(), error.get());
    }
    StartResult result;
    result.ok = true;
    result.process_id = pid;
    return result;
}
