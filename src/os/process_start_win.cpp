// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// Starting a program on Windows: CreateProcessW on the file's absolute path, in a process group
// of its own and, for a console program, with a console of its own, as `start` does: what the
// launcher's console sees (Ctrl+C, its closing) never reaches what it started. A batch file
// (".bat", ".cmd") is run by cmd.exe, given its path so that cmd.exe never reads it as commands.
// An entry's arguments are appended as written to the command line after the quoted path (for
// a batch file, to cmd.exe's), and its folder is the process's current directory.
// A shortcut (a path ending in ".lnk") is started as Explorer starts it instead, through
// ShellExecuteExW, so that its target, arguments and working directory apply. A start with
// administrator rights goes through the shell too, with the verb "runas".

#include "os/process_start.h"
#include "os/win_text.h"

#include <objbase.h>
#include <objidl.h>
#include <shellapi.h>
#include <shlobj.h>

#include <cwchar>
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

StartResult success(DWORD process_id = 0)
{
    StartResult result;
    result.ok = true;
    result.process_id = process_id;
    return result;
}

// The command line's tail for arguments written as the user wrote them: nothing for none,
// else a space and the text.
std::wstring argument_tail(const std::wstring &arguments)
{
    return arguments.empty() ? std::wstring() : L" " + arguments;
}

// The entry's choices in the system's form: its arguments, and its folder made absolute and
// checked, so that a folder that is not there fails with an error that names it rather than
// CreateProcessW's ERROR_DIRECTORY for the program. False, with *result the failure, when
// they cannot be used.
struct WideChoices {
    std::wstring arguments;
    std::wstring folder; // empty: the launcher's working directory
};
bool wide_choices(const StartChoices &choices, WideChoices *wide, StartResult *result)
{
    if (!to_wide(choices.arguments, &wide->arguments)) {
        *result = failure(GetLastError());
        result->remedy = StartRemedy::correct_arguments;
        return false;
    }
    if (choices.folder.empty())
        return true;
    std::wstring folder;
    if (!to_wide(choices.folder, &folder) || !full_path(folder, &wide->folder)) {
        *result = failure(GetLastError());
        result->remedy = StartRemedy::change_start_folder;
        return false;
    }
    const DWORD attributes = GetFileAttributesW(wide->folder.c_str());
    DWORD error = 0;
    if (attributes == INVALID_FILE_ATTRIBUTES)
        error = GetLastError();
    else if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
        error = ERROR_DIRECTORY;
    if (error == 0)
        return true;
    *result = failure(error, wide->folder);
    // Messages without a place for the folder name it after them.
    if (system_message(error).find("%1") == std::string::npos)
        result->message += ": " + to_utf8(wide->folder);
    result->remedy = StartRemedy::change_start_folder;
    return false;
}

// Whether path ends in ending, in any case, as Explorer compares file types.
bool ends_with(const std::wstring &path, const std::wstring &ending)
{
    return path.size() > ending.size() &&
           CompareStringOrdinal(path.c_str() + path.size() - ending.size(),
                                static_cast<int>(ending.size()), ending.c_str(),
                                static_cast<int>(ending.size()), TRUE) == CSTR_EQUAL;
}

// Whether path names a shortcut.
bool is_shortcut(const std::wstring &path)
{
    return ends_with(path, L".lnk");
}

// Whether path names a batch file, which cmd.exe runs.
bool is_batch_file(const std::wstring &path)
{
    return ends_with(path, L".bat") || ends_with(path, L".cmd");
}

// The variable that hands a batch file's path to cmd.exe.
const std::wstring kBatchVariable = L"DOVRANT_BATCH_FILE";

