// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// Starting a program on Windows: CreateProcessW on the file's absolute path. A shortcut (a path
// ending in ".lnk") is started as Explorer starts it instead, through ShellExecuteExW, so that
// its target, arguments and working directory apply. A start with administrator rights goes
// through the shell too, with the verb "runas".

#include "os/process_start.h"
#include "os/win_text.h"

#include <objbase.h>
#include <objidl.h>
#include <shellapi.h>
#include <shlobj.h>

#include <string>

namespace {

// ERROR_ELEVATION_REQUIRED, which MinGW-w64's winerror.h lacks.
constexpr DWORD kElevationRequired = 740;

// The failure code, its message naming path where the system's text has a place for it.
StartResult failure(DWORD code, const std::wstring &path = std::wstring())
{
    StartResult result;
    result.error_code = static_cast<int>(code);
    result.message = system_message(code, path);
    if (code == kElevationRequired)
        result.remedy = StartRemedy::start_as_administrator;
    return result;
}

// The absolute form of path, a relative one taken against the current directory.
bool full_path(const std::wstring &path, std::wstring *full)
{
    DWORD size = MAX_PATH;
    for (;;) {
        full->assign(size, L'\0');
        const DWORD length = GetFullPathNameW(path.c_str(), size, &(*full)[0], nullptr);
        if (length == 0)
            return false;
        if (length < size) {
            full->resize(length);
            return true;
        }
        size = length; // too small: length is the size needed, terminator included
    }
}

StartResult success()
{
    StartResult result;
    result.ok = true;
    return result;
}

// Whether path names a shortcut: it ends in ".lnk", in any case, as Explorer sees it.
bool is_shortcut(const std::wstring &path)
{
    const std::wstring ending = L".lnk";
    return path.size() > ending.size() &&
           CompareStringOrdinal(path.c_str() + path.size() - ending.size(),
                                static_cast<int>(ending.size()), ending.c_str(),
                                static_cast<int>(ending.size()), TRUE) == CSTR_EQUAL;
}

// Whether the shortcut at path names a target file that does not exist. When opening such a
// shortcut fails, the shell's own error differs between systems (wine tries the shortcut
// itself as a program); this is the one to report. COM must be initialised on this thread.
bool shortcut_target_is_missing(const std::wstring &path)
{
    IShellLinkW *shortcut = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void **>(&shortcut))))
        return false;
    bool missing = false;
    IPersistFile *file = nullptr;
    wchar_t target[MAX_PATH] = {};
    if (SUCCEEDED(shortcut->QueryInterface(IID_IPersistFile, reinterpret_cast<void **>(&file))) &&
        SUCCEEDED(file->Load(path.c_str(), STGM_READ)) &&
        shortcut->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH) == S_OK && target[0] != L'\0') {
        // A raw path may hold environment variables, as %ProgramFiles%.
        std::wstring expanded(32768, L'\0');
        const DWORD length =
            ExpandEnvironmentStringsW(target, &expanded[0], static_cast<DWORD>(expanded.size()));
        if (length > 0 && length <= expanded.size()) {
            expanded.resize(length - 1);
            missing =
                GetFileAttributesW(expanded.c_str()) == INVALID_FILE_ATTRIBUTES &&
                (GetLastError() == ERROR_FILE_NOT_FOUND || GetLastError() == ERROR_PATH_NOT_FOUND);
        }
    }
    if (file != nullptr)
        file->Release();
    shortcut->Release();
    return missing;
}

