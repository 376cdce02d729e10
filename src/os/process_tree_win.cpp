// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// The processes' parents from one toolhelp snapshot, taken when first asked.

#include "os/process_tree.h"
#include "os/win_text.h"

#include <tlhelp32.h>

#include <unordered_map>

struct ProcessTree::Parents {
    bool taken = false;
    std::unordered_map<std::int64_t, std::int64_t> known;
};

ProcessTree::ProcessTree() : parents_(std::make_unique<Parents>()) {}

ProcessTree::~ProcessTree() = default;

bool ProcessTree::descends_from(std::int64_t process, std::int64_t ancestor)
{
    if (process == ancestor)
        return ancestor > 0;
    if (!parents_->taken) {
        parents_->taken = true;
        const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
        if (snapshot != INVALID_HANDLE_VALUE) {
            PROCESSENTRY32W entry = {};
            entry.dwSize = static_cast<DWORD>(sizeof entry);
            for (BOOL more = Process32FirstW(snapshot, &entry); more;
                 more = Process32NextW(snapshot, &entry))
                parents_->known[entry.th32ProcessID] = entry.th32ParentProcessID;
            CloseHandle(snapshot);
        }
    }
    // A parent that has ended may have left its id to another process since, and ids are
    // reused: a bound keeps such a loop short.
    for (int depth = 0; depth < 256 && process > 0; ++depth) {
        if (process == ancestor)
            return true;
        const auto found = parents_->known.find(process);
        if (found == parents_->known.end() || found->second == process)
            return false;
        process = found->second;
    }
    return false;
}
