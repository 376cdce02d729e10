// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// Text between UTF-8 and UTF-16, and the system's error messages, on Windows.

#include "os/win_text.h"

// The UTF-16 form of text. False, with the reason in GetLastError(), for text that is not
// valid UTF-8: a replacement character would make it name some other file.
bool to_wide(const std::string &text, std::wstring *wide)
{
    wide->clear();
    if (text.empty())
        return true;
    const int size = static_cast<int>(text.size());
    const int length =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
    if (length <= 0)
        return false;
    wide->resize(static_cast<size_t>(length));
    return MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, &(*wide)[0],
                               length) == length;
}

std::string to_utf8(const std::wstring &wide)
{
    if (wide.empty())
        return std::string();
    const int size = static_cast<int>(wide.size());
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    if (length <= 0)
        return std::string();
    std::string text(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, &text[0], length, nullptr, nullptr);
    return text;
}

namespace {

// message with each insert "%1" (also in its long form "%1!s!") replaced by subject. Other
// inserts, "%10" among them, stay as they are: no caller has a second subject to give.
std::wstring fill_first_insert(const std::wstring &message, const std::wstring &subject)
{
    std::wstring filled;
    size_t i = 0;
    while (i < message.size()) {
        const bool insert =
            message[i] == L'%' && i + 1 < message.size() && message[i + 1] == L'1' &&
            (i + 2 == message.size() || message[i + 2] < L'0' || message[i + 2] > L'9');
        if (!insert) {
            filled += message[i++];
            continue;
        }
        filled += subject;
        i += 2;
        if (i < message.size() && message[i] == L'!') {
            const size_t end = message.find(L'!', i + 1);
            if (end != std::wstring::npos)
                i = end + 1;
        }
    }
    return filled;
}

} // namespace

// The system's description of code, without the line end FormatMessageW puts after it. The
// text is fetched with its inserts left as they are (FormatMessageW would read arguments that
// no caller passed), and "%1", which names the file in the messages that have one ("%1 is not
// a valid Win32 application."), is then filled with subject.
std::string system_message(DWORD code, const std::wstring &subject)
{
    wchar_t *buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t *>(&buffer), 0, nullptr);
    std::wstring message;
    if (length > 0 && buffer != nullptr)
        message.assign(buffer, length);
    LocalFree(buffer);
    while (!message.empty() && (message.back() == L'\r' || message.back() == L'\n'))
        message.pop_back();
    // Not every code has a text on every system; the number is still shown beside this.
    if (message.empty())
        return "Unknown error";
    return to_utf8(subject.empty() ? message : fill_first_insert(message, subject));
}
