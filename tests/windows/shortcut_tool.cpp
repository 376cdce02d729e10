// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// Shortcuts and known folders for the Windows tests' shell scripts, which cannot read a .lnk
// file or ask the shell where its folders are. Prints UTF-8, one "key=value" a line.
//   shortcut_tool folders                       the folders of this user the tests look into
//   shortcut_tool read <file.lnk>               a shortcut's target, arguments and "Start in"
//   shortcut_tool make <file.lnk> <target> <arguments> <start in>
// Exits with 0, or 1 (and a message) when the shell could not do it.

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <knownfolders.h>
#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <cstdio>
#include <string>

namespace {

// Writes one line of the output, converting the value from UTF-16 to UTF-8. An empty value still
// gives its line, "key=" with nothing after it.
void print(const char *key, const std::wstring &value)
{
    const int size = static_cast<int>(value.size());
    // One UTF-16 unit needs at most three bytes in UTF-8, so four per unit always leaves room: 5
    // units get 20 bytes, and the resize then cuts the string to the count really written.
    std::string text(static_cast<size_t>(size) * 4, '\0');
    text.resize(
        static_cast<size_t>(WideCharToMultiByte(CP_UTF8, 0, value.data(), size, &text[0],
                                                static_cast<int>(text.size()), nullptr, nullptr)));
    std::printf("%s=%s\n", key, text.c_str());
}

int fail(const char *what, HRESULT result)
{
    // Goes to stderr, so that a script reading stdout finds only "key=value" lines there.
    std::fprintf(stderr, "shortcut_tool: %s failed: 0x%08lx\n", what,
                 static_cast<unsigned long>(result));
    return 1;
}

int folders()
{
    const struct {
        const char *key;
        const KNOWNFOLDERID &id;
    } known[] = {{"programs", FOLDERID_Programs},
                 {"startup", FOLDERID_Startup},
                 {"local_app_data", FOLDERID_LocalAppData},
                 {"app_data", FOLDERID_RoamingAppData}};
    for (const auto &folder : known) {
        wchar_t *path = nullptr;
        // KF_FLAG_CREATE has the shell make a folder that does not exist yet. A failure ends the
        // loop, with the lines of the folders before it already printed.
        const HRESULT result = SHGetKnownFolderPath(folder.id, KF_FLAG_CREATE, nullptr, &path);
        if (FAILED(result))
            return fail(folder.key, result);
        print(folder.key, path);
        // The shell allocated the path; print has made its own copy by now.
        CoTaskMemFree(path);
    }
    return 0;
}

int read(const wchar_t *file)
{
    IShellLinkW *link = nullptr;
    IPersistFile *persist = nullptr;
    HRESULT result = CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                                      IID_IShellLinkW, reinterpret_cast<void **>(&link));
    if (FAILED(result))
        return fail("CoCreateInstance", result);
    result = link->QueryInterface(IID_IPersistFile, reinterpret_cast<void **>(&persist));
    // From here each step runs only if the ones before it succeeded, so result keeps the first
    // failure and the releases below are reached either way.
    if (SUCCEEDED(result))
        result = persist->Load(file, STGM_READ);
    wchar_t target[MAX_PATH] = {};
    wchar_t arguments[4096] = {};
    wchar_t folder[MAX_PATH] = {};
    // SLGP_RAWPATH gives the target as the shortcut stores it, with environment variables such as
    // %windir% not expanded.
    if (SUCCEEDED(result))
        result = link->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH);
    if (SUCCEEDED(result))
        result = link->GetArguments(arguments, 4096);
    if (SUCCEEDED(result))
        result = link->GetWorkingDirectory(folder, MAX_PATH);
    if (persist != nullptr)
        persist->Release();
    link->Release();
    // Checked before anything is printed: a shortcut read only in part gives no lines at all.
    if (FAILED(result))
        return fail("reading the shortcut", result);
    print("target", target);
    print("arguments", arguments);
    print("start_in", folder);
    return 0;
}

int make(const wchar_t *file, const wchar_t *target, const wchar_t *arguments,
         const wchar_t *folder)
{
    IShellLinkW *link = nullptr;
    IPersistFile *persist = nullptr;
    HRESULT result = CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                                      IID_IShellLinkW, reinterpret_cast<void **>(&link));
    if (FAILED(result))
        return fail("CoCreateInstance", result);
    // A braced list is evaluated in order, and all four calls run even if an early one fails.
    const HRESULT steps[] = {
        link->SetPath(target), link->SetArguments(arguments), link->SetWorkingDirectory(folder),
        link->QueryInterface(IID_IPersistFile, reinterpret_cast<void **>(&persist))};
    // Keeps the first failure: with S_OK, E_FAIL, S_OK, E_NOINTERFACE the result is E_FAIL.
    for (const HRESULT step : steps)
        result = FAILED(result) ? result : step;
    if (SUCCEEDED(result))
        result = persist->Save(file, TRUE);
    // Still null if QueryInterface failed.
    if (persist != nullptr)
        persist->Release();
    link->Release();
    return FAILED(result) ? fail("saving the shortcut", result) : 0;
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const std::wstring command = argc > 1 ? argv[1] : L"";
    // Stays 2 for a wrong command or count, apart from the 1 of a shell failure. argc counts the
    // program's name too, so make with its four values is 6, and an empty value must still be
    // passed as an argument.
    int status = 2;
    if (command == L"folders" && argc == 2)
        status = folders();
    else if (command == L"read" && argc == 3)
        status = read(argv[2]);
    else if (command == L"make" && argc == 6)
        status = make(argv[2], argv[3], argv[4], argv[5]);
    else
        std::fprintf(stderr, "usage: shortcut_tool folders | read <file.lnk> | "
                             "make <file.lnk> <target> <arguments> <start in>\n");
    // Comes after the commands have returned, since they release their COM interfaces themselves.
    CoUninitialize();
    return status;
}
