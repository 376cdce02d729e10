// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// A profile on a freedesktop desktop: desktop entries in $XDG_DATA_HOME/applications (the
// applications menu) and $XDG_CONFIG_HOME/autostart (started at login), written with GLib's
// GKeyFile and saved whole, through a temporary file renamed over the entry.

#include "os/desktop_entry.h"
#include "os/desktop_shortcut.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QSaveFile>
#include <QString>

#include <glib.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

namespace {

// The folder an XDG base-directory variable names, or home's fallback when it is unset, empty
// or relative (which the base-directory rules say to ignore). Read on every call: GLib's
// g_get_user_data_dir() keeps the first value it saw for the life of the process.
std::string base_directory(const char *variable, const char *fallback)
{
    const char *value = std::getenv(variable);
    if (value != nullptr && value[0] == '/')
        return value;
    const char *home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/')
        home = g_get_home_dir();
    if (home == nullptr || home[0] != '/')
        return std::string();
    return std::string(home) + '/' + fallback;
}

std::string place_directory(ShortcutPlace place)
{
    const std::string base = place == ShortcutPlace::ApplicationsMenu
                                 ? base_directory("XDG_DATA_HOME", ".local/share")
                                 : base_directory("XDG_CONFIG_HOME", ".config");
    if (base.empty())
        return base;
    return base + (place == ShortcutPlace::ApplicationsMenu ? "/applications" : "/autostart");
}

ShortcutResult failure(const std::string &message)
{
    ShortcutResult result;
    result.message = message;
    return result;
}

ShortcutResult failure(const QString &message)
{
    return failure(message.toStdString());
}

ShortcutResult success()
{
    ShortcutResult result;
    result.ok = true;
    return result;
}

// The most bytes of a file name on the file systems of Linux, and of a systemd unit's name.
constexpr size_t kLongestFileName = 255;
// systemd's converter of login entries names the unit of the entry <id>.desktop
// "app-<id>@autostart.service", with each '-' of the id written as "\x2d": that too must be a
// file name.
constexpr size_t kUnitNameAround = sizeof("app-@autostart.service") - 1;
// A shortened name: its encoded beginning and a hash of the whole name, as hex digits (128 of
// the hash's bits), after a second '-': 34 + 160 + 1 + 32 bytes of id, whose unit's name is
// 255 bytes long.
constexpr int kNameHashDigits = 32;
constexpr size_t kShortenedNameBytes = 160;

// Whether the desktop entry <id>.desktop and the unit systemd makes of it have file names.
bool fits_file_names(const std::string &id)
{
    size_t dashes = 0;
    for (const char c : id)
        dashes += c == '-';
    return id.size() + 8 <= kLongestFileName &&
           kUnitNameAround + id.size() + 3 * dashes <= kLongestFileName;
}

bool is_plain_exec_character(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == '/' || c == '+' || c == ',' || c == ':' || c == '@' ||
           c == '=';
}

// Whether systemd's converter of login entries (systemd-xdg-autostart-generator) hands the
// argument to the program as GLib does. It writes $ and ` escaped with a backslash that the
// unit's ExecStart= then keeps, unescapes a backslash once more than GLib does, and takes "~"
// for the home folder: no form of the Exec key is read alike by both then.
bool login_start_carries(const std::string &argument)
{
    return argument.find_first_of("$`\\") == std::string::npos && argument != "~" &&
           argument.rfind("~/", 0) != 0;
}

struct KeyFileFree {
    void operator()(GKeyFile *file) const { g_key_file_free(file); }
};

} // namespace

bool desktop_entry_can_hold(const std::string &text)
{
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return false;
    }
    return true;
}

std::string desktop_entry_file_name(const std::string &profile_name)
{
    static const char hex[] = "0123456789ABCDEF";
    static const std::string prefix = "org.dovrant.SimpleDovrant.Profile-";
    static const std::string suffix = ".desktop";
    std::string encoded;
    // Where the last whole byte's encoding ends within the shortened form's room.
    size_t cut = 0;
    for (const char byte : profile_name) {
        const unsigned char c = static_cast<unsigned char>(byte);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            encoded += byte;
        } else {
            encoded += '_';
            encoded += hex[c >> 4];
            encoded += hex[c & 0xF];
        }
        if (encoded.size() <= kShortenedNameBytes)
            cut = encoded.size();
    }
    if (fits_file_names(prefix + encoded))
        return prefix + encoded + suffix;
    // Too long for a file name: the beginning of the encoded name and a hash of the whole one,
    // after a '-' that the encoding never writes, so that no whole name gives the same file.
    const QByteArray hash = QCryptographicHash::hash(QByteArray::fromStdString(profile_name),
                                                     QCryptographicHash::Sha256)
                                .toHex()
                                .toUpper()
                                .left(kNameHashDigits);
    return prefix + encoded.substr(0, cut) + '-' + hash.toStdString() + suffix;
}

std::string desktop_exec_argument(const std::string &argument)
{
    bool plain = !argument.empty();
    for (const char c : argument)
        plain = plain && is_plain_exec_character(static_cast<unsigned char>(c));
    if (plain)
        return argument;
    std::string quoted = "\"";
    for (const char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        quoted += c;
        if (c == '%')
            quoted += '%';
    }
    return quoted + '"';
}

std::vector<std::string> desktop_exec_arguments(const ProfileShortcut &shortcut)
{
    return {shortcut.executable, "--run", shortcut.profile_name};
}

