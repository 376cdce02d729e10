// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// A windowed program (GUI subsystem) for the Windows tests of the wait for a program's window.
// Arguments, each KEY=VALUE:
//   stamp=PATH     where to write "shown=<seconds> idle=<seconds>" (since 1970, UTC) once its
//                  window is shown and it takes input
//   show_after=N   wait N ms before it shows its window (default 0)
//   busy=N         then take no input for N ms (default 0): not idle for input meanwhile
//   hidden=yes     make the window, but never show it
//   window=no      make no window at all
//   child=yes      let a copy of itself, started with the other arguments, do all of it
//   live=N         end N ms after its window came (default 20000)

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
#include <map>
#include <string>

namespace {

std::map<std::wstring, std::wstring> options;

std::wstring option(const std::wstring &key, const std::wstring &fallback)
{
    const auto found = options.find(key);
    return found == options.end() ? fallback : found->second;
}

long number(const std::wstring &key, long fallback)
{
    const std::wstring text = option(key, L"");
    return text.empty() ? fallback : std::wcstol(text.c_str(), nullptr, 10);
}

std::string now()
{
    FILETIME time;
    GetSystemTimePreciseAsFileTime(&time);
    const std::uint64_t ticks =
        (std::uint64_t(time.dwHighDateTime) << 32 | time.dwLowDateTime) - 116444736000000000ULL;
    char text[32];
    std::snprintf(text, sizeof text, "%llu.%06llu",
                  static_cast<unsigned long long>(ticks / 10000000),
                  static_cast<unsigned long long>(ticks % 10000000 / 10));
    return text;
}

void write_stamp(const std::string &text)
{
    const std::wstring path = option(L"stamp", L"");
    if (path.empty())
        return;
    const std::wstring part = path + L".part";
    const HANDLE file =
        CreateFileW(part.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(file);
    MoveFileExW(part.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING);
}

// Starts a copy of this program with the same arguments but child=yes, and waits for it.
int run_child()
{
    std::wstring self(32768, L'\0');
    self.resize(GetModuleFileNameW(nullptr, &self[0], static_cast<DWORD>(self.size())));
    std::wstring line = L"\"" + self + L"\"";
    for (const auto &pair : options) {
        if (pair.first != L"child")
            line += L" \"" + pair.first + L"=" + pair.second + L"\"";
    }
    STARTUPINFOW startup = {};
    startup.cb = static_cast<DWORD>(sizeof startup);
    PROCESS_INFORMATION process = {};
    if (!CreateProcessW(self.c_str(), &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
        return 2;
    WaitForSingleObject(process.hProcess, INFINITE);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return 0;
}

LRESULT CALLBACK window_procedure(HWND window, UINT message, WPARAM w, LPARAM l)
{
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, w, l);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    int count = 0;
    wchar_t **args = CommandLineToArgvW(GetCommandLineW(), &count);
    for (int i = 1; args != nullptr && i < count; ++i) {
        const std::wstring arg = args[i];
        const size_t equals = arg.find(L'=');
        if (equals != std::wstring::npos)
            options[arg.substr(0, equals)] = arg.substr(equals + 1);
    }
    LocalFree(args);
    if (option(L"child", L"no") == L"yes")
        return run_child();

    const long live = number(L"live", 20000);
    if (option(L"window", L"yes") == L"no") {
        Sleep(static_cast<DWORD>(live));
        return 0;
    }
    Sleep(static_cast<DWORD>(number(L"show_after", 0)));
    WNDCLASSW type = {};
    type.lpfnWndProc = window_procedure;
    type.hInstance = instance;
    type.lpszClassName = L"DovrantWindowHelper";
    RegisterClassW(&type);
    const HWND window =
        CreateWindowExW(0, type.lpszClassName, L"window_helper", WS_OVERLAPPEDWINDOW, 10, 10, 200,
                        100, nullptr, nullptr, instance, nullptr);
    if (window == nullptr)
        return 2;
    std::string shown = "none";
    if (option(L"hidden", L"no") != L"yes") {
        ShowWindow(window, SW_SHOWNORMAL);
        UpdateWindow(window);
        shown = now();
    }
    // Not idle for input while it does not read its messages.
    Sleep(static_cast<DWORD>(number(L"busy", 0)));
    write_stamp("shown=" + shown + " idle=" + now() + "\n");
    SetTimer(window, 1, static_cast<UINT>(live), nullptr);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (message.message == WM_TIMER)
            DestroyWindow(window);
        DispatchMessageW(&message);
    }
    return 0;
}
