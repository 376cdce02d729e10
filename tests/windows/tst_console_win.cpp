// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// The Windows program's command line in a console, natively or under wine. The program is a
// GUI-subsystem program, which Windows starts without a console: --help, --version, --list and
// --run must still write to the console of the process that started them (as cmd.exe does,
// without redirection), and into a file or a pipe when their output is redirected; the console
// gets every character of every name, a file or a pipe UTF-8. This driver makes a console of
// its own, starts the real program in it as cmd.exe would, and reads back what reached the
// console's screen, the file or the pipe, and the exit status. A box waits for a person, so
// --run shows one only where nothing else would show its report: started with no console and
// nothing redirected, as from a shortcut, and never with --no-dialog. The driver closes such a
// box as a person would. Last, it starts profiles whose names Windows' ANSI code page cannot
// hold through their Start at Login shortcuts, as Windows starts them at login.
//   tst_console_win <simple-dovrant.exe>
// Plain C++ and Win32. Prints one line per case and exits with the number of failed checks.

#include "os/desktop_shortcut.h"
#include "windows_check.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <objbase.h>
#include <shellapi.h>
#include <tlhelp32.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace windows_check;

namespace {

// Where a standard stream of the started program goes. Nothing: the program is started with
// no console and no standard handles, as Explorer starts it (for both streams alike).
enum class To { Console, File, Pipe, Nothing };

struct Case {
    const char *name;
    std::wstring arguments;
    To output;
    To error;
    DWORD status;
    // Text that must be on standard output and on standard error, each piece in turn; on the
    // console both streams share the screen.
    std::vector<std::string> output_text;
    std::vector<std::string> error_text;
    // Exactly what a redirected standard output must hold, when not empty.
    std::string exact_output;
    // Whether the program shows a box "Error", which nothing else would show its report in.
    bool box = false;
};

std::string utf8(const std::wstring &wide)
{
    return fs::path(wide).u8string();
}

bool write_file(const fs::path &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    return bool(out.flush());
}

std::string read_file(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The console's screen as text: each row without its trailing blanks, rows joined by "\n"
// (a row filled to its last column runs on into the next, as a long line wraps).
std::string screen_text(HANDLE screen)
{
    CONSOLE_SCREEN_BUFFER_INFO info = {};
    if (!GetConsoleScreenBufferInfo(screen, &info))
        return "(the console's screen cannot be read: error " + std::to_string(GetLastError()) +
               ")";
    const SHORT width = info.dwSize.X;
    std::string text;
    for (SHORT row = 0; row <= info.dwCursorPosition.Y; ++row) {
        std::wstring line(static_cast<size_t>(width), L' ');
        DWORD read = 0;
        ReadConsoleOutputCharacterW(screen, &line[0], static_cast<DWORD>(width), {0, row}, &read);
        line.resize(read);
        const bool full = line.find_last_not_of(L' ') == line.size() - 1 && !line.empty();
        line.erase(line.find_last_not_of(L' ') + 1);
        text += utf8(line);
        if (!full)
            text += '\n';
    }
    return text;
}

void clear_screen(HANDLE screen)
{
    CONSOLE_SCREEN_BUFFER_INFO info = {};
    GetConsoleScreenBufferInfo(screen, &info);
    DWORD written = 0;
    FillConsoleOutputCharacterW(screen, L' ', static_cast<DWORD>(info.dwSize.X) * info.dwSize.Y,
                                {0, 0}, &written);
    SetConsoleCursorPosition(screen, {0, 0});
}

// Whether each piece occurs in text, in this order.
bool holds_in_order(const std::string &text, const std::vector<std::string> &pieces,
                    std::string *missing)
{
    size_t from = 0;
    for (const std::string &piece : pieces) {
        const size_t at = text.find(piece, from);
        if (at == std::string::npos) {
            *missing = piece;
            return false;
        }
        from = at + piece.size();
    }
    return true;
}

// One end of a redirection: a file in the working directory, or the write end of a pipe
// whose read end (read_end) the driver drains after the program has ended.
struct Redirection {
    HANDLE handle = nullptr;
    HANDLE read_end = nullptr;
    fs::path file;
};

Redirection redirect(To to, const fs::path &file)
{
    Redirection redirection;
    SECURITY_ATTRIBUTES inheritable = {static_cast<DWORD>(sizeof(inheritable)), nullptr, TRUE};
    if (to == To::File) {
        redirection.file = file;
        redirection.handle =
            CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                        &inheritable, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    } else if (to == To::Pipe) {
        // A pipe large enough for everything the program writes, so that it never blocks.
        CreatePipe(&redirection.read_end, &redirection.handle, &inheritable, 1 << 20);
        SetHandleInformation(redirection.read_end, HANDLE_FLAG_INHERIT, 0);
    }
    return redirection;
}

std::string drained(Redirection &redirection)
{
    std::string bytes;
    if (redirection.handle != nullptr)
        CloseHandle(redirection.handle);
    if (redirection.read_end != nullptr) {
        char buffer[4096];
        DWORD read = 0;
        while (ReadFile(redirection.read_end, buffer, sizeof buffer, &read, nullptr) && read > 0)
            bytes.append(buffer, read);
        CloseHandle(redirection.read_end);
    } else if (!redirection.file.empty()) {
        bytes = read_file(redirection.file);
    }
    return bytes;
}

const char *describe(To to)
{
    return to == To::Console ? "the console"
           : to == To::File  ? "a file"
           : to == To::Pipe  ? "a pipe"
                             : "nowhere";
}

struct BoxSearch {
    DWORD process_id;
    HWND found;
};

BOOL CALLBACK find_box(HWND window, LPARAM parameter)
{
    auto *search = reinterpret_cast<BoxSearch *>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    wchar_t title[16] = {};
    GetWindowTextW(window, title, 16);
    if (owner != search->process_id || !IsWindowVisible(window) || std::wstring(title) != L"Error")
        return TRUE;
    search->found = window;
    return FALSE;
}

// Waits up to 60 s for process to end. A box "Error" that it shows meanwhile is closed, as a
// person would close it; whether one came is told in box_seen. Returns false, the process
// ended by force, when it did not end in time.
bool wait_for_end(const PROCESS_INFORMATION &process, bool *box_seen)
{
    *box_seen = false;
    for (int waited = 0; waited < 60000; waited += 100) {
        if (WaitForSingleObject(process.hProcess, 100) == WAIT_OBJECT_0)
            return true;
        BoxSearch search = {process.dwProcessId, nullptr};
        EnumWindows(find_box, reinterpret_cast<LPARAM>(&search));
        if (search.found != nullptr && !*box_seen) {
            *box_seen = true;
            PostMessageW(search.found, WM_CLOSE, 0, 0);
        }
    }
    TerminateProcess(process.hProcess, 255);
    WaitForSingleObject(process.hProcess, 10000);
    return false;
}

// Checks the exit status of an ended process, and the box it showed against the one expected.
void check_end(const PROCESS_INFORMATION &process, bool ended, bool box_seen, bool box,
               DWORD expected_status)
{
    check(ended, box_seen ? "still running after 60 s, its box closed"
                          : "still running after 60 s (waiting for a box?)");
    if (box_seen != box)
        check(false, box ? "no box \"Error\" was shown" : "a box \"Error\" was shown");
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);
    check(status == expected_status, "exit status " + std::to_string(status) + ", expected " +
                                         std::to_string(expected_status));
}

void run_case(const std::wstring &program, HANDLE screen, const Case &c)
{
    begin_case(c.name);
    clear_screen(screen);
    Redirection output = redirect(c.output, L"output.txt");
    Redirection error = redirect(c.error, L"error.txt");

    // As Windows starts a GUI program from cmd.exe: with the standard handles cmd.exe
    // redirected, and none for a stream it left alone, since a GUI program gets no console of
    // its own. (Wine would hand it the console's handles; Windows does not.) Or as Explorer
    // starts it: with no console to find and no handles at all.
    const bool detached = c.output == To::Nothing;
    STARTUPINFOW startup = {};
    startup.cb = static_cast<DWORD>(sizeof(startup));
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = output.handle;
    startup.hStdError = error.handle;
    const bool redirected = !detached && (c.output != To::Console || c.error != To::Console);
    std::wstring command_line = L"\"" + program + L"\" " + c.arguments;
    PROCESS_INFORMATION process = {};
    const BOOL started = CreateProcessW(program.c_str(), &command_line[0], nullptr, nullptr,
                                        redirected ? TRUE : FALSE, detached ? DETACHED_PROCESS : 0,
                                        nullptr, nullptr, &startup, &process);
    check(started != FALSE,
          "cannot start " + utf8(program) + ": error " + std::to_string(GetLastError()));
    if (!started) {
        drained(output);
        drained(error);
        end_case();
        return;
    }
    CloseHandle(process.hThread);
    // A box would wait for a person: the program must show one only where it is expected.
    bool box_seen = false;
    const bool ended = wait_for_end(process, &box_seen);
    check_end(process, ended, box_seen, c.box, c.status);
    CloseHandle(process.hProcess);

    const std::string on_screen = screen_text(screen);
    const std::string output_bytes = drained(output);
    const std::string error_bytes = drained(error);
    const std::string &output_seen = c.output == To::Console ? on_screen : output_bytes;
    const std::string &error_seen = c.error == To::Console ? on_screen : error_bytes;
    std::string missing;
    if (!holds_in_order(output_seen, c.output_text, &missing))
        check(false, std::string("standard output, to ") + describe(c.output) + ", lacks \"" +
                         missing + "\": it is \"" + output_seen + "\"");
    if (!holds_in_order(error_seen, c.error_text, &missing))
        check(false, std::string("standard error, to ") + describe(c.error) + ", lacks \"" +
                         missing + "\": it is \"" + error_seen + "\"");
    if (!c.exact_output.empty())
        check_equal(output_bytes, c.exact_output,
                    std::string("what reached ") + describe(c.output));
    // A redirected stream takes nothing from the console: what the program writes to it goes
    // there alone.
    if (c.output != To::Console && c.error == To::Console && !c.output_text.empty())
        check(on_screen.find(c.output_text.front()) == std::string::npos,
              "redirected output also reached the console: \"" + on_screen + "\"");
    if (c.error != To::Console && c.output == To::Console && !c.error_text.empty())
        check(on_screen.find(c.error_text.front()) == std::string::npos,
              "redirected errors also reached the console: \"" + on_screen + "\"");
    end_case();
}

// The processes running program that are children of this driver.
std::vector<DWORD> children_running(const std::wstring &program)
{
    const std::wstring file = fs::path(program).filename().wstring();
    std::vector<DWORD> found;
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32W entry = {};
    entry.dwSize = static_cast<DWORD>(sizeof(entry));
    for (BOOL more = Process32FirstW(snapshot, &entry); more;
         more = Process32NextW(snapshot, &entry)) {
        if (entry.th32ParentProcessID == GetCurrentProcessId() &&
            _wcsicmp(entry.szExeFile, file.c_str()) == 0)
            found.push_back(entry.th32ProcessID);
    }
    CloseHandle(snapshot);
    return found;
}

// The process running program that the shell started for this driver, which was not among
// earlier, opened to be waited for; null when none comes within 10 s. (The shell may start a
// shortcut's program without handing its process back.)
HANDLE started_child(const std::wstring &program, const std::vector<DWORD> &earlier)
{
    for (int waited = 0; waited < 10000; waited += 100) {
        for (const DWORD id : children_running(program)) {
            if (std::find(earlier.begin(), earlier.end(), id) == earlier.end())
                return OpenProcess(
                    SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION | PROCESS_TERMINATE, FALSE, id);
        }
        Sleep(100);
    }
    return nullptr;
}

// Starts profile through its Start at Login shortcut, made as the program makes it (starting in
// work, with the profile's own delay), as Windows starts the Startup folder's shortcuts at
// login: through the shell, with no console and nothing redirected. Checks its exit status and
// whether it showed the box "Error", and removes the shortcut again.
void run_login_case(const char *name, const std::wstring &program, const fs::path &work,
                    const std::wstring &profile, DWORD status, bool box)
{
    begin_case(name);
    ProfileShortcut shortcut;
    shortcut.profile_name = utf8(profile);
    shortcut.executable = utf8(program);
    shortcut.working_directory = utf8(work.wstring());
    const ShortcutResult made = add_shortcut(ShortcutPlace::Login, shortcut);
    check(made.ok, "cannot make the shortcut: " + made.message);
    const std::wstring file = fs::u8path(shortcut_path(ShortcutPlace::Login, utf8(profile)));
    if (made.ok) {
        SHELLEXECUTEINFOW info = {};
        info.cbSize = static_cast<DWORD>(sizeof(info));
        info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
        info.lpVerb = L"open";
        info.lpFile = file.c_str();
        info.nShow = SW_SHOWNORMAL;
        const std::vector<DWORD> earlier = children_running(program);
        const BOOL started = ShellExecuteExW(&info);
        check(started != FALSE, "the shell did not start " + utf8(file) + ": error " +
                                    std::to_string(GetLastError()));
        PROCESS_INFORMATION process = {};
        process.hProcess = info.hProcess;
        if (started != FALSE && process.hProcess == nullptr)
            process.hProcess = started_child(program, earlier);
        if (started != FALSE)
            check(process.hProcess != nullptr, "no process of the program was seen");
        if (process.hProcess != nullptr) {
            process.dwProcessId = GetProcessId(process.hProcess);
            bool box_seen = false;
            const bool ended = wait_for_end(process, &box_seen);
            check_end(process, ended, box_seen, box, status);
            CloseHandle(process.hProcess);
        }
    }
    const ShortcutResult removed = remove_shortcut(ShortcutPlace::Login, utf8(profile));
    check(removed.ok, "cannot remove the shortcut: " + removed.message);
    end_case();
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    if (argc != 2) {
        std::printf("usage: tst_console_win <simple-dovrant.exe>\n");
        return 1;
    }
    std::error_code ec;
    const std::wstring program = fs::absolute(argv[1], ec).wstring();
    // For the shell, which starts the shortcuts.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);

    // Profiles named in scripts that Windows' ANSI code pages cannot hold all at once.
    const std::wstring cyrillic = L"Тест Профиль";
    const std::wstring greek = L"Ελληνικό προφίλ";
    const std::wstring chinese = L"中文配置";
    const std::wstring emoji = L"Rocket 🚀";

    begin_case("set-up");
    check(fs::is_regular_file(program, ec), "no program at " + utf8(program));
    // A fresh working directory with its profiles: Bad, whose only entry is a text file (it
    // cannot start: error 193); Empty, which starts nothing; Slashes, whose lines are written
    // with forward slashes, one of them gone; and the four with names in other scripts: two
    // empty, the Greek one with a text file in a Greek folder, the one with the emoji with a
    // file gone from a Chinese folder; and Unicode, saved as Notepad saves "Unicode" (UTF-16
    // with its mark), with the Greek text file, a file gone and a line of a NUL after the
    // name of a file that is there.
    const fs::path work =
        fs::temp_directory_path() / (L"dovrant-console-" + std::to_wstring(GetCurrentProcessId()));
    const fs::path profiles = work / L"profiles";
    fs::remove_all(work, ec);
    fs::create_directories(profiles, ec);
    fs::create_directories(work / L"Φάκελος", ec);
    fs::current_path(work, ec);
    const fs::path notes = work / L"notes.exe";
    const fs::path greek_notes = work / L"Φάκελος" / L"σημειώσεις.exe";
    const fs::path gone = work / L"gone.exe";
    const fs::path chinese_gone = work / L"文件" / L"🚀.exe";
    for (const fs::path &text : {notes, greek_notes})
        write_file(text, "These are notes, not a program.\r\n");
    const auto with_slashes = [](const fs::path &path) {
        return fs::path(path).generic_u8string();
    };
    write_file(profiles / L"Bad.txt", utf8(notes.wstring()) + "\r\n");
    write_file(profiles / L"Empty.txt", "");
    write_file(profiles / L"Slashes.txt",
               with_slashes(gone) + "\r\n" + with_slashes(notes) + "\r\n");
    write_file(profiles / (cyrillic + L".txt"), "");
    write_file(profiles / (greek + L".txt"), utf8(greek_notes.wstring()) + "\r\n");
    write_file(profiles / (chinese + L".txt"), "");
    write_file(profiles / (emoji + L".txt"), utf8(chinese_gone.wstring()) + "\r\n");
    const std::wstring unicode_lines = greek_notes.wstring() + L"\r\n" + gone.wstring() + L"\r\n" +
                                       notes.wstring() + L'\0' + L"x\r\n";
    std::string unicode = "\xFF\xFE";
    for (const wchar_t unit : unicode_lines) {
        unicode += char(unit & 0xFF);
        unicode += char(unit >> 8);
    }
    write_file(profiles / L"Unicode.txt", unicode);
    // The names as --list must print them: in the order the folder lists its entries.
    std::vector<std::string> names;
    std::string listed;
    for (const fs::directory_entry &entry : fs::directory_iterator(profiles, ec)) {
        names.push_back(utf8(entry.path().stem().wstring()));
        listed += names.back() + "\r\n";
    }
    check(names.size() == 8,
          "the profiles folder lists " + std::to_string(names.size()) + " profiles, not 8");
    // A console of this driver's own, which the program must find by its parent, wide enough
    // that no line of theirs wraps. The driver's reports keep going where they went.
    FreeConsole();
    check(AllocConsole() != FALSE,
          "cannot make a console: error " + std::to_string(GetLastError()));
    const HANDLE screen =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    check(screen != INVALID_HANDLE_VALUE, "cannot open the console's screen");
    SetConsoleScreenBufferSize(screen, {300, 200});
    end_case();
    if (failed_checks > 0)
        return failed_checks;

    const std::string version = "simple-dovrant 1.0.0";
    // What --version prints after its first line, and the help at its end.
    const std::string copyright = "Copyright (C) 2026 The Simple Dovrant authors";
    const std::string licence =
        "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.";
    const std::string free_software =
        "This is free software: you are free to change and redistribute it.";
    const std::string no_warranty = "There is NO WARRANTY, to the extent permitted by law.";
    const std::string version_file = version + "\r\n" + copyright + "\r\n" + licence + "\r\n" +
                                     free_software + "\r\n" + no_warranty + "\r\n";
    const std::string bad = utf8(notes.wstring());
    const std::string folder = utf8(profiles.wstring());
    const std::string cannot_start = "Cannot start '" + bad + "': Error 193: ";
    const std::string greek_cannot_start =
        "simple-dovrant: Cannot start '" + utf8(greek_notes.wstring()) + "': Error 193: ";
    const std::string emoji_skipped =
        "simple-dovrant: Skipped '" + utf8(chinese_gone.wstring()) + "': not an existing file";
    const Case cases[] = {
        {"--version on the console",
         L"--version",
         To::Console,
         To::Console,
         0,
         {version + "\n" + copyright + "\n" + licence + "\n", no_warranty},
         {},
         ""},
        {"--version into a file",
         L"--version",
         To::File,
         To::Console,
         0,
         {version},
         {},
         version_file},
        {"--version into a pipe",
         L"--version",
         To::Pipe,
         To::Console,
         0,
         {version},
         {},
         version_file},
        // The profiles folder as Windows writes paths.
        {"--help on the console",
         L"--help",
         To::Console,
         To::Console,
         0,
         {"Usage: simple-dovrant", "--run <name>", "--no-dialog", "--list", folder + "\n",
          copyright + "\n" + licence, no_warranty},
         {},
         ""},
        {"/? on the console, as --help",
         L"/?",
         To::Console,
         To::Console,
         0,
         {"Usage: simple-dovrant", "--run <name>", "--no-dialog", "--list", folder + "\n",
          copyright + "\n" + licence, no_warranty},
         {},
         ""},
        {"--list on the console, every name as it is",
         L"--list",
         To::Console,
         To::Console,
         0,
         names,
         {},
         ""},
        {"--list into a file, in UTF-8", L"--list", To::File, To::Console, 0, names, {}, listed},
        {"--list into a pipe, in UTF-8", L"--list", To::Pipe, To::Console, 0, names, {}, listed},
        {"usage error on the console",
         L"--delay 3",
         To::Console,
         To::Console,
         2,
         {},
         {"simple-dovrant: Option '--delay' goes with '--run' only.",
          "Try 'simple-dovrant --help'."},
         ""},
        {"usage error into a file, output on the console",
         L"--bogus",
         To::Console,
         To::File,
         2,
         {},
         {"simple-dovrant: Unknown option '--bogus'."},
         ""},
        {"--run of an empty profile on the console",
         L"--run Empty --delay 0",
         To::Console,
         To::Console,
         0,
         {},
         {},
         ""},
        {"--run of a missing profile on the console",
         L"--run Nothing",
         To::Console,
         To::Console,
         2,
         {},
         {"simple-dovrant: No profile 'Nothing' in " + folder + "\n"},
         ""},
        // The failure goes to the console, with Windows' own text naming the file, and no box
        // waits for a person.
        {"--run with a failure on the console",
         L"--run Bad --delay 0",
         To::Console,
         To::Console,
         1,
         {},
         {"simple-dovrant: " + cannot_start, bad},
         ""},
        // A script's "> log.txt 2> errors.txt" and "| more": the report is there, and no box
        // waits.
        {"--run with a failure, both streams into files",
         L"--run Bad --delay 0",
         To::File,
         To::File,
         1,
         {},
         {"simple-dovrant: " + cannot_start, bad},
         ""},
        {"--run with a failure, both streams into pipes",
         L"--run Bad --delay 0",
         To::Pipe,
         To::Pipe,
         1,
         {},
         {"simple-dovrant: " + cannot_start, bad},
         ""},
        {"--run of a missing profile, output into a file",
         L"--run Nothing",
         To::File,
         To::Console,
         2,
         {},
         {"simple-dovrant: No profile 'Nothing' in " + folder + "\n"},
         ""},
        // Lines written with forward slashes are reported with backslashes.
        {"--run of lines with forward slashes",
         L"--run Slashes --delay 0",
         To::Console,
         To::Pipe,
         1,
         {},
         {"simple-dovrant: Skipped '" + utf8(gone.wstring()) + "': not an existing file",
          "simple-dovrant: " + cannot_start},
         ""},
        // Decoded, as the window shows it: the Greek program's failure, the file gone skipped,
        // and the line of a NUL skipped whole, the NUL shown (notes.exe before it not tried).
        {"--run of a UTF-16 profile, into a pipe",
         L"--run Unicode --delay 0",
         To::Pipe,
         To::Pipe,
         1,
         {},
         {"simple-dovrant: Skipped '" + utf8(gone.wstring()) + "': not an existing file",
          "simple-dovrant: Skipped '" + bad + "\xE2\x90\x80x': not UTF-8 text", greek_cannot_start},
         ""},
        {"--run of a Cyrillic name on the console",
         L"--run \"" + cyrillic + L"\" --delay 0",
         To::Console,
         To::Console,
         0,
         {},
         {},
         ""},
        {"--run of a Chinese name into files",
         L"--run " + chinese + L" --delay 0",
         To::File,
         To::File,
         0,
         {},
         {},
         ""},
        {"--run of a Greek name, its failure on the console",
         L"--run \"" + greek + L"\" --delay 0",
         To::Console,
         To::Console,
         1,
         {},
         {greek_cannot_start},
         ""},
        {"--run of a Greek name, its failure into a file",
         L"--run \"" + greek + L"\" --delay 0",
         To::Console,
         To::File,
         1,
         {},
         {greek_cannot_start},
         ""},
        {"--run of a name with an emoji, its skipped line into a pipe",
         L"--run \"" + emoji + L"\" --delay 0",
         To::Pipe,
         To::Pipe,
         1,
         {},
         {emoji_skipped},
         ""},
        {"--run of a missing name with an emoji on the console",
         L"--run \"Ракета 🚀\"",
         To::Console,
         To::Console,
         2,
         {},
         {"simple-dovrant: No profile 'Ракета 🚀' in " + folder + "\n"},
         ""},
    };
    for (const Case &c : cases)
        run_case(program, screen, c);

    // Started as from Explorer, by a process with no console (which the program would find
    // and write to, as it does a command prompt's): nothing would show the report, and the box
    // does.
    CloseHandle(screen);
    FreeConsole();
    const Case unattended[] = {
        {"--run with a failure, started with nothing to show the report",
         L"--run Bad --delay 0",
         To::Nothing,
         To::Nothing,
         1,
         {},
         {},
         "",
         true},
        {"--run of a missing profile, started with nothing to show the report",
         L"--run Nothing",
         To::Nothing,
         To::Nothing,
         2,
         {},
         {},
         "",
         true},
        // Unless --no-dialog says never.
        {"--run --no-dialog with a failure, started with nothing to show the report",
         L"--run Bad --delay 0 --no-dialog",
         To::Nothing,
         To::Nothing,
         1,
         {},
         {},
         ""},
        {"--run --no-dialog of a missing profile, started with nothing to show the report",
         L"--no-dialog --run Nothing",
         To::Nothing,
         To::Nothing,
         2,
         {},
         {},
         ""},
    };
    for (const Case &c : unattended)
        run_case(program, INVALID_HANDLE_VALUE, c);

    // Started as at login: the names reach the program whole, and a failure is shown in the
    // box, as nothing else would show it.
    run_login_case("the login shortcut of a Cyrillic name", program, work, cyrillic, 0, false);
    run_login_case("the login shortcut of a Chinese name", program, work, chinese, 0, false);
    run_login_case("the login shortcut of a Greek name, with a failure", program, work, greek, 1,
                   true);
    run_login_case("the login shortcut of a name with an emoji, with a skipped line", program, work,
                   emoji, 1, true);

    fs::current_path(fs::temp_directory_path(), ec);
    fs::remove_all(work, ec);
    CoUninitialize();
    std::printf("%d failed check(s)\n", failed_checks);
    return failed_checks;
}
