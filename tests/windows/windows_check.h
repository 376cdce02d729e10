// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// The checks of the plain C++ Windows test drivers: each prints one line per case, PASS or
// FAIL with the failed checks below it, and the driver exits with the number of failures.

#include <cstdio>
#include <string>

namespace windows_check {

inline int failed_checks = 0;
inline std::string current_case;
inline bool case_failed = false;

inline void check(bool condition, const std::string &what)
{
    if (condition)
        return;
    ++failed_checks;
    case_failed = true;
    std::printf("  FAIL %s: %s\n", current_case.c_str(), what.c_str());
}

inline void check_equal(const std::string &actual, const std::string &expected,
                        const std::string &what)
{
    check(actual == expected, what + " is \"" + actual + "\", expected \"" + expected + "\"");
}

inline void begin_case(const std::string &name)
{
    current_case = name;
    case_failed = false;
}

inline void end_case()
{
    std::printf("%s %s\n", case_failed ? "FAIL" : "PASS", current_case.c_str());
    std::fflush(stdout);
}

} // namespace windows_check
