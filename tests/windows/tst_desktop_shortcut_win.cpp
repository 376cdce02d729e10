// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// The Windows shortcuts of profiles (desktop_shortcut_win.cpp) and the rename that never
// replaces (file_rename_win.cpp), on the real system calls, natively or under wine. Each
// hostile profile name's shortcut is made in the Start Menu's Programs and Startup folders,
// read back with IShellLinkW (target, arguments, working directory, icon, description), and its
// arguments split by CommandLineToArgvW into exactly --run and the name (no --delay: each run
// takes the profile's own). A shortcut of an earlier version, which also passes --delay, is
// taken for the profile's and made anew.
// Plain C++ and Win32: this is built where Qt is not. Prints one line per case and exits with
// the number of failed checks.

#include "os/desktop_shortcut.h"
#include "os/desktop_shortcut_win.h"
#include "os/file_rename.h"
#include "os/win_text.h"
#include "windows_check.h"

#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace windows_check;

namespace {

std::string utf8(const std::wstring &wide)
{
    return to_utf8(wide);
}

// The UTF-16 form that the Win32 calls and the expected values need. Whatever to_wide reports is
// not looked at here, so a failed conversion would only show through the comparisons made with the
// result.
std::wstring wide(const std::string &text)
{
    std::wstring result;
    to_wide(text, &result);
    return result;
}

// How CommandLineToArgvW splits arguments, given after a program name as a shortcut's are.
std::vector<std::wstring> split_arguments(const std::wstring &arguments)
{
    int count = 0;
    const std::wstring line = L"program " + arguments;
    wchar_t **argv = CommandLineToArgvW(line.c_str(), &count);
    std::vector<std::wstring> result;
    // Starts at 1 to drop the program name. When the split fails, argv is null and the result
    // stays empty, which matches no expected list.
    for (int i = 1; argv != nullptr && i < count; ++i)
        result.emplace_back(argv[i]);
    // The pointers and the strings they point to lie in one block, so a single call frees them
    // all, after the strings have been copied.
    LocalFree(argv);
    return result;
}

// The brackets keep empty arguments and outer spaces visible in a failure message: "--run"
// followed by an empty name reads [--run][].
std::string joined(const std::vector<std::wstring> &arguments)
{
    std::string text;
    for (const std::wstring &argument : arguments)
        text += "[" + utf8(argument) + "]";
    return text;
}

// What read_shortcut found. loaded is true only when the file was opened and both its target and
// its arguments could be read; the other fields have no flag, and a failed read shows in their
// value. icon holds the path, a comma and the index.
struct Shortcut {
    bool loaded = false;
    std::wstring target;
    std::wstring arguments;
    std::wstring working_directory;
    std::wstring icon;
    std::wstring description;
};

// The shortcut file at path as the shell reads it.
Shortcut read_shortcut(const std::wstring &path)
{
    Shortcut shortcut;
    IShellLinkW *link = nullptr;
    IPersistFile *file = nullptr;
    // Needs COM started on this thread, which main does before any case runs. On failure nothing
    // has been acquired, so the early return has nothing to release.
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void **>(&link))))
        return shortcut;
    // file is set by QueryInterface even when Load then fails, so its release below depends on the
    // pointer and not on the outcome of this condition.
    if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void **>(&file))) &&
        SUCCEEDED(file->Load(path.c_str(), STGM_READ))) {
        // The vector starts zeroed, so a GetPath that writes nothing leaves an empty string rather
        // than garbage.
        std::vector<wchar_t> buffer(32768);
        const int size = static_cast<int>(buffer.size());
        int icon_index = -1;
        // SLGP_RAWPATH asks for the path as it is stored in the link, with any environment
        // variables left unexpanded.
        shortcut.loaded = SUCCEEDED(link->GetPath(buffer.data(), size, nullptr, SLGP_RAWPATH));
        shortcut.target = buffer.data();
        // The buffer is shared by all the getters. It is emptied before each one, so that a failed
        // call reads as an empty value and not as the previous field's.
        buffer[0] = L'\0';
        shortcut.loaded = shortcut.loaded && SUCCEEDED(link->GetArguments(buffer.data(), size));
        shortcut.arguments = buffer.data();
        buffer[0] = L'\0';
        link->GetWorkingDirectory(buffer.data(), size);
        shortcut.working_directory = buffer.data();
        buffer[0] = L'\0';
        link->GetIconLocation(buffer.data(), size, &icon_index);
        // icon_index started at -1, so a call that failed to set it cannot pass for index 0. A
        // link to C:\a.exe with its first icon gives "C:\a.exe,0".
        shortcut.icon = buffer.data() + (L"," + std::to_wstring(icon_index));
        buffer[0] = L'\0';
        link->GetDescription(buffer.data(), size);
        shortcut.description = buffer.data();
    }
    if (file != nullptr)
        file->Release();
    link->Release();
    return shortcut;
}

