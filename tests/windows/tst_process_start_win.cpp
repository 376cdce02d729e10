// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// The Windows process start (process_start_win.cpp) on the real system calls, natively or
// under wine. start_detached() starts copies of start_helper.exe (found beside this program),
// each of which records what it saw; paths that must not start anything are checked for the
// system's error number and message. Shortcuts (.lnk) to the helper, made with IShellLinkW,
// check that a shortcut's target, arguments and working directory apply; an entry's arguments
// and folder are given to others. window_helper.exe (beside it too) shows a window when told,
// for the watch of a started program's window (window_wait_win.cpp); a helper that runs tells
// whether a program runs already (running_program_win.cpp). Also checks the line end profile
// files are written with.
// Plain C++ and Win32: this is built where Qt is not. Prints one line per case and exits with
// the number of failed checks.

#include "core/profiles/profile_line_end.h"
#include "os/process_start.h"
#include "os/running_program.h"
#include "os/window_wait.h"
#include "windows_check.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <winternl.h>

#include <objbase.h>
#include <objidl.h>
#include <shlobj.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace windows_check;

namespace {

std::wstring wide(const std::string &utf8)
{
    return fs::u8path(utf8).wstring();
}

std::string utf8(const fs::path &path)
{
    return path.u8string();
}

void set_environment(const char *name, const std::string &utf8_value)
{
    SetEnvironmentVariableW(wide(name).c_str(), wide(utf8_value).c_str());
}

bool write_file(const fs::path &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    return bool(out.flush());
}

// The record start_helper.exe wrote beside program, waited for up to timeout; empty when no
// whole record came. The helper renames its finished record into place, but until its rename
// has closed the file's handle an open without delete sharing (as the C runtime's) fails with
// a sharing violation, so a record that exists is read again until it opens and is whole: its
// last field, "released", is there.
std::map<std::string, std::string> wait_for_record(const fs::path &program,
                                                   std::chrono::milliseconds timeout)
{
    const fs::path path = fs::path(program.native() + L".record");
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        std::error_code ec;
        if (fs::exists(path, ec)) {
            std::map<std::string, std::string> record;
            std::ifstream in(path, std::ios::binary);
            std::string line;
            while (std::getline(in, line)) {
                const size_t equals = line.find('=');
                if (equals != std::string::npos)
                    record[line.substr(0, equals)] = line.substr(equals + 1);
            }
            if (record.count("released") != 0)
                return record;
        }
        if (std::chrono::steady_clock::now() > deadline)
            return {};
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// The number of handles open in this process, from the system's handle table. -1 when the
// system does not tell.
long handle_count()
{
    struct Entry {
        ULONG process_id;
        UCHAR object_type;
        UCHAR flags;
        USHORT handle;
        PVOID object;
        ACCESS_MASK access;
    };
    struct Table {
        ULONG count;
        Entry entries[1];
    };
    const auto kSystemHandleInformation = static_cast<SYSTEM_INFORMATION_CLASS>(16);
    const auto kInfoLengthMismatch = static_cast<NTSTATUS>(0xC0000004L);
    std::vector<unsigned char> buffer(1 << 16);
    NTSTATUS status;
    ULONG needed = 0;
    while ((status = NtQuerySystemInformation(kSystemHandleInformation, buffer.data(),
                                              static_cast<ULONG>(buffer.size()), &needed)) ==
           kInfoLengthMismatch)
        buffer.resize(buffer.size() * 2);
    if (status != 0)
        return -1;
    const auto *table = reinterpret_cast<const Table *>(buffer.data());
    const DWORD self = GetCurrentProcessId();
    long count = 0;
    for (ULONG i = 0; i < table->count; ++i) {
        if (table->entries[i].process_id == self)
            ++count;
    }
    return count;
}

// The system's text for code as FormatMessageW gives it, line end included.
std::string raw_system_message(DWORD code)
{
    wchar_t *buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t *>(&buffer), 0, nullptr);
    std::wstring text = length > 0 && buffer != nullptr ? std::wstring(buffer, length) : L"";
    LocalFree(buffer);
    return utf8(fs::path(text));
}

// Writes a shortcut at link to target, with arguments and a working directory (none when
// empty), as Explorer's "Create shortcut" does. COM must be initialised on this thread.
bool make_shortcut(const fs::path &link, const fs::path &target, const std::wstring &arguments,
                   const fs::path &directory)
{
    IShellLinkW *shortcut = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void **>(&shortcut))))
        return false;
    bool made = SUCCEEDED(shortcut->SetPath(target.c_str())) &&
                SUCCEEDED(shortcut->SetArguments(arguments.c_str())) &&
                (directory.empty() || SUCCEEDED(shortcut->SetWorkingDirectory(directory.c_str())));
    IPersistFile *file = nullptr;
    made = made &&
           SUCCEEDED(shortcut->QueryInterface(IID_IPersistFile, reinterpret_cast<void **>(&file)));
    made = made && SUCCEEDED(file->Save(link.c_str(), TRUE));
    if (file != nullptr)
        file->Release();
    shortcut->Release();
    return made;
}

