// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// Whether a program runs already, from the system's list of processes (a toolhelp snapshot):
// each process of this session whose file name is the program's is asked for its image path.

#include "os/running_program.h"
#include "os/win_text.h"

#include <tlhelp32.h>

#include <string>

namespace {

// The absolute, long form of path (no 8.3 short names), as an image path is written; empty
// when the file is not there.
std::wstring image_form(const std::wstring &path)
{
    std::wstring full(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), &full[0], nullptr);
        if (length == 0)
            return std::wstring();
        if (length < full.size()) {
            full.resize(length);
            break;
        }
        full.resize(length);
    }
    std::wstring long_form(full.size() + MAX_PATH, L'\0');
    const DWORD length =
        GetLongPathNameW(full.c_str(), &long_form[0], static_cast<DWORD>(long_form.size()));
    if (length == 0 || length >= long_form.size())
        return std::wstring();
    long_form.resize(length);
    return long_form;
}

bool same_text_ignoring_case(const wchar_t *a, int a_length, const wchar_t *b, int b_length)
{
    return CompareStringOrdinal(a, a_length, b, b_length, TRUE) == CSTR_EQUAL;
}

// The image path of the process id, empty when it cannot be asked.
std::wstring image_path(DWORD id)
{
    const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id);
    if (process == nullptr)
        return std::wstring();
    std::wstring path(32768, L'\0');
    DWORD size = static_cast<DWORD>(path.size());
    const BOOL ok = QueryFullProcessImageNameW(process, 0, &path[0], &size);
    CloseHandle(process);
    if (!ok)
        return std::wstring();
    path.resize(size);
    return path;
}

} // namespace

bool program_runs(const std::string &utf8_path)
{
    std::wstring wide;
    if (utf8_path.empty() || !to_wide(utf8_path, &wide))
        return false;
    const std::wstring path = image_form(wide);
    if (path.empty())
        return false;
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return false;
    const size_t slash = path.find_last_of(L"\\/");
    const std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);

    DWORD session = 0;
    const DWORD self = GetCurrentProcessId();
    if (!ProcessIdToSessionId(self, &session))
        return false;
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return false;
    PROCESSENTRY32W entry = {};
    entry.dwSize = static_cast<DWORD>(sizeof entry);
    bool runs = false;
    for (BOOL more = Process32FirstW(snapshot, &entry); more && !runs;
         more = Process32NextW(snapshot, &entry)) {
        const DWORD id = entry.th32ProcessID;
        DWORD its_session = 0;
        // Its file name first, which the snapshot holds: only a process of that name is opened.
        if (id == 0 || id == self ||
            !same_text_ignoring_case(entry.szExeFile, -1, name.c_str(),
                                     static_cast<int>(name.size())) ||
            !ProcessIdToSessionId(id, &its_session) || its_session != session)
            continue;
        std::wstring image = image_path(id);
        if (image.empty())
            continue;
        if (!same_text_ignoring_case(image.c_str(), static_cast<int>(image.size()), path.c_str(),
                                     static_cast<int>(path.size()))) {
            image = image_form(image);
            runs = !image.empty() &&
                   same_text_ignoring_case(image.c_str(), static_cast<int>(image.size()),
                                           path.c_str(), static_cast<int>(path.size()));
        } else {
            runs = true;
        }
    }
    CloseHandle(snapshot);
    return runs;
}