// Writes a shortcut at path to target with arguments, as another program (or an earlier
// version of this one) writes it; whether it could.
bool make_link(const std::wstring &path, const std::wstring &target, const std::wstring &arguments)
{
    IShellLinkW *link = nullptr;
    IPersistFile *file = nullptr;
    const bool made =
        SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                   reinterpret_cast<void **>(&link))) &&
        SUCCEEDED(link->SetPath(target.c_str())) &&
        SUCCEEDED(link->SetArguments(arguments.c_str())) &&
        SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void **>(&file))) &&
        SUCCEEDED(file->Save(path.c_str(), TRUE));
    if (file != nullptr)
        file->Release();
    if (link != nullptr)
        link->Release();
    return made;
}

// Empty when the system has no such folder; check_shortcut tests for that. The buffer is freed on
// both outcomes, as SHGetKnownFolderPath asks of its caller.
std::wstring known_folder(const KNOWNFOLDERID &id)
{
    wchar_t *folder = nullptr;
    std::wstring path;
    if (SUCCEEDED(SHGetKnownFolderPath(id, 0, nullptr, &folder)))
        path = folder;
    CoTaskMemFree(folder);
    return path;
}

// A round trip: the name goes through windows_argument and the split must return exactly one
// argument equal to it. An empty name must come back as one empty argument, not as none.
void check_quoting(const std::string &name)
{
    begin_case("quoted for CommandLineToArgvW: " + name);
    const std::wstring argument = wide(name);
    const std::vector<std::wstring> split = split_arguments(windows_argument(argument));
    check(split == std::vector<std::wstring>{argument},
          "\"" + utf8(windows_argument(argument)) + "\" splits into " + joined(split));
    end_case();
}

// The shortcut of profile name, made for executable in work, holds shown_executable and
// shown_work (the same paths, as Windows writes them).
void check_shortcut(const std::string &name, const std::wstring &executable,
                    const std::wstring &work, const std::wstring &shown_executable,
                    const std::wstring &shown_work)
{
    for (const ShortcutPlace place : {ShortcutPlace::ApplicationsMenu, ShortcutPlace::Login}) {
        const bool menu = place == ShortcutPlace::ApplicationsMenu;
        begin_case(std::string(menu ? "Start Menu" : "Startup") + " shortcut: " + name);
        ProfileShortcut shortcut;
        shortcut.profile_name = name;
        shortcut.executable = utf8(executable);
        shortcut.working_directory = utf8(work);
        shortcut.comment = u8"Die Programme des Profils \u201E" + name + u8"\u201C starten";
        const std::wstring folder = known_folder(menu ? FOLDERID_Programs : FOLDERID_Startup);
        const std::wstring path = folder + L"\\" + wide(name) + L".lnk";
        check(!folder.empty(), "the system has no folder for it");
        check_equal(shortcut_path(place, name), utf8(path), "its path");

        const ShortcutResult added = add_shortcut(place, shortcut);
        check(added.ok, "not added: " + added.message);
        check(shortcut_exists(place, name), "not there after it was added");
        const Shortcut read = read_shortcut(path);
        check(read.loaded, "the shell cannot read it");
        check_equal(utf8(read.target), utf8(shown_executable), "its target");
        check_equal(utf8(read.working_directory), utf8(shown_work), "its working directory");
        check_equal(utf8(read.icon), utf8(shown_executable) + ",0", "its icon");
        check_equal(utf8(read.description), shortcut.comment, "its description");
        const std::vector<std::wstring> split = split_arguments(read.arguments);
        check(split == std::vector<std::wstring>{L"--run", wide(name)},
              "its arguments \"" + utf8(read.arguments) + "\" split into " + joined(split));

        // Made again over itself, then removed; removing what is not there is no failure.
        check(add_shortcut(place, shortcut).ok, "not made again over itself");
        check(fs::directory_entry(fs::path(path + L".new")).exists() == false,
              "a temporary file was left beside it");
        const ShortcutResult removed = remove_shortcut(place, name);
        check(removed.ok, "not removed: " + removed.message);
        check(!shortcut_exists(place, name), "still there after it was removed");
        check(remove_shortcut(place, name).ok, "removing it again failed");
        end_case();
    }
}