struct Fixture {
    fs::path work;     // the working directory of this program, and so of what it starts
    fs::path helper;   // start_helper.exe beside this program
    fs::path programs; // copies of the helper under work
    HANDLE release = nullptr;
    HANDLE started = nullptr; // set by a helper once it runs
    std::string probe;
};

// Whether this runs under wine rather than on Windows itself.
bool running_under_wine()
{
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// What the user's Ctrl+C in the starter's console does, once the helper just started runs: it
// must reach neither the helper nor anything between (cmd.exe for a batch file). A program in
// the starter's console and process group would end at once (the default handler); the
// starter's own handler ignores it (a handler, unlike the ignore flag, is not inherited).
BOOL WINAPI ignore_interrupt(DWORD type)
{
    return type == CTRL_C_EVENT ? TRUE : FALSE;
}

void interrupt_console(const Fixture &fixture)
{
    check(WaitForSingleObject(fixture.started, 30000) == WAIT_OBJECT_0,
          "the started program did not run within 30 s");
    check(GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0) != 0,
          "cannot send Ctrl+C to the console: error " + std::to_string(GetLastError()));
    // The interrupt is handled on a thread of each process of the console, a moment later.
    Sleep(500);
}

// start_detached, or start_as_administrator.
using StartFunction = StartResult (*)(const std::string &, const StartChoices &);

// What a started helper must have seen besides the starter's environment: its arguments (for
// a plain start none, its whole command line being its quoted path) and its working directory
// (the starter's when empty).
struct Seen {
    std::vector<std::string> args;
    fs::path cwd;
    // The whole command line, where it is checked as it stands (besides the quoted path alone
    // of a start with no arguments).
    std::string command_line;
};

// Checks the record of the helper copy at program: it ran with the arguments and working
// directory of seen (its command line only when exact_command_line), the starter's
// environment, none of its handles, a console of its own, and the starter did not wait for it.
void check_record(const Fixture &fixture, const fs::path &program, const Seen &seen,
                  bool exact_command_line, const fs::path &batch = fs::path(),
                  std::int64_t process_id = 0)
{
    const auto record = wait_for_record(program, std::chrono::seconds(30));
    check(!record.empty(), "the helper at " + utf8(program) + " wrote no whole record within 30 s");
    if (record.empty())
        return;
    const auto field = [&record](const std::string &key) {
        const auto it = record.find(key);
        return it == record.end() ? std::string("(missing)") : it->second;
    };
    check_equal(field("argc"), std::to_string(1 + seen.args.size()), "argc");
    if (seen.args.empty() && exact_command_line)
        check_equal(field("command_line"), "\"" + utf8(program) + "\"", "command line");
    if (!seen.command_line.empty())
        check_equal(field("command_line"), seen.command_line, "command line");
    for (size_t i = 0; i < seen.args.size(); ++i) {
        const std::string key = "arg" + std::to_string(i + 1);
        check_equal(field(key), seen.args[i], key);
    }
    check_equal(field("module"), utf8(program), "module");
    if (process_id != 0)
        check_equal(field("pid"), std::to_string(process_id), "the process id told");
    check_equal(field("cwd"), utf8(seen.cwd.empty() ? fixture.work : seen.cwd),
                "working directory");
    check_equal(field("probe"), fixture.probe, "environment variable DOVRANT_TEST_PROBE");
    check_equal(field("batch_variable"), batch.empty() ? "(unset)" : utf8(batch),
                "environment variable DOVRANT_BATCH_FILE");
    check_equal(field("inherited_handle"), "no", "inherited handle");
    check_equal(field("console_shared"), "no", "the starter's console shared");
    check_equal(field("released"), "yes", "released while start_detached had returned");
}

