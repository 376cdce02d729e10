// The console on Windows. A stop request is a console control event (Ctrl+C, Ctrl+Break),
// which the system hands to a handler on a thread of its own: the handler only notes the
// request and sets an event object, which the event loop watches and acts on. Closing the
// console, logging off and shutting down are left to the system's default, which ends the
// program.

#include "os/console.h"

#include <QObject>
#include <QWinEventNotifier>

#include <csignal>
#include <cstdio>

#include <io.h>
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

bool standard_error_is_terminal()
{
    return _isatty(_fileno(stderr)) != 0;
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
