// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// The floor of the command-line benchmark: the least a Qt Core program can do for
// `simple-dovrant --run P --delay 0`. It makes a QCoreApplication, reads profiles/<name>.txt
// (one path a line) and starts each path with one posix_spawn in a session of its own, no
// check, no reporting, nothing waited for.
//
//   bench_spawn_floor NAME

#include <QCoreApplication>

#include <spawn.h>

#include <fstream>
#include <string>

extern char **environ;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    std::ifstream profile(std::string("profiles/") + argv[1] + ".txt");
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    int status = 0;
    for (std::string path; std::getline(profile, path);) {
        char *const arguments[] = {path.data(), nullptr};
        pid_t pid = 0;
        if (posix_spawn(&pid, path.c_str(), nullptr, &attributes, arguments, environ) != 0)
            status = 1;
    }
    posix_spawnattr_destroy(&attributes);
    return profile.eof() ? status : 1;
}
