// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// A helper process for tst_profile_robustness: it opens the real window in its working
// directory and either saves a profile over and over until it is killed, or loads the first
// profile and reports what that cost.
//
//   profile_child save <entries-file> <rounds>
//       Fills the launch list with the lines of entries-file, prints "ready", then saves the
//       profile rounds times, swapping the first and the last entry before each save, so that
//       the file alternates between two known contents.
//   profile_child load
//       Prints "entries <n> cpu_ms <t> rss_before_kb <k> rss_after_kb <k>": how many entries
//       the window loaded from its first profile, the processor time constructing the window
//       took, and the peak resident memory before and after.

#include "core/profiles/profile_document.h"
#include "launcher_window.h"
#include "test_support.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>

#include <sys/resource.h>

namespace {

rusage self_usage()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage;
}

// The peak resident memory of this program, from /proc: getrusage's ru_maxrss would also count
// the parent's memory, which a child carries over through fork and exec.
long peak_rss_kb()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

long long cpu_ms(const rusage &usage)
{
    const auto ms = [](const timeval &t) { return t.tv_sec * 1000LL + t.tv_usec / 1000; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

int save(const QString &entries_file, int rounds)
{
    const QStringList entries =
        QString::fromUtf8(test_support::readFile(entries_file)).split('\n', Qt::SkipEmptyParts);
    if (entries.size() < 2)
        return 2;
    // The window's save, on a document of only these entries: the lines its load kept go too.
    // The first profile, which the window would show.
    const QString name = list_profile_names(kProfilesFolder).value(0);
    if (name.isEmpty())
        return 2;
    ProfileDocument document;
    document.load(name, profile_file_in(kProfilesFolder, name));
    document.replace_entries(entries);
    std::printf("ready\n");
    std::fflush(stdout);
    const int last = entries.size() - 1;
    for (int round = 0; round < rounds; ++round) {
        document.move_entry(last, 0);
        document.move_entry(1, last);
        document.save();
    }
    std::printf("done\n");
    return 0;
}

int load()
{
    const long rss_before = peak_rss_kb();
    // A profile that is not UTF-8 text opens a box as it loads: it is answered.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, []() {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->accept();
    });
    answer.start(10);
    const rusage before = self_usage();
    MultiProfileLauncher window;
    const rusage after = self_usage();
    std::printf("entries %d cpu_ms %lld rss_before_kb %ld rss_after_kb %ld\n",
                test_support::launchList(&window)->count(), cpu_ms(after) - cpu_ms(before),
                rss_before, peak_rss_kb());
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == "save")
        return save(args[2], args[3].toInt());
    if (args.size() == 2 && args[1] == "load")
        return load();
    std::fprintf(stderr, "usage: profile_child save <entries-file> <rounds> | load\n");
    return 2;
}
