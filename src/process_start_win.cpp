// Starting a program on Windows: CreateProcessW on the file's absolute path.

#include "process_start.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <string>

namespace {

// The UTF-16 form of text. False, with the reason in GetLastError(), for text that is not
// valid UTF-8: a replacement character would make it name some other file.
bool to_wide(const std::string &text, std::wstring *wide)
{
    wide->clear();
    if (text.empty())
        return true;
    const int size = static_cast<int>(text.size());
    const int length =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
    if (length <= 0)
        return false;
    wide->resize(static_cast<size_t>(length));
    return MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, &(*wide)[0],
                               length) == length;
}

std::string to_utf8(const std::wstring &wide)
{
    if (wide.empty())
        return std::string();
    const int size = static_cast<int>(wide.size());
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    if (length <= 0)
        return std::string();
    std::string text(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, &text[0], length, nullptr, nullptr);
    return text;
}

// The system's description of code, without the line end FormatMessageW puts after it.
std::string system_message(DWORD code)
{
    wchar_t *buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t *>(&buffer), 0, nullptr);
    std::wstring message;
    if (length > 0 && buffer != nullptr)
        message.assign(buffer, length);
    LocalFree(buffer);
    while (!message.empty() && (message.back() == L'\r' || message.back() == L'\n'))
        message.pop_back();
    // Not every code has a text on every system; the number is still shown beside this.
    if (message.empty())
        return "Unknown error";
    return to_utf8(message);
}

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
