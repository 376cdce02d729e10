// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#include "core/program/window_module.h"

#include "core/text/standard_text.h"
#include "os/executable_path.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QString>
#include <QStringList>

namespace {

using RunWindow = int (*)(int *argc, char **argv);
using ShowFailureBox = void (*)(int *argc, char **argv, const QString *title, const QString *text);

// Where the module may be: the program's library folder as installed, relative to the folder
// of the executable, then the executable's own folder (a build tree, Windows).
QStringList module_paths()
{
    const QString folder = QString::fromStdString(executable_folder_utf8());
    const QString file = QStringLiteral(DOVRANT_WINDOW_MODULE_FILE);
    if (folder.isEmpty())
        return {file};
    return {folder + '/' + QStringLiteral(DOVRANT_WINDOW_MODULE_DIR) + '/' + file,
            folder + '/' + file};
}

// The entry point symbol of the window's module, loaded on the first call and kept loaded to
// the end of the process; null, with a line on standard error, when it cannot be had.
QFunctionPointer module_entry(const char *symbol)
{
    QString error;
    const QStringList paths = module_paths();
    for (const QString &path : paths) {
        // A place without the module costs one look, not one for each name QLibrary tries. The
        // last is tried whatever: a bare name is the system's to search for, and where there is
        // no module at all QLibrary's words tell of it.
        if (&path != &paths.last() && !QFileInfo::exists(path))
            continue;
        QLibrary module(path);
        module.setLoadHints(QLibrary::PreventUnloadHint);
        if (!module.load()) {
            if (error.isEmpty())
                error = module.errorString();
            continue;
        }
        if (QFunctionPointer entry = module.resolve(symbol))
            return entry;
        error = module.errorString();
        break;
    }
    // Through write_standard rather than the C runtime's stderr, which a Windows program of the
    // GUI subsystem has bound to nothing: redirected, the line reaches the file or the pipe.
    write_standard_text(
        StandardStream::Error,
        "simple-dovrant: " +
            QCoreApplication::translate("CommandLine", "Cannot load the window: %1").arg(error) +
            '\n');
    return nullptr;
}

} // namespace

int run_window_module(int &argc, char **argv)
{
    const auto run = reinterpret_cast<RunWindow>(module_entry("dovrant_run_window"));
    return run ? run(&argc, argv) : 1;
}

void show_failure_box_of_window_module(int &argc, char **argv, const QString &title,
                                       const QString &text)
{
    const auto show = reinterpret_cast<ShowFailureBox>(module_entry("dovrant_show_failure_box"));
    if (show)
        show(&argc, argv, &title, &text);
}
