// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// The console on Windows. A stop request is a console control event (Ctrl+C, Ctrl+Break),
// which the system hands to a handler on a thread of its own: the handler only notes the
// request and sets an event object, which the event loop watches and acts on. Closing the
// console, logging off and shutting down are left to the system's default, which ends the
// program.

#include "os/console.h"

#include <QObject>
#include <QWinEventNotifier>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <string>

#include <windows.h>

namespace {

HANDLE request_event = nullptr;
volatile LONG requested_signal = 0;

BOOL WINAPI note_control(DWORD type)
{
    if (type != CTRL_C_EVENT && type != CTRL_BREAK_EVENT)
        return FALSE;
    InterlockedExchange(&requested_signal, type == CTRL_C_EVENT ? SIGINT : SIGTERM);
    SetEvent(request_event);
    return TRUE;
}

} // namespace

namespace {

// Whether the standard handle `which` leads somewhere: a file, a pipe, or a console or device
// the program was given. A program of the GUI subsystem started without redirection has none.
bool leads_somewhere(DWORD which)
{
    const HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

// Writes the whole of bytes to handle, a file or a pipe; false when it could not.
bool write_whole(HANDLE handle, const std::string &bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        DWORD written = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1 << 20));
        if (!WriteFile(handle, bytes.data() + done, chunk, &written, nullptr) || written == 0)
            return false;
        done += written;
    }
    return true;
}

// Writes the whole of text to handle, a console; false when it could not.
bool write_console(HANDLE handle, const std::wstring &text)
{
    size_t done = 0;
    while (done < text.size()) {
        DWORD written = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(text.size() - done, 8192));
        if (!WriteConsoleW(handle, text.data() + done, chunk, &written, nullptr) || written == 0)
            return false;
        done += written;
    }
    return true;
}

} // namespace

bool standard_streams_reach_a_reader()
{
    return leads_somewhere(STD_OUTPUT_HANDLE) || leads_somewhere(STD_ERROR_HANDLE);
}

bool standard_streams_take_utf8()
{
    return true;
}

void attach_to_parent_console()
{
    const bool output = leads_somewhere(STD_OUTPUT_HANDLE);
    const bool error = leads_somewhere(STD_ERROR_HANDLE);
    if (output && error)
        return;
    // ERROR_ACCESS_DENIED: the program has a console already (wine gives one to every program
    // started from a console), which serves as well.
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && GetLastError() != ERROR_ACCESS_DENIED)
        return;
    const HANDLE console =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    if (console == INVALID_HANDLE_VALUE)
        return;
    if (!output)
        SetStdHandle(STD_OUTPUT_HANDLE, console);
    if (!error)
        SetStdHandle(STD_ERROR_HANDLE, console);
}

// The C runtime's streams are left out: in a program of the GUI subsystem they are bound to
// no handle at start, and not every runtime lets them be opened again on the console.
bool write_standard(StandardStream stream, const char *bytes, std::size_t size)
{
    const HANDLE handle =
        GetStdHandle(stream == StandardStream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
        errno = EBADF;
        return false;
    }
    if (size == 0)
        return true;
    bool written = false;
    DWORD mode = 0;
    if (GetConsoleMode(handle, &mode)) {
        const int length = static_cast<int>(size);
        std::wstring text(
            static_cast<size_t>(MultiByteToWideChar(CP_UTF8, 0, bytes, length, nullptr, 0)), L'\0');
        MultiByteToWideChar(CP_UTF8, 0, bytes, length, &text[0], static_cast<int>(text.size()));
        written = write_console(handle, text);
    } else {
        std::string lines;
        lines.reserve(size + size / 16);
        for (size_t i = 0; i < size; ++i) {
            if (bytes[i] == '\n')
                lines += '\r';
            lines += bytes[i];
        }
        written = write_whole(handle, lines);
    }
    if (!written)
        errno =
            GetLastError() == ERROR_NO_DATA || GetLastError() == ERROR_BROKEN_PIPE ? EPIPE : EIO;
    return written;
}

struct StopRequests::Watch {
    std::unique_ptr<QWinEventNotifier> notifier;
    bool handler_set = false;
};

StopRequests::StopRequests(std::function<void(int signal)> on_stop)
{
    request_event = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    if (!request_event)
        return;
    auto watch = std::make_unique<Watch>();
    watch->notifier = std::make_unique<QWinEventNotifier>(request_event);
    QObject::connect(watch->notifier.get(), &QWinEventNotifier::activated,
                     [on_stop]() { on_stop(int(InterlockedExchange(&requested_signal, 0))); });
    watch->handler_set = SetConsoleCtrlHandler(note_control, TRUE) != 0;
    watch_ = std::move(watch);
}

StopRequests::~StopRequests()
{
    if (!watch_)
        return;
    if (watch_->handler_set)
        SetConsoleCtrlHandler(note_control, FALSE);
    watch_->notifier.reset();
    CloseHandle(request_event);
    request_event = nullptr;
}

bool StopRequests::is_active() const
{
    return watch_ != nullptr;
}
