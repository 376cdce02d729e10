// The Windows program's command line in a console, natively or under wine. The program is a
// GUI-subsystem program, which Windows starts without a console: --help, --version, --list and
// --run must still write to the console of the process that started them (as cmd.exe does,
// without redirection), and into a file or a pipe when their output is redirected. This driver
// makes a console of its own, starts the real program in it as cmd.exe would, and reads back
// what reached the console's screen, the file or the pipe, and the exit status.
//   tst_console_win <simple-dovrant.exe>
// Plain C++ and Win32. Prints one line per case and exits with the number of failed checks.

#include "windows_check.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace windows_check;

namespace {

// Where a standard stream of the started program goes.
enum class To { Console, File, Pipe };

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
    return to == To::Console ? "the console" : to == To::File ? "a file" : "a pipe";
}

void run_case(const std::wstring &program, HANDLE screen, const Case &c)
{
    begin_case(c.name);
    clear_screen(screen);
    Redirection output = redirect(c.output, L"output.txt");
    Redirection error = redirect(c.error, L"error.txt");

    // As Windows starts a GUI program from cmd.exe: with the standard handles cmd.exe
    // redirected, and none for a stream it left alone, since a GUI program gets no console of
    // its own. (Wine would hand it the console's handles; Windows does not.)
    STARTUPINFOW startup = {};
    startup.cb = static_cast<DWORD>(sizeof(startup));
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = output.handle;
    startup.hStdError = error.handle;
    const bool redirected = c.output != To::Console || c.error != To::Console;
    std::wstring command_line = L"\"" + program + L"\" " + c.arguments;
    PROCESS_INFORMATION process = {};
    const BOOL started =
        CreateProcessW(program.c_str(), &command_line[0], nullptr, nullptr,
                       redirected ? TRUE : FALSE, 0, nullptr, nullptr, &startup, &process);
    check(started != FALSE,
          "cannot start " + utf8(program) + ": error " + std::to_string(GetLastError()));
    if (!started) {
        drained(output);
        drained(error);
        end_case();
        return;
    }
    CloseHandle(process.hThread);
    // A box would wait for a person: the program must not show one here.
    if (WaitForSingleObject(process.hProcess, 60000) != WAIT_OBJECT_0) {
        check(false, "still running after 60 s (waiting for a box?)");
        TerminateProcess(process.hProcess, 255);
        WaitForSingleObject(process.hProcess, 10000);
    }
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hProcess);
    check(status == c.status,
          "exit status " + std::to_string(status) + ", expected " + std::to_string(c.status));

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

} // namespace

int wmain(int argc, wchar_t **argv)
{
    if (argc != 2) {
        std::printf("usage: tst_console_win <simple-dovrant.exe>\n");
        return 1;
    }
    std::error_code ec;
    const std::wstring program = fs::absolute(argv[1], ec).wstring();

    begin_case("set-up");
    check(fs::is_regular_file(program, ec), "no program at " + utf8(program));
    // A fresh working directory with two profiles: one whose only entry is a text file (it
    // cannot start: error 193), and one that starts nothing.
    const fs::path work =
        fs::temp_directory_path() / (L"dovrant-console-" + std::to_wstring(GetCurrentProcessId()));
    fs::remove_all(work, ec);
    fs::create_directories(work / L"profiles", ec);
    fs::current_path(work, ec);
    write_file(work / L"notes.exe", "These are notes, not a program.\r\n");
    write_file(work / L"profiles" / L"Bad.txt", utf8((work / L"notes.exe").wstring()) + "\r\n");
    write_file(work / L"profiles" / L"Empty.txt", "");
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
    const std::string bad = utf8((work / L"notes.exe").wstring());
    const Case cases[] = {
        {"--version on the console", L"--version", To::Console, To::Console, 0, {version}, {}, ""},
        {"--version into a file",
         L"--version",
         To::File,
         To::Console,
         0,
         {version},
         {},
         version + "\r\n"},
        {"--version into a pipe",
         L"--version",
         To::Pipe,
         To::Console,
         0,
         {version},
         {},
         version + "\r\n"},
        {"--help on the console",
         L"--help",
         To::Console,
         To::Console,
         0,
         {"Usage: simple-dovrant", "--run <name>", "--list"},
         {},
         ""},
        {"--list on the console", L"--list", To::Console, To::Console, 0, {"Bad\nEmpty\n"}, {}, ""},
        {"--list into a file",
         L"--list",
         To::File,
         To::Console,
         0,
         {"Bad"},
         {},
         "Bad\r\nEmpty\r\n"},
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
         {"simple-dovrant: No profile 'Nothing' in "},
         ""},
        // The failure goes to the console, with Windows' own text naming the file, and no box
        // waits for a person.
        {"--run with a failure on the console",
         L"--run Bad --delay 0",
         To::Console,
         To::Console,
         1,
         {},
         {"simple-dovrant: Cannot start '" + bad + "': Error 193: ", bad},
         ""},
    };
    for (const Case &c : cases)
        run_case(program, screen, c);

    CloseHandle(screen);
    fs::current_path(fs::temp_directory_path(), ec);
    fs::remove_all(work, ec);
    std::printf("%d failed check(s)\n", failed_checks);
    return failed_checks;
}
