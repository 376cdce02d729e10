// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// Renaming without replacing on Windows: MoveFileExW without MOVEFILE_REPLACE_EXISTING, which
// refuses a name that is taken, and without MOVEFILE_COPY_ALLOWED, so never a copy.

#include "os/file_rename.h"
#include "os/win_text.h"

namespace {

RenameResult failure(DWORD code)
{
    RenameResult result;
    result.error_code = static_cast<int>(code);
    result.message = system_message(code);
    return result;
}

} // namespace

RenameResult rename_no_replace(const std::string &from, const std::string &to)
{
    std::wstring wide_from;
    std::wstring wide_to;
    if (!to_wide(from, &wide_from) || !to_wide(to, &wide_to))
        return failure(GetLastError());
    if (!MoveFileExW(wide_from.c_str(), wide_to.c_str(), 0))
        return failure(GetLastError());
    RenameResult result;
    result.ok = true;
    return result;
}