std::string desktop_entry_text(ShortcutPlace place, const ProfileShortcut &shortcut)
{
    std::string exec;
    for (const std::string &argument : desktop_exec_arguments(shortcut)) {
        if (!exec.empty())
            exec += ' ';
        exec += desktop_exec_argument(argument);
    }

    // set_string adds the key file's escapes (\s \n \t \r \\) to each value.
    const std::unique_ptr<GKeyFile, KeyFileFree> file(g_key_file_new());
    const char *group = G_KEY_FILE_DESKTOP_GROUP;
    g_key_file_set_string(file.get(), group, G_KEY_FILE_DESKTOP_KEY_TYPE,
                          G_KEY_FILE_DESKTOP_TYPE_APPLICATION);
    g_key_file_set_string(file.get(), group, G_KEY_FILE_DESKTOP_KEY_VERSION, "1.4");
    g_key_file_set_string(file.get(), group, G_KEY_FILE_DESKTOP_KEY_NAME,
                          shortcut.profile_name.c_str());
    g_key_file_set_string(file.get(), group, G_KEY_FILE_DESKTOP_KEY_COMMENT,
                          shortcut.comment.c_str());
    g_key_file_set_string(file.get(), group, G_KEY_FILE_DESKTOP_KEY_ICON,
                          "org.dovrant.SimpleDovrant");
    g_key_file_set_string(file.get(), group, G_KEY_FILE_DESKTOP_KEY_EXEC, exec.c_str());
    g_key_file_set_string(file.get(), group, G_KEY_FILE_DESKTOP_KEY_PATH,
                          shortcut.working_directory.c_str());
    g_key_file_set_boolean(file.get(), group, G_KEY_FILE_DESKTOP_KEY_TERMINAL, FALSE);
    if (place == ShortcutPlace::ApplicationsMenu) {
        const gchar *const categories[] = {"Utility"};
        g_key_file_set_string_list(file.get(), group, G_KEY_FILE_DESKTOP_KEY_CATEGORIES, categories,
                                   1);
    }
    gsize length = 0;
    gchar *data = g_key_file_to_data(file.get(), &length, nullptr);
    const std::string text(data, length);
    g_free(data);
    return text;
}

std::string shortcut_path(ShortcutPlace place, const std::string &profile_name)
{
    const std::string directory = place_directory(place);
    if (directory.empty())
        return directory;
    return directory + '/' + desktop_entry_file_name(profile_name);
}

bool applications_menu_is_start_menu()
{
    return false;
}

bool shortcut_exists(ShortcutPlace place, const std::string &profile_name)
{
    const std::string path = shortcut_path(place, profile_name);
    if (path.empty())
        return false;
    // Only what the system says is there: an error (a name it refuses) is no entry.
    std::error_code ec;
    const std::filesystem::file_type type = std::filesystem::symlink_status(path, ec).type();
    return !ec && type != std::filesystem::file_type::not_found &&
           type != std::filesystem::file_type::none;
}

ShortcutResult add_shortcut(ShortcutPlace place, const ProfileShortcut &shortcut)
{
    if (!desktop_entry_can_hold(shortcut.profile_name) ||
        !desktop_entry_can_hold(shortcut.executable) ||
        !desktop_entry_can_hold(shortcut.working_directory))
        return failure(QCoreApplication::translate(
            "DesktopShortcut", "desktop entries cannot hold control characters such as tabs"));
    if (place == ShortcutPlace::Login) {
        if (!login_start_carries(shortcut.profile_name))
            return failure(QCoreApplication::translate(
                "DesktopShortcut", "at login, systemd would change a profile name that holds "
                                   "$, ` or \\ or is ~; rename the profile first"));
        if (!login_start_carries(shortcut.executable))
            return failure(QCoreApplication::translate(
                               "DesktopShortcut", "at login, systemd would change the program's "
                                                  "path '%1', which holds $, ` or \\")
                               .arg(QString::fromStdString(shortcut.executable)));
        // The converter copies the Path key into WorkingDirectory=, where % starts a specifier
        // and a backslash is doubled.
        if (shortcut.working_directory.find_first_of("%\\") != std::string::npos)
            return failure(
                QCoreApplication::translate(
                    "DesktopShortcut",
                    "at login, systemd would change the folder '%1', which holds % or \\")
                    .arg(QString::fromStdString(shortcut.working_directory)));
    }
    const std::string directory = place_directory(place);
    if (directory.empty())
        return failure(QCoreApplication::translate("DesktopShortcut", "no home folder is known"));
    std::error_code ec;
    std::filesystem::create_directories(directory, ec);
    if (!ec && !std::filesystem::is_directory(directory, ec))
        ec = std::make_error_code(std::errc::not_a_directory);
    if (ec)
        return failure(QString::fromLocal8Bit(ec.message().c_str()));

    const std::string text = desktop_entry_text(place, shortcut);
    // Written beside the entry and renamed over it: a desktop reading the folder meanwhile
    // sees the old entry or the new one, never a part. The last buffered bytes are flushed
    // before the rename, so that a disk that fills up is seen here and not after it.
    QSaveFile file(QString::fromStdString(shortcut_path(place, shortcut.profile_name)));
    const auto size = qint64(text.size());
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), size) != size ||
        !file.flush() || !file.commit())
        return failure(file.errorString());
    return success();
}

ShortcutResult remove_shortcut(ShortcutPlace place, const std::string &profile_name)
{
    const std::string path = shortcut_path(place, profile_name);
    if (path.empty())
        return success();
    // QFile::remove unlinks: a directory in the entry's place is refused, never removed.
    QFile file(QString::fromStdString(path));
    std::error_code ec;
    if (!file.remove() &&
        std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found)
        return failure(file.errorString());
    return success();
}
