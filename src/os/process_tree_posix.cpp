// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// The processes' parents from /proc/PID/stat, read one process at a time as they are asked.

#include "os/process_tree.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>

#include <fcntl.h>
#include <unistd.h>

struct ProcessTree::Parents {
    std::unordered_map<std::int64_t, std::int64_t> known;
};

namespace {

// The parent of process; 0 when it is not there (or cannot be read).
std::int64_t parent_of(std::int64_t process)
{
    const std::string path = "/proc/" + std::to_string(process) + "/stat";
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    char buffer[1024];
    const ssize_t got = read(fd, buffer, sizeof buffer - 1);
    close(fd);
    if (got <= 0)
        return 0;
    buffer[got] = '\0';
    // "PID (COMMAND) STATE PPID ...": the command may hold anything, parentheses too.
    const char *close_parenthesis = std::strrchr(buffer, ')');
    if (!close_parenthesis || close_parenthesis[1] == '\0')
        return 0;
    const char *state = close_parenthesis + 2;
    if (*state == '\0' || state[1] != ' ')
        return 0;
    return std::strtoll(state + 2, nullptr, 10);
}

} // namespace

ProcessTree::ProcessTree() : parents_(std::make_unique<Parents>()) {}

ProcessTree::~ProcessTree() = default;

bool ProcessTree::descends_from(std::int64_t process, std::int64_t ancestor)
{
    // Up the parents to the ancestor, or to init (1) or the kernel (0); a chain is never deep,
    // and a bound keeps a table read while it changes from looping.
    for (int depth = 0; depth < 256 && process > 1; ++depth) {
        if (process == ancestor)
            return true;
        auto found = parents_->known.find(process);
        if (found == parents_->known.end())
            found = parents_->known.emplace(process, parent_of(process)).first;
        process = found->second;
    }
    return process == ancestor && ancestor > 0;
}