// Starts path, which must run the helper copy at program, and checks what the copy saw: its
// arguments and working directory as in seen, the starter's environment, none of its handles,
// and that the starter did not wait for it.
void check_start(const Fixture &fixture, const std::string &name, const std::string &path,
                 const fs::path &program, bool count_handles, const Seen &seen = Seen(),
                 StartFunction start = start_detached, const StartChoices &choices = {})
{
    begin_case(name);
    std::error_code ec;
    const fs::path record_path = fs::path(program.native() + L".record");
    fs::remove(record_path, ec);
    ResetEvent(fixture.release);
    ResetEvent(fixture.started);

    long handles_before = handle_count();
    StartResult result = start(path, choices);
    long handles_after = handle_count();
    // Wine (not Windows) now and then fails a start that succeeds when repeated, with
    // ERROR_INTERNAL_ERROR; a real failure of the layer fails the second time too.
    if (!result.ok && result.error_code == ERROR_INTERNAL_ERROR && running_under_wine()) {
        std::printf("  note %s: wine reported error %d, starting once more\n", name.c_str(),
                    result.error_code);
        Sleep(500);
        handles_before = handle_count();
        result = start(path, choices);
        handles_after = handle_count();
    }
    if (result.ok)
        interrupt_console(fixture);
    SetEvent(fixture.release);

    check(result.ok,
          "not started: error " + std::to_string(result.error_code) + ": " + result.message);
    check(result.error_code == 0,
          "error_code " + std::to_string(result.error_code) + " on success");
    check(result.message.empty(), "message \"" + result.message + "\" on success");
    if (count_handles) {
        check(handles_before >= 0, "the system's handle table cannot be read");
        check(handles_after == handles_before,
              "handles open before the start: " + std::to_string(handles_before) +
                  ", after: " + std::to_string(handles_after));
    }
    if (!result.ok) {
        end_case();
        return;
    }

    // Started through the shell, a shortcut's process may be told or not; any other start's is
    // the program's own.
    if (start == start_detached && !keeps_its_own_start_choices(path))
        check(result.process_id > 0, "no process id told");
    check_record(fixture, program, seen, true, fs::path(),
                 start == start_detached && !keeps_its_own_start_choices(path) ? result.process_id
                                                                               : 0);
    end_case();
}

// Starts the batch file at path (a relative one taken against the working directory), which
// runs the helper copy at program, and checks that the helper ran as a program started on its
// own would, and that no decoy (the file a misread path would name instead) ran.
void check_batch(const Fixture &fixture, const std::string &name, const std::string &path,
                 const fs::path &batch, const fs::path &program, const fs::path &decoy,
                 const StartChoices &choices = {}, const Seen &seen = Seen())
{
    begin_case(name);
    std::error_code ec;
    fs::remove(fs::path(program.native() + L".record"), ec);
    const fs::path decoy_record = fixture.work / L"decoy" / L"start_helper.exe.record";
    fs::remove(decoy_record, ec);
    ResetEvent(fixture.release);
    ResetEvent(fixture.started);
    const StartResult result = start_detached(path, choices);
    check(result.ok,
          "not started: error " + std::to_string(result.error_code) + ": " + result.message);
    if (result.ok)
        interrupt_console(fixture);
    SetEvent(fixture.release);
    if (result.ok) {
        check_record(fixture, program, seen, false, batch);
        // A second command of a misread line would run right after the first.
        std::this_thread::sleep_for(std::chrono::seconds(1));
        check(!fs::exists(decoy_record, ec),
              "the decoy " + utf8(decoy) + " ran: the path was read as commands");
    }
    end_case();
}

// text with each "%1" replaced by subject, as the program's messages fill it.
std::string filled(std::string text, const std::string &subject)
{
    for (size_t at = text.find("%1"); at != std::string::npos; at = text.find("%1", at)) {
        text.replace(at, 2, subject);
        at += subject.size();
    }
    return text;
}

// Starts path, which must not start anything, and checks the error: its number when expected
// is not 0, and in every case the system's message for the number, only its line end removed
// and its insert "%1" filled with subject (the file as the system was asked to start it).
void check_failure(const std::string &name, const std::string &path, DWORD expected,
                   const std::string &subject = std::string(), StartFunction start = start_detached,
                   const StartChoices &choices = {}, StartRemedy remedy = StartRemedy::none)
{
    begin_case(name);
    const StartResult result = start(path, choices);
    check(!result.ok, "started, though it must not be");
    // Only error 740, a folder that cannot be used and arguments tell what to do, and only a
    // declined consent is no failure.
    check(result.remedy == remedy, "another remedy for error " + std::to_string(result.error_code));
    check(!result.cancelled, "cancelled, though nobody was asked");
    if (expected != 0)
        check(result.error_code == static_cast<int>(expected),
              "error " + std::to_string(result.error_code) + " (" + result.message +
                  "), expected " + std::to_string(expected));
    else
        check(result.error_code != 0, "failed with error 0");

    const std::string raw =
        filled(raw_system_message(static_cast<DWORD>(result.error_code)), subject);
    const std::string &message = result.message;
    check(!message.empty(), "empty message");
    check(message.find_first_of("\r\n") == std::string::npos,
          "message holds a line break: \"" + message + "\"");
    check(message.find("%1") == std::string::npos,
          "message \"" + message + "\" holds the system's insert %1");
    if (!raw.empty()) {
        check(raw.compare(0, message.size(), message) == 0 &&
                  raw.find_first_not_of("\r\n", message.size()) == std::string::npos,
              "message \"" + message + "\" is not the system's text \"" + raw +
                  "\" without its line end");
    }
    end_case();
}

// Now, on the system's clock, in seconds since 1970 (as the helpers note their moments).
double now_seconds()
{
    FILETIME time;
    GetSystemTimePreciseAsFileTime(&time);
    const std::uint64_t ticks =
        (std::uint64_t(time.dwHighDateTime) << 32 | time.dwLowDateTime) - 116444736000000000ULL;
    return double(ticks) / 1e7;
}