// This process's environment with name set to value (in place of a variable of that name, in
// any case), as a block for CreateProcessW with CREATE_UNICODE_ENVIRONMENT.
std::wstring environment_with(const std::wstring &name, const std::wstring &value)
{
    std::wstring block;
    wchar_t *strings = GetEnvironmentStringsW();
    for (const wchar_t *entry = strings; entry != nullptr && *entry != L'\0';
         entry += wcslen(entry) + 1) {
        const std::wstring text(entry);
        const bool same_name =
            text.size() > name.size() && text[name.size()] == L'=' &&
            CompareStringOrdinal(text.c_str(), static_cast<int>(name.size()), name.c_str(),
                                 static_cast<int>(name.size()), TRUE) == CSTR_EQUAL;
        if (!same_name)
            block += text + L'\0';
    }
    if (strings != nullptr)
        FreeEnvironmentStringsW(strings);
    block += name + L'=' + value + L'\0';
    block += L'\0';
    return block;
}

// Starts application with command_line as an independent process: in a new process group, with
// a new console when it is a console program (a windowed one gets none either way), and no
// handle of the launcher's (bInheritHandles FALSE). environment is a UTF-16 block, or nullptr
// for the launcher's own; the working directory is folder, or the launcher's when it is empty.
// CreateProcessW never asks for raised rights: a program whose manifest requires them fails
// with ERROR_ELEVATION_REQUIRED. subject names the file in the system's message on failure.
StartResult create_process(const std::wstring &application, std::wstring command_line,
                           const wchar_t *environment, const std::wstring &subject,
                           const std::wstring &folder)
{
    STARTUPINFOW startup = {};
    startup.cb = static_cast<DWORD>(sizeof(startup));
    PROCESS_INFORMATION process = {};
    DWORD flags = CREATE_NEW_PROCESS_GROUP | CREATE_NEW_CONSOLE;
    if (environment != nullptr)
        flags |= CREATE_UNICODE_ENVIRONMENT;
    // CreateProcessW may write to the command line.
    const BOOL started =
        CreateProcessW(application.c_str(), &command_line[0], nullptr, nullptr, FALSE, flags,
                       const_cast<wchar_t *>(environment),
                       folder.empty() ? nullptr : folder.c_str(), &startup, &process);
    if (!started)
        return failure(GetLastError(), subject);
    // The launcher keeps nothing of the process and never waits for it.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return success(process.dwProcessId);
}

// Runs the batch file at the absolute path with the system's cmd.exe. cmd.exe reads its command
// line by rules of its own: "&", "^", "(" and ")" are plain only between quotes, and "%" starts
// a variable even there. So the path is not written on the line: it is the value of a variable,
// which cmd.exe expands once, between quotes, and never reads again (the batch file finds it
// there too: cmd.exe can remove a variable only after it has read the line, and not every
// cmd.exe expands the line before its first command). /d runs no AutoRun commands; /v:off keeps
// "!" in the path plain; with /c, cmd.exe drops the line's outer quotes. The arguments follow
// the quoted path inside them, as written, for cmd.exe to read as it reads any batch file's
// line. A missing file fails here, as cmd.exe would only say so in its own console.
StartResult start_batch_file(const std::wstring &path, const WideChoices &choices)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return failure(GetLastError(), path);
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return failure(ERROR_ACCESS_DENIED, path);
    std::wstring cmd(MAX_PATH, L'\0');
    const UINT length = GetSystemDirectoryW(&cmd[0], MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return failure(GetLastError(), path);
    cmd.resize(length);
    cmd += L"\\cmd.exe";
    const std::wstring &variable = kBatchVariable;
    const std::wstring command_line = L"cmd.exe /d /v:off /c \"\"%" + variable + L"%\"" +
                                      argument_tail(choices.arguments) + L"\"";
    const std::wstring environment = environment_with(variable, path);
    return create_process(cmd, command_line, environment.c_str(), path, choices.folder);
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

// Hands the file to the shell with the verb and parameters (nullptr: none), to start in
// directory (nullptr: the shell's choice, which for a shortcut is its own Start-in folder). No
// dialog is shown on failure (SEE_MASK_FLAG_NO_UI), and the call returns only once the start has
// been handed on (SEE_MASK_NOASYNC), since the thread may end or leave its COM apartment right
// after. The shell may carry the start out through COM objects, which need COM on this thread; a
// thread that has COM already keeps it as it is (the call then fails or counts once more). Returns
// the system's error code, 0 when started; missing_target tells, before COM is left, whether a
// shortcut's target is missing, and process_id the id of the process started, if the shell
// started one.
DWORD shell_start(const wchar_t *verb, const std::wstring &file, const wchar_t *parameters,
                  const wchar_t *directory, bool *missing_target = nullptr,
                  DWORD *process_id = nullptr)
{
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    SHELLEXECUTEINFOW info = {};
    info.cbSize = static_cast<DWORD>(sizeof(info));
    info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
    info.lpVerb = verb;
    info.lpFile = file.c_str();
    info.lpParameters = parameters;
    info.lpDirectory = directory;
    info.nShow = SW_SHOWNORMAL;
    const BOOL started = ShellExecuteExW(&info);
    DWORD error = started ? 0 : GetLastError();
    if (!started && missing_target != nullptr)
        *missing_target = shortcut_target_is_missing(file);
    // The launcher keeps nothing of the process (there is none when the shell handed the start
    // to a program already running).
    if (info.hProcess != nullptr) {
        if (process_id != nullptr)
            *process_id = GetProcessId(info.hProcess);
        CloseHandle(info.hProcess);
    }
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
    DWORD process_id = 0;
    DWORD error = shell_start(L"open", path, nullptr, nullptr, &missing_target, &process_id);
    if (error == 0)
        return success(process_id);
    if (missing_target)
        error = ERROR_FILE_NOT_FOUND;
    return failure(error, path);
}

} // namespace

