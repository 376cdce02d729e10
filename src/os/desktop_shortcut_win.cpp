// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// A profile on the Windows desktop: shell shortcuts (.lnk, named after the profile) in the
// user's Start Menu Programs folder and Startup folder, made with IShellLinkW and saved with
// IPersistFile.

#include "os/desktop_shortcut_win.h"
#include "os/desktop_shortcut.h"
#include "os/win_text.h"

#include <knownfolders.h>
#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

namespace {

// The failure code, its message naming path where the system's text has a place for it.
ShortcutResult failure(DWORD code, const std::wstring &path = std::wstring())
{
    ShortcutResult result;
    result.message = system_message(code, path);
    return result;
}

ShortcutResult failure(HRESULT code)
{
    return failure(static_cast<DWORD>(code));
}

ShortcutResult success()
{
    ShortcutResult result;
    result.ok = true;
    return result;
}

// The folder of place, created when missing; empty when the system has none.
std::wstring place_folder(ShortcutPlace place)
{
    const KNOWNFOLDERID &id =
        place == ShortcutPlace::ApplicationsMenu ? FOLDERID_Programs : FOLDERID_Startup;
    wchar_t *folder = nullptr;
    std::wstring path;
    if (SUCCEEDED(SHGetKnownFolderPath(id, KF_FLAG_CREATE, nullptr, &folder)))
        path = folder;
    CoTaskMemFree(folder);
    return path;
}

bool wide_shortcut_path(ShortcutPlace place, const std::string &profile_name, std::wstring *path)
{
    std::wstring name;
    const std::wstring folder = place_folder(place);
    if (folder.empty() || !to_wide(profile_name, &name))
        return false;
    *path = folder + L'\\' + name + L".lnk";
    return true;
}

// COM for the calling thread while it lives; a thread that has it already keeps it as it is.
class ComScope {
  public:
    ComScope() : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
    ~ComScope()
    {
        if (SUCCEEDED(result_))
            CoUninitialize();
    }
    ComScope(const ComScope &) = delete;
    ComScope &operator=(const ComScope &) = delete;

  private:
    HRESULT result_;
};

template <typename T> class ComPointer {
  public:
    ComPointer() = default;
    ~ComPointer()
    {
        if (pointer_ != nullptr)
            pointer_->Release();
    }
    ComPointer(const ComPointer &) = delete;
    ComPointer &operator=(const ComPointer &) = delete;
    T *operator->() const { return pointer_; }
    void **out() { return reinterpret_cast<void **>(&pointer_); }

  private:
    T *pointer_ = nullptr;
};

// Whether the file at path is a shortcut of a profile (its arguments begin with --run), not
// one of another program that happens to have the profile's name.
bool is_profile_shortcut(const std::wstring &path)
{
    const ComScope com;
    ComPointer<IShellLinkW> link;
    ComPointer<IPersistFile> file;
    wchar_t arguments[16] = {};
    return SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                                      IID_IShellLinkW, link.out())) &&
           SUCCEEDED(link->QueryInterface(IID_IPersistFile, file.out())) &&
           SUCCEEDED(file->Load(path.c_str(), STGM_READ)) &&
           SUCCEEDED(link->GetArguments(arguments, 16)) &&
           std::wstring(arguments).rfind(L"--run ", 0) == 0;
}

// path as Windows writes it, which a shortcut's properties show as given: with backslashes.
std::wstring with_backslashes(std::wstring path)
{
    for (wchar_t &c : path) {
        if (c == L'/')
            c = L'\\';
    }
    return path;
}

bool is_there(const std::wstring &path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

} // namespace

std::wstring windows_argument(const std::wstring &argument)
{
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos)
        return argument;
    std::wstring quoted = L"\"";
    size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes are taken literally except before a quote, where each pair is one.
        quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(2 * backslashes, L'\\');
    return quoted + L'"';
}

std::string shortcut_path(ShortcutPlace place, const std::string &profile_name)
{
    std::wstring path;
    if (!wide_shortcut_path(place, profile_name, &path))
        return std::string();
    return to_utf8(path);
}

bool applications_menu_is_start_menu()
{
    return true;
}

bool shortcut_exists(ShortcutPlace place, const std::string &profile_name)
{
    std::wstring path;
    return wide_shortcut_path(place, profile_name, &path) && is_there(path) &&
           is_profile_shortcut(path);
}

ShortcutResult add_shortcut(ShortcutPlace place, const ProfileShortcut &shortcut)
{
    std::wstring path;
    std::wstring executable;
    std::wstring name;
    std::wstring working_directory;
    if (!to_wide(shortcut.executable, &executable) || !to_wide(shortcut.profile_name, &name) ||
        !to_wide(shortcut.working_directory, &working_directory))
        return failure(GetLastError());
    executable = with_backslashes(executable);
    working_directory = with_backslashes(working_directory);
    if (!wide_shortcut_path(place, shortcut.profile_name, &path))
        return failure(static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
    // The Start Menu holds other programs' shortcuts too: one of them is never replaced.
    if (is_there(path) && !is_profile_shortcut(path)) {
        ShortcutResult taken;
        taken.message = "a shortcut of another program has that name";
        taken.taken = true;
        return taken;
    }
    const std::wstring arguments = L"--run " + windows_argument(name);
    std::wstring description;
    if (!to_wide(shortcut.comment, &description))
        return failure(GetLastError());

    const ComScope com;
    ComPointer<IShellLinkW> link;
    HRESULT result = CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                                      IID_IShellLinkW, link.out());
    if (FAILED(result))
        return failure(result);
    const HRESULT steps[] = {
        link->SetPath(executable.c_str()),
        link->SetArguments(arguments.c_str()),
        link->SetWorkingDirectory(working_directory.c_str()),
        link->SetIconLocation(executable.c_str(), 0),
        link->SetDescription(description.c_str()),
    };
    for (const HRESULT step : steps) {
        if (FAILED(step))
            return failure(step);
    }
    ComPointer<IPersistFile> file;
    result = link->QueryInterface(IID_IPersistFile, file.out());
    if (FAILED(result))
        return failure(result);
    // Saved beside the shortcut and moved over it, so that the old shortcut stays whole should
    // the save fail.
    const std::wstring saved = path + L".new";
    result = file->Save(saved.c_str(), TRUE);
    if (FAILED(result)) {
        DeleteFileW(saved.c_str());
        return failure(result);
    }
    if (!MoveFileExW(saved.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        const DWORD code = GetLastError();
        DeleteFileW(saved.c_str());
        return failure(code, path);
    }
    return success();
}

ShortcutResult remove_shortcut(ShortcutPlace place, const std::string &profile_name)
{
    std::wstring path;
    // Another program's shortcut of that name is no entry of the profile: it stays.
    if (!wide_shortcut_path(place, profile_name, &path) || !is_there(path) ||
        !is_profile_shortcut(path))
        return success();
    if (!DeleteFileW(path.c_str())) {
        const DWORD code = GetLastError();
        if (code != ERROR_FILE_NOT_FOUND && code != ERROR_PATH_NOT_FOUND)
            return failure(code, path);
    }
    return success();
}