// Starts path with the choices, which must fail for their folder with the error expected, its
// message naming the folder, and start nothing.
void check_folder_failure(const std::string &name, const fs::path &program, const fs::path &folder,
                          DWORD expected)
{
    begin_case(name);
    std::error_code ec;
    const fs::path record = fs::path(program.native() + L".record");
    fs::remove(record, ec);
    StartChoices choices;
    choices.folder = utf8(folder);
    const StartResult result = start_detached(utf8(program), choices);
    check(!result.ok, "started, though its folder is not there");
    check(result.error_code == static_cast<int>(expected),
          "error " + std::to_string(result.error_code) + ", expected " + std::to_string(expected));
    check(result.remedy == StartRemedy::change_start_folder, "not the remedy of a folder");
    check(result.message.find(utf8(folder.filename())) != std::string::npos,
          "the message \"" + result.message + "\" does not name the folder");
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    check(!fs::exists(record, ec), "the program ran");
    end_case();
}

// The moments window_helper noted in stamp ("shown" and "idle"), waited for up to timeout.
std::map<std::string, double> window_stamp(const fs::path &stamp, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::map<std::string, double> moments;
    for (;;) {
        std::ifstream in(stamp);
        std::string word;
        while (in >> word) {
            const size_t equals = word.find('=');
            if (equals != std::string::npos)
                moments[word.substr(0, equals)] = std::atof(word.c_str() + equals + 1);
        }
        if (!moments.empty() || std::chrono::steady_clock::now() > deadline)
            return moments;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// Starts window_helper with arguments and watches it as a run waits for its window, checking
// every poll_milliseconds() for at most limit: the watch must end as expected, and when it
// ends with a window shown, no sooner than the helper showed it and took input (within a wide
// margin after).
void check_window_wait(const std::string &name, const fs::path &helper,
                       const std::string &arguments, WindowWatchState expected,
                       std::chrono::milliseconds limit)
{
    begin_case(name);
    std::error_code ec;
    const fs::path stamp = helper.parent_path() / L"window.stamp";
    fs::remove(stamp, ec);
    StartChoices choices;
    choices.arguments = "\"stamp=" + utf8(stamp) + "\" " + arguments;
    const StartResult result = start_detached(utf8(helper), choices);
    check(result.ok && result.process_id > 0,
          "not started: error " + std::to_string(result.error_code) + ": " + result.message);
    if (!result.ok) {
        end_case();
        return;
    }
    WindowWatch watch(result.process_id);
    check(watch.problem() == WindowWatchProblem::none, "the watch cannot begin");
    check(watch.descriptors().empty() && watch.poll_milliseconds() > 0 &&
              watch.poll_milliseconds() <= 20,
          "the watch is not asked every 20 ms at most");
    const auto deadline = std::chrono::steady_clock::now() + limit;
    WindowWatchState state = WindowWatchState::waiting;
    double seen = 0;
    while (state == WindowWatchState::waiting && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(watch.poll_milliseconds()));
        state = watch.check();
        seen = now_seconds();
    }
    const auto names = [](WindowWatchState s) {
        return std::string(s == WindowWatchState::waiting ? "waiting"
                           : s == WindowWatchState::shown ? "shown"
                           : s == WindowWatchState::ended ? "ended"
                                                          : "lost");
    };
    check(state == expected, "the watch ended " + names(state) + ", expected " + names(expected));
    if (state == WindowWatchState::shown) {
        const auto moments = window_stamp(stamp, std::chrono::seconds(10));
        const auto shown = moments.find("shown");
        const auto idle = moments.find("idle");
        check(shown != moments.end() && idle != moments.end(), "the helper noted no window");
        if (shown != moments.end() && idle != moments.end()) {
            check(seen >= shown->second - 0.05 && seen >= idle->second - 0.05,
                  "the window counted " + std::to_string(idle->second - seen) +
                      " s before the helper took input");
            check(seen <= idle->second + 1.0, "the window counted " +
                                                  std::to_string(seen - idle->second) +
                                                  " s after the helper took input");
        }
    }
    end_case();
}

} // namespace