bool keeps_its_own_start_choices(const std::string &utf8_path)
{
    std::wstring path;
    return to_wide(utf8_path, &path) && is_shortcut(path);
}

StartResult start_detached(const std::string &utf8_path, const StartChoices &choices)
{
    // No file has a name with a NUL in it; passing the path on would start the prefix instead.
    if (utf8_path.find('\0') != std::string::npos)
        return failure(ERROR_INVALID_NAME);
    std::wstring path;
    if (!to_wide(utf8_path, &path))
        return failure(GetLastError());
    std::wstring application;
    if (!full_path(path, &application))
        return failure(GetLastError());
    // A shortcut has arguments and a folder of its own.
    if (is_shortcut(application))
        return start_shortcut(application);
    WideChoices wide;
    StartResult refused;
    if (!wide_choices(choices, &wide, &refused))
        return refused;
    if (is_batch_file(application))
        return start_batch_file(application, wide);

    // With lpApplicationName given, CreateProcessW neither searches for the file nor appends
    // ".exe", and the whole path names it even with spaces. The command line, which the
    // program sees as its argv, holds the quoted path and then the arguments as written.
    return create_process(application, L"\"" + application + L"\"" + argument_tail(wide.arguments),
                          nullptr, application, wide.folder);
}

bool can_start_as_administrator()
{
    return true;
}

StartResult start_as_administrator(const std::string &utf8_path, const StartChoices &choices)
{
    if (utf8_path.find('\0') != std::string::npos)
        return failure(ERROR_INVALID_NAME);
    std::wstring path;
    if (!to_wide(utf8_path, &path))
        return failure(GetLastError());
    std::wstring application;
    if (!full_path(path, &application))
        return failure(GetLastError());
    WideChoices wide;
    StartResult refused;
    if (!is_shortcut(application) && !wide_choices(choices, &wide, &refused))
        return refused;
    // Every start runs in the launcher's working directory unless its folder is chosen; an
    // elevated one would get the system folder otherwise.
    std::wstring directory = wide.folder;
    if (directory.empty()) {
        directory.assign(32768, L'\0');
        const DWORD length =
            GetCurrentDirectoryW(static_cast<DWORD>(directory.size()), &directory[0]);
        if (length == 0 || length >= directory.size())
            return failure(GetLastError());
        directory.resize(length);
    }

    // The consent is the system's, which the user may decline.
    const DWORD error =
        shell_start(L"runas", application,
                    wide.arguments.empty() ? nullptr : wide.arguments.c_str(), directory.c_str());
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
