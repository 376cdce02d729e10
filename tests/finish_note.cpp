// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// Linked into every test program built for Windows. Under wine, a program whose wine server
// ends under it (wineserver crashing) is ended with exit status 0, as if it had passed. At the
// program's own end, after main has returned or exit() was called, this object writes an empty
// file where DOVRANT_FINISH_NOTE names one; cmake/wine-run.sh --test requires it of a program
// that exits with 0, since a program that wine ends never gets to write it.

#include <cstdio>
#include <cstdlib>

namespace {

struct FinishNote {
    FinishNote() = default;
    FinishNote(const FinishNote &) = delete;
    FinishNote &operator=(const FinishNote &) = delete;
    ~FinishNote()
    {
        const char *path = std::getenv("DOVRANT_FINISH_NOTE");
        if (!path || !*path)
            return;
        if (std::FILE *file = std::fopen(path, "wb"))
            std::fclose(file);
    }
};

const FinishNote finish_note;

} // namespace