// Flushing before the stream is tested brings out errors that buffered output would otherwise hide
// until the destructor. A file that could not be opened also gives false.
bool write_file(const fs::path &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    return bool(out.flush());
}

// A file that cannot be opened reads as empty, which differs from every text the callers expect.
std::string read_file(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The refused renames come first because they must leave old.txt in place: the last rename, which
// has to succeed, uses the same file.
void check_rename(const fs::path &work)
{
    begin_case("rename never replaces a file");
    const fs::path from = work / L"old.txt";
    const fs::path taken = work / L"taken.txt";
    check(write_file(from, "old") && write_file(taken, "taken"), "cannot write the files");
    RenameResult result = rename_no_replace(utf8(from.wstring()), utf8(taken.wstring()));
    check(!result.ok, "renamed over a file");
    // The exact code matters: a rename that failed for another reason, such as a missing source,
    // would also leave both files as they were.
    check(result.error_code == ERROR_ALREADY_EXISTS,
          "error " + std::to_string(result.error_code) + " (" + result.message + ")");
    check_equal(read_file(from), "old", "the file to rename");
    check_equal(read_file(taken), "taken", "the file in the way");
    fs::create_directories(work / L"folder");
    check(!rename_no_replace(utf8(from.wstring()), utf8((work / L"folder").wstring())).ok,
          "renamed over a folder");

    // The second character lies beyond U+FFFF and takes two UTF-16 units, so the conversion of
    // surrogate pairs is tested along with the rename.
    const fs::path renamed = work / fs::u8path(u8"n\u00E9w \U0001F3AE.txt");
    result = rename_no_replace(utf8(from.wstring()), utf8(renamed.wstring()));
    check(result.ok, "not renamed: " + result.message);
    check(!fs::exists(from), "the old name is still there");
    check_equal(read_file(renamed), "old", "the renamed file");
    end_case();
}

} // namespace

