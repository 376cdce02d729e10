// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// Whether a program runs already, from the process table of /proc: each process of this user
// is asked for its executable, and, when the program is a script, for its command line.

#include "os/running_program.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool same_file(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The whole of a small file of /proc (its size reads as 0), at most limit bytes; empty when it
// cannot be read.
std::string read_small_file(const std::string &path, size_t limit)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::string();
    std::string bytes;
    char buffer[4096];
    while (bytes.size() < limit) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        bytes.append(buffer, size_t(got));
    }
    close(fd);
    return bytes;
}

// The words of text, split at spaces and tabs.
std::vector<std::string> words_of(const std::string &text)
{
    std::vector<std::string> words;
    size_t at = 0;
    while (at < text.size()) {
        const size_t begin = text.find_first_not_of(" \t", at);
        if (begin == std::string::npos)
            break;
        size_t end = text.find_first_of(" \t", begin);
        if (end == std::string::npos)
            end = text.size();
        words.push_back(text.substr(begin, end - begin));
        at = end;
    }
    return words;
}

std::string base_name(const std::string &path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// How a running script shows in the process table: the interpreter its "#!" line names (or,
// through env, the name of the program env runs), and where its own path stands among the
// interpreter's arguments.
struct Script {
    bool is_script = false;
    bool through_env = false;
    struct stat interpreter = {}; // unless through_env
    std::string program_name;     // through_env: the name env looks up
    size_t path_index = 1;        // in the interpreter's argv
};

// As the kernel reads the "#!" line: the interpreter up to the first space or tab, and all the
// rest, trimmed, one argument.
Script script_of(const char *path)
{
    Script script;
    const std::string head = read_small_file(path, 256);
    if (head.compare(0, 2, "#!") != 0)
        return script;
    const size_t end = head.find('\n');
    const std::vector<std::string> words =
        words_of(head.substr(2, end == std::string::npos ? std::string::npos : end - 2));
    if (words.empty())
        return script;
    const std::string &interpreter = words[0];
    if (base_name(interpreter) == "env") {
        // "env NAME" runs NAME with the script; "env -S NAME ARGS" with ARGS before it.
        size_t first = 1;
        if (first < words.size() && words[first] == "-S")
            ++first;
        if (first >= words.size() || words[first][0] == '-')
            return script;
        script.through_env = true;
        script.program_name = words[first];
        script.path_index = words.size() - first;
    } else {
        if (stat(interpreter.c_str(), &script.interpreter) != 0)
            return script;
        script.path_index = words.size() > 1 ? 2 : 1;
    }
    script.is_script = true;
    return script;
}

// Whether the process whose /proc folder is proc (as "/proc/PID") is the interpreter of
// script, running the file.
bool runs_script(const std::string &proc, const struct stat &executable, const Script &script,
                 const struct stat &file)
{
    if (script.through_env) {
        char target[4096];
        const ssize_t length = readlink((proc + "/exe").c_str(), target, sizeof target - 1);
        if (length <= 0)
            return false;
        const std::string name = base_name(std::string(target, size_t(length)));
        if (name.compare(0, script.program_name.size(), script.program_name) != 0)
            return false;
    } else if (!same_file(executable, script.interpreter)) {
        return false;
    }
    const std::string command_line = read_small_file(proc + "/cmdline", 64 * 1024);
    size_t at = 0;
    for (size_t index = 0; index < script.path_index; ++index) {
        at = command_line.find('\0', at);
        if (at == std::string::npos)
            return false;
        ++at;
    }
    if (at >= command_line.size())
        return false;
    const std::string argument = command_line.substr(at, command_line.find('\0', at) - at);
    if (argument.empty())
        return false;
    // A relative path is the interpreter's, against its own working directory.
    const std::string path = argument[0] == '/' ? argument : proc + "/cwd/" + argument;
    struct stat status;
    return stat(path.c_str(), &status) == 0 && same_file(status, file);
}

} // namespace

bool program_runs(const std::string &utf8_path)
{
    if (utf8_path.empty() || utf8_path.find('\0') != std::string::npos)
        return false;
    struct stat file;
    if (stat(utf8_path.c_str(), &file) != 0 || !S_ISREG(file.st_mode))
        return false;
    const Script script = script_of(utf8_path.c_str());

    DIR *table = opendir("/proc");
    if (!table)
        return false;
    const uid_t user = getuid();
    const std::string self = std::to_string(getpid());
    bool runs = false;
    while (!runs) {
        const dirent *entry = readdir(table);
        if (!entry)
            break;
        const char *name = entry->d_name;
        if (name[0] < '1' || name[0] > '9' || self == name)
            continue;
        // A process's folder belongs to its user; those of others are passed by unread.
        struct stat owner;
        if (fstatat(dirfd(table), name, &owner, 0) != 0 || owner.st_uid != user)
            continue;
        const std::string proc = std::string("/proc/") + name;
        struct stat executable;
        if (stat((proc + "/exe").c_str(), &executable) != 0)
            continue; // a kernel thread, a zombie, or gone meanwhile
        runs = same_file(executable, file) ||
               (script.is_script && runs_script(proc, executable, script, file));
    }
    closedir(table);
    return runs;
}
