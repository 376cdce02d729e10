// Starting a program on Windows: CreateProcessW on the file's absolute path.

#include "process_start.h"
#include "win_text.h"

#include <string>

namespace {

StartResult failure(DWORD code)
{
    StartResult result;
    result.error_code = static_cast<int>(code);
    result.message = system_message(code);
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

} // namespace

StartResult start_detached(const std::string &utf8_path)
{
    std::wstring path;
    if (!to_wide(utf8_path, &path))
        return failure(GetLastError());
    std::wstring application;
    if (!full_path(path, &application))
        return failure(GetLastError());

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
        return failure(GetLastError());
    // The launcher keeps nothing of the process and never waits for it.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);

    StartResult result;
    result.ok = true;
    return result;
}
