// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// Text between this program (UTF-8) and the Win32 API (UTF-16), and the system's words for an
// error code. Windows only; shared by the *_win.cpp sources.

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <string>

// The UTF-16 form of text. False, with the reason in GetLastError(), for text that is not
// valid UTF-8: a replacement character would make it name some other file.
bool to_wide(const std::string &text, std::wstring *wide);

// The UTF-8 form of wide; empty when it cannot be converted.
std::string to_utf8(const std::wstring &wide);

// The system's description of code (a Win32 error or an HRESULT), without the line end
// FormatMessageW puts after it; "Unknown error" when the system has none. The insert "%1" of
// the messages that name a file is filled with subject (left as it is when subject is empty).
std::string system_message(DWORD code, const std::wstring &subject = std::wstring());
