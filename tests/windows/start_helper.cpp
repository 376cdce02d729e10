// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// The program the Windows process-start test starts. It writes what it saw, as key=value lines
// in UTF-8, to "<its own path>.record" (first to a temporary name, then renamed, so that the
// test never reads half a record), and exits:
//   argc              the number of arguments its C runtime found on its command line
//   arg1, arg2, ...   the arguments after its name, as CommandLineToArgvW splits the line
//   command_line      its whole command line, as GetCommandLineW gives it
//   pid               its process id
//   module            the path it was started from
//   cwd               its working directory
//   time              when it began, in seconds since 1970 (UTC), to the microsecond
//   created           when the system made its process, in the same form: the moment of the
//                     start, without the time a new process takes to come up
//   probe             the value of DOVRANT_TEST_PROBE in its environment
//   inherited_handle  "yes" when the handle number in DOVRANT_TEST_HANDLE is, in this process,
//                     open on the file named by DOVRANT_TEST_HANDLE_FILE; "no" otherwise
//   console_shared    "yes" when the process whose id is in DOVRANT_TEST_STARTER is attached
//                     to this process's console, "no" otherwise (or when it has none)
//   batch_variable    the value of DOVRANT_BATCH_FILE in its environment, or "(unset)"
//   released          "yes" when the event named by DOVRANT_TEST_RELEASE was set within 20 s,
//                     "timeout" when not: the starter waited for this process to end
// Before it waits for that event it sets the one named by DOVRANT_TEST_STARTED, if any, so that
// the starter knows it is running.

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <shellapi.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>

namespace {

std::string to_utf8(const std::wstring &wide)
{
    if (wide.empty())
        return std::string();
    const int size = static_cast<int>(wide.size());
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<size_t>(length > 0 ? length : 0), '\0');
    if (length > 0)
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, &text[0], length, nullptr, nullptr);
    return text;
}

// The variable's value, or "(unset)".
std::wstring environment(const wchar_t *name)
{
    const DWORD size = GetEnvironmentVariableW(name, nullptr, 0);
    if (size == 0)
        return L"(unset)";
    std::wstring value(size, L'\0');
    const DWORD length = GetEnvironmentVariableW(name, &value[0], size);
    value.resize(length < size ? length : 0);
    return value;
}

std::wstring module_path()
{
    std::wstring path(32768, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, &path[0], static_cast<DWORD>(path.size()));
    path.resize(length);
    return path;
}

std::wstring current_directory()
{
    const DWORD size = GetCurrentDirectoryW(0, nullptr);
    std::wstring path(size, L'\0');
    const DWORD length = GetCurrentDirectoryW(size, &path[0]);
    path.resize(length < size ? length : 0);
    return path;
}

// A moment in seconds since 1970, to the microsecond.
std::string unix_time(const FILETIME &time)
{
    const std::uint64_t ticks =
        (std::uint64_t(time.dwHighDateTime) << 32 | time.dwLowDateTime) - 116444736000000000ULL;
    char text[32];
    std::snprintf(text, sizeof text, "%llu.%06llu",
                  static_cast<unsigned long long>(ticks / 10000000),
                  static_cast<unsigned long long>(ticks % 10000000 / 10));
    return text;
}

// Now, on the system's clock (which wine takes from the host's).
std::string now()
{
    FILETIME time;
    GetSystemTimePreciseAsFileTime(&time);
    return unix_time(time);
}

std::string creation_time()
{
    FILETIME created;
    FILETIME exited;
    FILETIME kernel;
    FILETIME user;
    if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user))
        return "unknown";
    return unix_time(created);
}

bool same_file(HANDLE a, HANDLE b)
{
    BY_HANDLE_FILE_INFORMATION first;
    BY_HANDLE_FILE_INFORMATION second;
    return GetFileInformationByHandle(a, &first) && GetFileInformationByHandle(b, &second) &&
           first.dwVolumeSerialNumber == second.dwVolumeSerialNumber &&
           first.nFileIndexHigh == second.nFileIndexHigh &&
           first.nFileIndexLow == second.nFileIndexLow;
}

