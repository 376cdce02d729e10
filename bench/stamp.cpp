// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// Started by the pause benchmark: writes the CLOCK_MONOTONIC time at which it began, in
// nanoseconds, to the file of its own path with ".started" appended. It gets no arguments, so
// each entry of the profile is a copy of this program under its own name.

#include <cstdio>
#include <ctime>
#include <limits.h>
#include <string>
#include <unistd.h>

int main()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    char self[PATH_MAX];
    const ssize_t size = readlink("/proc/self/exe", self, sizeof self - 1);
    if (size <= 0)
        return 1;
    const std::string path = std::string(self, size) + ".started";
    const std::string temporary = path + ".part";
    std::FILE *file = std::fopen(temporary.c_str(), "w");
    if (!file)
        return 1;
    std::fprintf(file, "%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    if (std::fclose(file) != 0)
        return 1;
    // Renamed into place, so that a reader never sees a half-written time.
    return std::rename(temporary.c_str(), path.c_str()) == 0 ? 0 : 1;
}