// Hands the file to the shell with the verb, to start in directory (nullptr: the shell's
// choice, which for a shortcut is its own Start-in folder). No dialog is shown on failure
// (SEE_MASK_FLAG_NO_UI), and the call returns only once the start has been handed on
// (SEE_MASK_NOASYNC), since the thread may end or leave its COM apartment right after. The
// shell may carry the start out through COM objects, which need COM on this thread; a thread
// that has COM already keeps it as it is (the call then fails or counts once more). Returns the
// system's error code, 0 when started; missing_target tells, before COM is left, whether a
// shortcut's target is missing.
DWORD shell_start(const wchar_t *verb, const std::wstring &file, const wchar_t *directory,
                  bool *missing_target = nullptr)
{
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    SHELLEXECUTEINFOW info = {};
    info.cbSize = static_cast<DWORD>(sizeof(info));
    info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
    info.lpVerb = verb;
    info.lpFile = file.c_str();
    info.lpDirectory = directory;
    info.nShow = SW_SHOWNORMAL;
    const BOOL started = ShellExecuteExW(&info);
    DWORD error = started ? 0 : GetLastError();
    if (!started && missing_target != nullptr)
        *missing_target = shortcut_target_is_missing(file);
    // The launcher keeps nothing of the process (there is none when the shell handed the start
    // to a program already running).
    if (info.hProcess != nullptr)
        CloseHandle(info.hProcess);
    if (SUCCEEDED(com))
        CoUninitialize();
    if (started)
        return 0;
    // Without a last error, hInstApp holds the shell's own code; its numbers up to 8 are the
    // system's (file and path not found, access denied, out of memory).
    const auto shell_code = static_cast<DWORD>(reinterpret_cast<INT_PTR>(info.hInstApp));
    if (error == 0)
        error = shell_code > 0 && shell_code <= 8 ? shell_code : ERROR_NO_ASSOCIATION;
    return error;
}

// Starts the shortcut at the absolute path as Explorer does when it is opened: its target with
// its arguments, in its working directory.
StartResult start_shortcut(const std::wstring &path)
{
    bool missing_target = false;
    DWORD error = shell_start(L"open", path, nullptr, &missing_target);
    if (error == 0)
        return success();
    if (missing_target)
        error = ERROR_FILE_NOT_FOUND;
    return failure(error, path);
}

} // namespace

StartResult start_detached(const std::string &utf8_path)
{
    std::wstring path;
    if (!to_wide(utf8_path, &path))
        return failure(GetLastError());
    std::wstring application;
    if (!full_path(path, &application))
        return failure(GetLastError());
    if (is_shortcut(application))
        return start_shortcut(application);

    // With lpApplicationName given, CreateProcessW neither searches for the file nor appends
    // ".exe", and the whole path names it even with spaces. The command line, which the
    // program sees as its argv, holds the quoted path alone; CreateProcessW may write to it.
    std::wstring command_line = L"\"" + application + L"\"";
    STARTUPINFOW startup = {};
    startup.cb = static_cast<DWORD>(sizeof(startup));
    PROCESS_INFORMATION process = {};
    // No handle of the launcher's is inherited (FALSE); the environment and the working
    // directory are the launcher's (nullptr). CreateProcessW never asks for raised rights: a
    // program whose manifest requires them fails with ERROR_ELEVATION_REQUIRED.
    const BOOL started = CreateProcessW(application.c_str(), &command_line[0], nullptr, nullptr,
                                        FALSE, 0, nullptr, nullptr, &startup, &process);
    if (!started)
        return failure(GetLastError(), application);
    // The launcher keeps nothing of the process and never waits for it.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return success();
}

bool can_start_as_administrator()
{
    return true;
}

StartResult start_as_administrator(const std::string &utf8_path)
{
    std::wstring path;
    if (!to_wide(utf8_path, &path))
        return failure(GetLastError());
    std::wstring application;
    if (!full_path(path, &application))
        return failure(GetLastError());
    // Every start runs in the launcher's working directory; an elevated one would get the
    // system folder otherwise.
    std::wstring directory(32768, L'\0');
    const DWORD length = GetCurrentDirectoryW(static_cast<DWORD>(directory.size()), &directory[0]);
    if (length == 0 || length >= directory.size())
        return failure(GetLastError());
    directory.resize(length);

    // The consent is the system's, which the user may decline.
    const DWORD error = shell_start(L"runas", application, directory.c_str());
    if (error == 0)
        return success();
    StartResult result = failure(error, application);
    result.cancelled = error == ERROR_CANCELLED;
    return result;
}

void leave_started_programs_to_the_system()
{
    // A started program's handles are closed at its start: nothing is left to collect.
}