// Whether the handle number the starter put in the environment is open here on the same file.
// A handle that was not inherited is either invalid here or some other object of this process.
const char *inherited_handle()
{
    const std::wstring number = environment(L"DOVRANT_TEST_HANDLE");
    const std::wstring file = environment(L"DOVRANT_TEST_HANDLE_FILE");
    if (number == L"(unset)" || file == L"(unset)")
        return "unknown";
    const HANDLE candidate = reinterpret_cast<HANDLE>(
        static_cast<std::uintptr_t>(std::wcstoull(number.c_str(), nullptr, 10)));
    const HANDLE own = CreateFileW(file.c_str(), FILE_READ_ATTRIBUTES,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   OPEN_EXISTING, 0, nullptr);
    if (own == INVALID_HANDLE_VALUE)
        return "unknown";
    const bool same = same_file(candidate, own);
    CloseHandle(own);
    return same ? "yes" : "no";
}

// Whether the starter shares this process's console.
const char *console_shared()
{
    const DWORD starter =
        static_cast<DWORD>(std::wcstoul(environment(L"DOVRANT_TEST_STARTER").c_str(), nullptr, 10));
    DWORD ids[256];
    const DWORD count = GetConsoleProcessList(ids, 256);
    for (DWORD i = 0; i < count && i < 256; ++i) {
        if (ids[i] == starter)
            return "yes";
    }
    return "no";
}

void tell_started()
{
    const std::wstring name = environment(L"DOVRANT_TEST_STARTED");
    if (name == L"(unset)")
        return;
    const HANDLE event = OpenEventW(EVENT_MODIFY_STATE, FALSE, name.c_str());
    if (event == nullptr)
        return;
    SetEvent(event);
    CloseHandle(event);
}

const char *released()
{
    const std::wstring name = environment(L"DOVRANT_TEST_RELEASE");
    if (name == L"(unset)")
        return "unknown";
    const HANDLE event = OpenEventW(SYNCHRONIZE, FALSE, name.c_str());
    if (event == nullptr)
        return "unknown";
    const DWORD waited = WaitForSingleObject(event, 20000);
    CloseHandle(event);
    return waited == WAIT_OBJECT_0 ? "yes" : "timeout";
}

bool write_record(const std::wstring &path, const std::string &text)
{
    const std::wstring part = path + L".part";
    const HANDLE file =
        CreateFileW(part.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    const bool ok =
        WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
        written == text.size();
    CloseHandle(file);
    return ok && MoveFileExW(part.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING);
}

} // namespace

int main(int argc, char **)
{
    const std::string started = now();
    const std::wstring module = module_path();
    std::string record;
    record += "time=" + started + "\n";
    record += "created=" + creation_time() + "\n";
    record += "argc=" + std::to_string(argc) + "\n";
    record += "command_line=" + to_utf8(GetCommandLineW()) + "\n";
    int count = 0;
    wchar_t **args = CommandLineToArgvW(GetCommandLineW(), &count);
    for (int i = 1; args != nullptr && i < count; ++i)
        record += "arg" + std::to_string(i) + "=" + to_utf8(args[i]) + "\n";
    LocalFree(args);
    record += "pid=" + std::to_string(GetCurrentProcessId()) + "\n";
    record += "module=" + to_utf8(module) + "\n";
    record += "cwd=" + to_utf8(current_directory()) + "\n";
    record += "probe=" + to_utf8(environment(L"DOVRANT_TEST_PROBE")) + "\n";
    record += std::string("inherited_handle=") + inherited_handle() + "\n";
    record += std::string("console_shared=") + console_shared() + "\n";
    record += "batch_variable=" + to_utf8(environment(L"DOVRANT_BATCH_FILE")) + "\n";
    tell_started();
    // Last: the starter may be blocked until this returns if it waits for the process.
    record += std::string("released=") + released() + "\n";
    return write_record(module + L".record", record) ? 0 : 1;
}