int main()
{
    begin_case("profile files are written with CR LF");
    check(std::string(kProfileLineEnd) == "\r\n", "kProfileLineEnd is not CR LF");
    check(kProfileLineEnd == kWindowsLineEnd, "kProfileLineEnd is not kWindowsLineEnd");
    end_case();

    Fixture fixture;
    std::wstring self(32768, L'\0');
    self.resize(GetModuleFileNameW(nullptr, &self[0], static_cast<DWORD>(self.size())));
    fixture.helper = fs::path(self).parent_path() / L"start_helper.exe";
    std::error_code ec;
    if (!fs::is_regular_file(fixture.helper, ec)) {
        std::printf("FAIL %s is missing: it is built beside this test\n",
                    utf8(fixture.helper).c_str());
        return 1;
    }

    // A fresh working directory, with the helper copied under names that need care.
    const fs::path work =
        fs::temp_directory_path() / (L"dovrant-start-" + std::to_wstring(GetCurrentProcessId()));
    fs::remove_all(work, ec);
    fs::create_directories(work / L"programs" / L"with space");
    const fs::path unicode_dir = work / L"programs" / fs::u8path(u8"\u00FCn\u00EF \u65E5\u672C");
    fs::create_directories(unicode_dir);
    fs::current_path(work);
    fixture.work = fs::current_path();
    fixture.programs = fixture.work / L"programs";
    const fs::path plain = fixture.programs / L"start_helper.exe";
    const fs::path spaced = fixture.programs / L"with space" / L"start helper.exe";
    const fs::path unicode = unicode_dir / fs::u8path(u8"\u043F\u0440\u043E\u0433 \u20AC.exe");
    for (const fs::path &copy : {plain, spaced, unicode})
        fs::copy_file(fixture.helper, copy, fs::copy_options::overwrite_existing);
    write_file(fixture.work / L"notes.exe", "These are notes, not a program.\r\n");
    write_file(fixture.work / L"notes.txt", "These are notes, not a program.\r\n");
    fs::create_directories(fixture.work / L"folder.exe");

    // What a started program must get from the environment, and must not get: a handle the
    // starter opened inheritable.
    fixture.probe = u8"inherited \u00E9nvironment";
    set_environment("DOVRANT_TEST_PROBE", fixture.probe);
    const fs::path handle_file = fixture.work / L"inheritable.txt";
    write_file(handle_file, "open in the starter\r\n");
    SECURITY_ATTRIBUTES inheritable = {static_cast<DWORD>(sizeof(inheritable)), nullptr, TRUE};
    const HANDLE handle = CreateFileW(handle_file.c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      &inheritable, OPEN_EXISTING, 0, nullptr);
    set_environment("DOVRANT_TEST_HANDLE",
                    std::to_string(reinterpret_cast<std::uintptr_t>(handle)));
    set_environment("DOVRANT_TEST_HANDLE_FILE", utf8(handle_file));
    const std::string release_name =
        "Local\\dovrant-start-release-" + std::to_string(GetCurrentProcessId());
    fixture.release = CreateEventW(nullptr, TRUE, FALSE, wide(release_name).c_str());
    set_environment("DOVRANT_TEST_RELEASE", release_name);
    // The helper is on the search path and beside this program, but not in the working
    // directory: a bare name must not find it.
    std::wstring search_path = fixture.programs.native();
    const DWORD path_size = GetEnvironmentVariableW(L"PATH", nullptr, 0);
    if (path_size > 0) {
        std::wstring old_path(path_size, L'\0');
        old_path.resize(GetEnvironmentVariableW(L"PATH", &old_path[0], path_size));
        search_path += L";" + old_path;
    }
    SetEnvironmentVariableW(L"PATH", search_path.c_str());
    const std::string started_name =
        "Local\\dovrant-start-started-" + std::to_string(GetCurrentProcessId());
    fixture.started = CreateEventW(nullptr, TRUE, FALSE, wide(started_name).c_str());
    set_environment("DOVRANT_TEST_STARTED", started_name);
    set_environment("DOVRANT_TEST_STARTER", std::to_string(GetCurrentProcessId()));
    // A console of the starter's own, as --run typed in cmd.exe has; the output of this test
    // stays where it goes.
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    const HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
    const HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
    FreeConsole();
    const bool console = AllocConsole() != 0;
    SetStdHandle(STD_OUTPUT_HANDLE, out);
    SetStdHandle(STD_ERROR_HANDLE, err);
    SetStdHandle(STD_INPUT_HANDLE, in);
    SetConsoleCtrlHandler(ignore_interrupt, TRUE);
    begin_case("set-up");
    check(console, "no console: error " + std::to_string(GetLastError()));
    check(handle != INVALID_HANDLE_VALUE, "cannot open " + utf8(handle_file));
    check(fixture.release != nullptr, "cannot create the event " + release_name);
    check(fixture.started != nullptr, "cannot create the event " + started_name);
    check(fs::is_regular_file(unicode, ec), "cannot copy the helper to " + utf8(unicode));
    end_case();

    // The first start may open handles the system then keeps for later ones; the handle count
    // is compared from the second on.
    check_start(fixture, "absolute path", utf8(plain), plain, false);
    check_start(fixture, "absolute path again", utf8(plain), plain, true);
    check_start(fixture, "relative path with spaces", "programs\\with space\\start helper.exe",
                spaced, true);
    check_start(fixture, "relative path with forward slashes",
                "programs/with space/start helper.exe", spaced, true);
    check_start(fixture, "relative path with dot and dot-dot",
                ".\\programs\\with space\\..\\start_helper.exe", plain, true);
    check_start(fixture, "non-ASCII path",
                u8"programs\\\u00FCn\u00EF \u65E5\u672C\\\u043F\u0440\u043E\u0433 \u20AC.exe",
                unicode, true);

    check_failure("missing file, absolute path", utf8(fixture.work / L"missing.exe"),
                  ERROR_FILE_NOT_FOUND);
    check_failure("missing file, relative path", "missing.exe", ERROR_FILE_NOT_FOUND);
    check_failure("missing folder", "no such folder\\start_helper.exe", ERROR_PATH_NOT_FOUND);
    check_failure("bare name on the search path and beside the starter", "start_helper.exe",
                  ERROR_FILE_NOT_FOUND);
    check_failure("bare name without its .exe", "start_helper", ERROR_FILE_NOT_FOUND);
    check_failure("relative name without its .exe", "programs\\start_helper", ERROR_FILE_NOT_FOUND);
    // The system's text for error 193 names the file by its insert "%1".
    begin_case("the system's text for error 193 has an insert");
    check(raw_system_message(ERROR_BAD_EXE_FORMAT).find("%1") != std::string::npos,
          "\"" + raw_system_message(ERROR_BAD_EXE_FORMAT) + "\" holds no %1");
    end_case();
    check_failure("text file named .exe", "notes.exe", ERROR_BAD_EXE_FORMAT,
                  utf8(fixture.work / L"notes.exe"));
    check_failure("text file", utf8(fixture.work / L"notes.txt"), ERROR_BAD_EXE_FORMAT,
                  utf8(fixture.work / L"notes.txt"));
    check_failure("folder", "folder.exe", 0);
    check_failure("empty path", "", 0);
    check_failure("invalid UTF-8", "programs\\start\xFF_helper.exe", ERROR_NO_UNICODE_TRANSLATION);

    // Batch files, run by cmd.exe: each runs a helper copy of its own (by a path relative to
    // the working directory, in ASCII, as cmd.exe reads a batch file in the OEM code page). The
    // path must reach cmd.exe as a name, whatever it holds; a decoy stands where a misread
    // path would lead (the text after "&" as a command of its own, a variable expanded, a
    // caret or "!" dropped).
    set_environment("DOVRANT_TEST_VAR", "expanded");
    const fs::path decoy_helper = fixture.work / L"decoy" / L"start_helper.exe";
    fs::create_directories(decoy_helper.parent_path());
    fs::copy_file(fixture.helper, decoy_helper, fs::copy_options::overwrite_existing);
    struct BatchRow {
        const char *name;
        const char *folder; // under the working directory
        const char *file;
        const char *decoy; // under the working directory, or empty
        bool relative;     // started by its relative path
        // Wine's cmd.exe expands a variable's value once more (Windows's never does), so a
        // path naming a variable between percent signs cannot be run by it as written.
        bool windows_only;
    };
    const BatchRow batch_rows[] = {
        {"batch file with spaces", "programs\\with space", "run me.bat", "", false, false},
        {"batch file with ampersands", "programs\\a&b", "run & go.bat", "go.bat", false, false},
        {"batch file with percent signs", "programs\\100%", "50% of %DOVRANT_NO_VAR% 100%.cmd", "",
         false, false},
        {"batch file with percent signs around a variable", "programs\\percent",
         "%DOVRANT_TEST_VAR% 100%.cmd", "programs\\percent\\expanded 100%.cmd", false, true},
        {"batch file with carets", "programs\\up^arrow", "a^b.bat", "programs\\uparrow\\ab.bat",
         false, false},
        {"batch file with parentheses", "programs\\x (86)", "run (1).cmd", "", false, false},
        {"batch file with exclamation marks", "programs\\wow!", "hi!.bat", "programs\\wow.bat",
         false, false},
        {"batch file with non-Latin letters", u8"programs\\\u65E5\u672C \u00FC",
         u8"\u043F\u0443\u0441\u043A \u20AC.bat", "", false, false},
        {"batch file with all of them, relative, upper-case .BAT", u8"programs\\all & 100% ^ (x) !",
         u8"a&b 50% ^c (1) \u00FC.BAT", "", true, false},
    };
    int batch_number = 0;
    for (const BatchRow &row : batch_rows) {
        if (row.windows_only && running_under_wine()) {
            std::printf("SKIP %s: wine's cmd.exe expands a variable's value again\n", row.name);
            continue;
        }
        const fs::path copy =
            fixture.work / L"batch-helpers" / std::to_wstring(++batch_number) / L"start_helper.exe";
        fs::create_directories(copy.parent_path());
        fs::copy_file(fixture.helper, copy, fs::copy_options::overwrite_existing);
        const fs::path folder = fixture.work / fs::u8path(row.folder);
        fs::create_directories(folder);
        const fs::path batch = folder / fs::u8path(row.file);
        write_file(batch, "@\"batch-helpers\\" + std::to_string(batch_number) +
                              "\\start_helper.exe\"\r\n");
        const fs::path decoy = fixture.work / fs::u8path(row.decoy);
        if (row.decoy[0] != '\0') {
            fs::create_directories(decoy.parent_path());
            write_file(decoy, "@\"decoy\\start_helper.exe\"\r\n");
        }
        const std::string path =
            row.relative ? std::string(row.folder) + "\\" + row.file : utf8(batch);
        check_batch(fixture, row.name, path, batch, copy, decoy);
    }
    check_failure("missing batch file", "missing.bat", ERROR_FILE_NOT_FOUND);

    // With administrator rights, through the shell, in the starter's working directory. Wine
    // grants them without asking; Windows would ask whoever runs the test.
    begin_case("a start with administrator rights is offered");
    check(can_start_as_administrator(), "can_start_as_administrator() is false");
    end_case();
    if (running_under_wine()) {
        check_start(fixture, "as administrator, absolute path", utf8(plain), plain, false, Seen(),
                    start_as_administrator);
        check_start(fixture, "as administrator, relative path with spaces",
                    "programs\\with space\\start helper.exe", spaced, false, Seen(),
                    start_as_administrator);
        check_failure("as administrator, missing file", "missing.exe", ERROR_FILE_NOT_FOUND,
                      std::string(), start_as_administrator);
    } else {
        std::printf("SKIP as administrator: Windows asks for consent\n");
    }

    // Shortcuts, started as Explorer starts them: the target with the shortcut's arguments, in
    // its working directory (the starter's when it names none).
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    const fs::path shortcut_dir = fixture.work / L"shortcut dir";
    fs::create_directories(shortcut_dir);
    const fs::path gone = fixture.programs / L"gone.exe";
    fs::copy_file(fixture.helper, gone, fs::copy_options::overwrite_existing);
    const std::wstring arguments = L"\"two words\" \"say \\\"hi\\\"\" plain";
    begin_case("shortcuts made with IShellLinkW");
    check(make_shortcut(shortcut_dir / L"helper.lnk", spaced, arguments, shortcut_dir),
          "cannot make helper.lnk");
    // Kept in one folder, started in another: the Start-in folder, not the shortcut's own
    // folder nor the starter's, is where its program runs (a program's own folder, say).
    const fs::path start_in = fixture.work / L"start in";
    fs::create_directories(start_in);
    check(make_shortcut(shortcut_dir / L"elsewhere.lnk", spaced, L"", start_in),
          "cannot make elsewhere.lnk");
    check(make_shortcut(fixture.work / L"BARE.LNK", plain, L"", L""), "cannot make BARE.LNK");
    check(make_shortcut(fixture.work / L"gone.lnk", gone, L"", L""), "cannot make gone.lnk");
    fs::remove(gone, ec);
    check(!fs::exists(gone, ec), "cannot remove " + utf8(gone));
    end_case();
    const Seen with_arguments = {{"two words", "say \"hi\"", "plain"}, shortcut_dir, ""};
    check_start(fixture, "shortcut with arguments and a working directory",
                utf8(shortcut_dir / L"helper.lnk"), spaced, false, with_arguments);
    check_start(fixture, "shortcut again, by a relative path", "shortcut dir\\helper.lnk", spaced,
                true, with_arguments);
    check_start(fixture, "shortcut started in its Start-in folder, not its own",
                "shortcut dir\\elsewhere.lnk", spaced, false, Seen{{}, start_in, ""});
    check_start(fixture, "shortcut without arguments, upper-case .LNK", "BARE.LNK", plain, true);
    check_failure("shortcut whose target is gone", "gone.lnk", ERROR_FILE_NOT_FOUND);
    check_failure("missing shortcut", "missing.lnk", ERROR_FILE_NOT_FOUND);
    // A shortcut has its own arguments and folder: an entry's are not given to it.
    StartChoices refused;
    refused.arguments = "ignored";
    refused.folder = "no such folder";
    check_start(fixture, "shortcut keeps its own arguments and folder", "shortcut dir\\helper.lnk",
                spaced, false, with_arguments, start_detached, refused);
    CoUninitialize();

    // An entry's arguments, appended as written after the quoted path, and its folder.
    StartChoices choices;
    choices.arguments = "one \"two words\" \"say \\\"hi\\\"\" C:\\end\\ caf\xC3\xA9";
    check_start(fixture, "arguments appended as written", utf8(plain), plain, true,
                Seen{{"one", "two words", "say \"hi\"", "C:\\end\\", "caf\xC3\xA9"},
                     {},
                     "\"" + utf8(plain) + "\" " + choices.arguments},
                start_detached, choices);
    const fs::path folder = fixture.work / L"start in" / L"deeper";
    fs::create_directories(folder);
    StartChoices in_folder;
    in_folder.folder = "start in\\deeper";
    check_start(fixture, "a relative folder, and a relative program taken from the starter's",
                "programs\\with space\\start helper.exe", spaced, true, Seen{{}, folder, ""},
                start_detached, in_folder);
    in_folder.arguments = "--name=\"My Work\"";
    in_folder.folder = utf8(folder);
    check_start(fixture, "arguments and an absolute folder", utf8(plain), plain, true,
                Seen{{"--name=My Work"}, folder, ""}, start_detached, in_folder);
    check_folder_failure("a folder that is not there", plain, fixture.work / L"no such folder",
                         ERROR_FILE_NOT_FOUND);
    check_folder_failure("a folder inside one that is not there", plain,
                         fixture.work / L"no such folder" / L"deeper", ERROR_PATH_NOT_FOUND);
    check_folder_failure("a file for a folder", plain, fixture.work / L"notes.txt",
                         ERROR_DIRECTORY);
    {
        // A batch file gets them on cmd.exe's line after its quoted path, and cmd.exe hands
        // them on with %*; it runs in the folder.
        const fs::path copy =
            fixture.work / L"batch-helpers" / L"with arguments" / L"start_helper.exe";
        fs::create_directories(copy.parent_path());
        fs::copy_file(fixture.helper, copy, fs::copy_options::overwrite_existing);
        const fs::path batch = fixture.programs / L"pass on.bat";
        write_file(batch, "@\"" + utf8(copy) + "\" %*\r\n");
        StartChoices batch_choices;
        batch_choices.arguments = "a \"b c\"";
        batch_choices.folder = utf8(folder);
        check_batch(fixture, "batch file with arguments and a folder", utf8(batch), batch, copy,
                    fs::path(), batch_choices, Seen{{"a", "b c"}, folder, ""});
    }

    // Whether a program runs already: a helper that waits to be released runs; the image is
    // compared without letter case, and another copy of the same file is not it.
    begin_case("a program running already");
    ResetEvent(fixture.release);
    ResetEvent(fixture.started);
    const StartResult running = start_detached(utf8(plain));
    check(running.ok, "the helper did not start: " + running.message);
    check(WaitForSingleObject(fixture.started, 30000) == WAIT_OBJECT_0,
          "the helper did not run within 30 s");
    check(program_runs(utf8(plain)), utf8(plain) + " does not run");
    std::wstring upper = plain.native();
    CharUpperBuffW(&upper[0], static_cast<DWORD>(upper.size()));
    check(program_runs(utf8(fs::path(upper))), utf8(fs::path(upper)) + " does not run");
    check(program_runs("programs\\start_helper.exe"), "its relative path does not run");
    check(!program_runs(utf8(spaced)), "another copy of the program runs");
    check(!program_runs(utf8(fixture.work / L"missing.exe")), "a missing file runs");
    SetEvent(fixture.release);
    wait_for_record(plain, std::chrono::seconds(30));
    end_case();

    // The watch of a started program's window: WaitForInputIdle, then a visible top-level
    // window of it or of a process it started.
    const fs::path window_helper = fs::path(self).parent_path() / L"window_helper.exe";
    if (fs::is_regular_file(window_helper, ec)) {
        const fs::path copy = fixture.programs / L"window_helper.exe";
        fs::copy_file(window_helper, copy, fs::copy_options::overwrite_existing);
        check_window_wait("a window shown after 1.5 s", copy, "show_after=1500 live=3000",
                          WindowWatchState::shown, std::chrono::seconds(15));
        check_window_wait("a window shown, then busy for 1 s", copy,
                          "show_after=200 busy=1000 live=3000", WindowWatchState::shown,
                          std::chrono::seconds(15));
        check_window_wait("a window of a process it started", copy,
                          "child=yes show_after=1000 live=3000", WindowWatchState::shown,
                          std::chrono::seconds(15));
        check_window_wait("a hidden window until it ends", copy, "hidden=yes live=1500",
                          WindowWatchState::ended, std::chrono::seconds(15));
        check_window_wait("no window, and an end at once", copy, "window=no live=0",
                          WindowWatchState::ended, std::chrono::seconds(15));
        check_window_wait("no window within the limit", copy, "window=no live=4000",
                          WindowWatchState::waiting, std::chrono::seconds(2));
    } else {
        begin_case("window_helper.exe beside this test");
        check(false, utf8(window_helper) + " is missing: it is built beside this test");
        end_case();
    }

    SetEvent(fixture.release);
    CloseHandle(handle);
    CloseHandle(fixture.release);
    CloseHandle(fixture.started);
    fs::current_path(fs::temp_directory_path(), ec);
    // Started helpers may still hold their files for a moment.
    for (int attempt = 0; attempt < 50 && fs::exists(work, ec); ++attempt) {
        fs::remove_all(work, ec);
        if (fs::exists(work, ec))
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }

    std::printf("%d failed check(s)\n", failed_checks);
    return failed_checks == 0 ? 0 : 1;
}