int main()
{
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {
        std::printf("FAIL COM cannot be started\n");
        return 1;
    }
    std::wstring self(32768, L'\0');
    self.resize(GetModuleFileNameW(nullptr, &self[0], static_cast<DWORD>(self.size())));
    std::error_code ec;
    const fs::path work =
        fs::temp_directory_path() / (L"dovrant-shortcut-" + std::to_wstring(GetCurrentProcessId()));
    fs::remove_all(work, ec);
    fs::create_directories(work / L"with space");

    // Every hostile name, also those no Windows file name can hold, is quoted so that it splits
    // back whole.
    const std::vector<std::string> quoted = {"Work and play",
                                             "say \"hi\"",
                                             "back\\slash",
                                             "end\\\" here\\",
                                             "trailing\\",
                                             "\\\\\"\"",
                                             "",
                                             " ",
                                             "a\tb",
                                             "$HOME ${PATH}",
                                             "`id`",
                                             "100% %f",
                                             "-x",
                                             u8"Gr\u00FC\u00DFe \U0001F3AE"};
    for (const std::string &name : quoted)
        check_quoting(name);

    // A profile's name is its file's, so only names Windows files can have.
    const std::vector<std::string> names = {"Work and play",
                                            "it's",
                                            "$HOME ${PATH} $(id)",
                                            "`id`",
                                            "100% %f %u %% %",
                                            "a;b;",
                                            "a=b",
                                            "#not a comment",
                                            "[Desktop Entry]",
                                            "]",
                                            "~ & ( ) ^ !",
                                            "-x",
                                            "--delay",
                                            u8"Gr\u00FC\u00DFe \u65E5\u672C\u8A9E",
                                            u8"\U0001F3AE Games \U0001D11E",
                                            std::string(200, 'L')};
    const std::wstring with_space = (work / L"with space").wstring();
    for (const std::string &name : names)
        check_shortcut(name, self, with_space, self, with_space);
    // Paths as Qt writes them, with forward slashes: the shortcut shows them with backslashes,
    // as the Start-in folder and icon path Explorer writes.
    auto forward = [](std::wstring path) {
        std::replace(path.begin(), path.end(), L'\\', L'/');
        return path;
    };
    check(forward(self).find(L'\\') == std::wstring::npos && forward(self) != self,
          "the program's path has no backslash to turn");
    check_shortcut("Forward slashes", forward(self), forward(with_space), self, with_space);

    begin_case("a name no Windows file can have is reported, not made");
    const ProfileShortcut refused = {"a\"b", utf8(self), utf8(work.wstring()), "Start"};
    const ShortcutResult result = add_shortcut(ShortcutPlace::ApplicationsMenu, refused);
    check(!result.ok && !result.message.empty(), "added");
    check(!shortcut_exists(ShortcutPlace::ApplicationsMenu, "a\"b"), "it is there");
    end_case();

    begin_case("another program's shortcut of the profile's name is left as it is");
    const std::wstring other = known_folder(FOLDERID_Programs) + L"\\Other Program.lnk";
    check(make_link(other, self, L"--other"), "cannot make the other program's shortcut");
    check(!shortcut_exists(ShortcutPlace::ApplicationsMenu, "Other Program"),
          "taken for the profile's");
    const ProfileShortcut clash = {"Other Program", utf8(self), utf8(work.wstring()), "Start"};
    const ShortcutResult replaced = add_shortcut(ShortcutPlace::ApplicationsMenu, clash);
    check(!replaced.ok, "replaced by the profile's");
    check_equal(replaced.message, "a shortcut of another program has that name", "the reason");
    check(replaced.taken, "not told as another program's");
    check(remove_shortcut(ShortcutPlace::ApplicationsMenu, "Other Program").ok,
          "removing the profile's, which is not there, failed");
    check_equal(utf8(read_shortcut(other).arguments), "--other", "its arguments");
    DeleteFileW(other.c_str());
    end_case();

    // As a rename rewrites the entries of the profile: the old one is its own, and the new one
    // passes no delay.
    for (const ShortcutPlace place : {ShortcutPlace::ApplicationsMenu, ShortcutPlace::Login}) {
        const bool menu = place == ShortcutPlace::ApplicationsMenu;
        begin_case(std::string(menu ? "Start Menu" : "Startup") +
                   " shortcut of an earlier version, with --delay");
        const std::wstring path =
            known_folder(menu ? FOLDERID_Programs : FOLDERID_Startup) + L"\\Old Work.lnk";
        check(make_link(path, self, L"--run \"Old Work\" --delay 3"),
              "cannot make the earlier version's shortcut");
        check(shortcut_exists(place, "Old Work"), "not taken for the profile's");
        const ProfileShortcut again = {"Old Work", utf8(self), utf8(with_space), "Start"};
        const ShortcutResult made = add_shortcut(place, again);
        check(made.ok, "not made anew: " + made.message);
        const std::vector<std::wstring> split = split_arguments(read_shortcut(path).arguments);
        check(split == std::vector<std::wstring>{L"--run", L"Old Work"},
              "its arguments split into " + joined(split));
        check(remove_shortcut(place, "Old Work").ok, "not removed");
        check(!fs::exists(fs::path(path)), "still there after it was removed");
        end_case();
    }

    check_rename(work);

    fs::remove_all(work, ec);
    CoUninitialize();
    std::printf("%d failed check(s)\n", failed_checks);
    return failed_checks == 0 ? 0 : 1;
}
