// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// Loading, saving and editing large profiles in the real window, each against a floor that
// does the same work by hand in the same run.
//
//   bench_profiles [--sizes=1000,10000,100000] [--edit=100,1000,100000] [--workdir=DIR]
//                  [Google Benchmark options]
//
// --edit is: files added, list they are added to, list a move is made on.

#include "bench_support.h"
#include "core/profiles/profile_folder_watch.h"
#include "core/profiles/profile_format.h"
#include "launcher_window.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace bench;

namespace {

// Different programs an entry can name; larger profiles repeat them.
constexpr int kDistinctPrograms = 2000;
// Every so many entries, a line that names no file follows, a row of its own shown missing (a
// program on a drive that is not plugged in); one stands at the top too.
constexpr int kEntriesPerKeptLine = 10;

// The bytes of a profile of the entries with kept lines among them, as the launcher writes it.
QByteArray profile_with_kept_lines(const QStringList &entries)
{
    QByteArray bytes = "/media/unplugged/first program.exe\n";
    for (int i = 0; i < entries.size(); ++i) {
        bytes += entries[i].toUtf8();
        bytes += '\n';
        if (i % kEntriesPerKeptLine == kEntriesPerKeptLine - 1)
            bytes += "/media/unplugged/program " + QByteArray::number(i) + ".exe --fast\n";
    }
    return bytes;
}

struct Setup {
    QString work;
    QStringList programs;
    std::unique_ptr<MultiProfileLauncher> window;
    QComboBox *combo = nullptr;
    QListWidget *list = nullptr;
    // The floor's list: the same widget, alone, shown at the size of the window's.
    std::unique_ptr<QListWidget> floor_list;
    // The floor's kept lines, joined by LF: [0] those at the top, [i + 1] those after row i.
    std::vector<QString> floor_kept;
};

Setup *setup = nullptr;

QString load_name(int size)
{
    return QString("load-%1").arg(size);
}

QString profile_path(const QString &name)
{
    return "profiles/" + name + ".txt";
}

// The rows of a profile_with_kept_lines of size entries: the entries and the programs that are
// not there (every line names a program, found or not).
int rows_of(int size)
{
    return size + 1 + size / kEntriesPerKeptLine;
}

// The floor of loading: read the file, decode it with one QString::fromUtf8, split it at LF,
// CR LF and CR, trim each line of the profile white space, keep the comment lines beside the
// list, by row, stat each other path through QFile::encodeName, add them all to the list in one
// call and mark those that are not regular files on their items.
void floor_load(const QString &path, QListWidget *list)
{
    list->clear();
    std::vector<QString> &kept = setup->floor_kept;
    kept.assign(1, QString());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QString text = QString::fromUtf8(file.readAll());
    file.close();
    QStringList entries;
    QList<int> missing;
    const QChar *data = text.constData();
    const int size = text.size();
    int pos = 0;
    while (pos < size) {
        int end = pos;
        while (end < size && data[end] != '\n' && data[end] != '\r')
            ++end;
        int begin = pos;
        int last = end;
        while (begin < last && is_profile_space(data[begin]))
            ++begin;
        while (last > begin && is_profile_space(data[last - 1]))
            --last;
        if (begin < last) {
            const QString entry(data + begin, last - begin);
            struct stat status;
            if (entry[0] != '#') {
                if (::stat(QFile::encodeName(entry).constData(), &status) != 0 ||
                    !S_ISREG(status.st_mode))
                    missing.append(entries.size());
                entries.append(entry);
                kept.emplace_back();
            } else {
                QString &lines = kept.back();
                if (!lines.isEmpty())
                    lines += '\n';
                lines += QStringView(data + pos, end - pos);
            }
        }
        if (end + 1 < size && data[end] == '\r' && data[end + 1] == '\n')
            ++end;
        pos = end + 1;
    }
    list->addItems(entries);
    for (const int row : missing)
        list->item(row)->setData(Qt::UserRole + 1, true);
}

// The floor of saving: the list's texts as UTF-8 lines, each followed by its kept lines,
// written with one write() to a temporary file, made durable with fdatasync() and renamed over
// the target.
bool floor_save(QListWidget *list, const QString &path)
{
    const std::vector<QString> &kept = setup->floor_kept;
    QByteArray bytes;
    if (!kept[0].isEmpty())
        bytes += kept[0].toUtf8() + '\n';
    for (int row = 0; row < list->count(); ++row) {
        bytes += list->item(row)->text().toUtf8();
        bytes += '\n';
        if (!kept[row + 1].isEmpty()) {
            bytes += kept[row + 1].toUtf8();
            bytes += '\n';
        }
    }
    const QByteArray target = path.toUtf8();
    const QByteArray temporary = target + ".new";
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, bytes.constData(), bytes.size()) == bytes.size();
    const bool synced = written && ::fdatasync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    return synced && closed && ::rename(temporary.constData(), target.constData()) == 0;
}

void make_current(const QString &name)
{
    if (setup->combo->currentText() == name)
        setup->window->load_profile();
    else
        setup->combo->setCurrentText(name);
}

// Lets the window's watch of the profiles folder see the saves of the benchmarks before and
// compare the files, outside the timed loop.
void settle()
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 3 * ProfileFolderWatch::kQuietMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

void load_launcher(benchmark::State &state, int size)
{
    make_current(load_name(size));
    settle();
    for (auto _ : state) {
        setup->window->load_profile();
        if (!wait_until_painted(setup->list->viewport())) {
            state.SkipWithError("the launcher's list was not painted");
            break;
        }
    }
    if (setup->list->count() != rows_of(size))
        state.SkipWithError("the launcher loaded the wrong number of entries");
    state.SetItemsProcessed(state.iterations() * size);
}

void load_floor(benchmark::State &state, int size)
{
    const QString path = profile_path(load_name(size));
    // The same profile first, untimed, as make_current() shows it in the launcher's list: each
    // timed load then empties a list of the same size, as the launcher's does, whatever the
    // benchmark before left in it.
    floor_load(path, setup->floor_list.get());
    settle();
    for (auto _ : state) {
        floor_load(path, setup->floor_list.get());
        if (!wait_until_painted(setup->floor_list->viewport())) {
            state.SkipWithError("the floor's list was not painted");
            break;
        }
    }
    if (setup->floor_list->count() != rows_of(size))
        state.SkipWithError("the floor loaded the wrong number of entries");
    state.SetItemsProcessed(state.iterations() * size);
}

void save_launcher(benchmark::State &state, int size)
{
    make_current(load_name(size));
    const QByteArray expected = profile_with_kept_lines(repeated(setup->programs, size));
    for (auto _ : state)
        setup->window->save_profile();
    QFile file(profile_path(load_name(size)));
    if (!file.open(QIODevice::ReadOnly) || file.readAll() != expected)
        state.SkipWithError("the launcher saved other bytes");
    state.SetItemsProcessed(state.iterations() * size);
}

void save_floor(benchmark::State &state, int size)
{
    floor_load(profile_path(load_name(size)), setup->floor_list.get());
    const QString path = QString("floor/%1.txt").arg(load_name(size));
    for (auto _ : state) {
        if (!floor_save(setup->floor_list.get(), path)) {
            state.SkipWithError("the floor could not save");
            break;
        }
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) ||
        file.readAll() != profile_with_kept_lines(repeated(setup->programs, size)))
        state.SkipWithError("the floor saved other bytes");
    state.SetItemsProcessed(state.iterations() * size);
}

// Answers the file dialog that add_exes() opens with files, from a timer, and notes the moment
// it presses Open.
class FileDialogAnswer : public QObject {
  public:
    explicit FileDialogAnswer(const QStringList &files) : files_(files)
    {
        connect(&poller_, &QTimer::timeout, this, &FileDialogAnswer::poll);
        poller_.start(5);
    }
    double pressed_at() const { return pressed_at_; }
    double closed_at() const { return closed_at_; }

  private:
    void poll()
    {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poller_.stop();
        // The dialog is gone once getOpenFileNames() has returned the chosen files.
        connect(dialog, &QObject::destroyed, this, [this]() { closed_at_ = monotonic_seconds(); });
        QStringList quoted;
        for (const QString &file : files_)
            quoted.append('"' + file + '"');
        if (auto *edit = dialog->findChild<QLineEdit *>("fileNameEdit"))
            edit->setText(quoted.join(' '));
        pressed_at_ = monotonic_seconds();
        QMetaObject::invokeMethod(dialog, "accept");
        if (dialog->isVisible())
            dialog->reject();
    }

    QStringList files_;
    QTimer poller_;
    double pressed_at_ = 0;
    double closed_at_ = 0;
};

// add_exes() on a list of base entries, given added new files in the file dialog: from the
// moment the file dialog is gone until add_exes() returns (the duplicate scan, the appending and
// the save: the launcher's own part), and as counter from_open_ms from the press of Open (Qt's
// file dialog closing included).
void add_files(benchmark::State &state, int added, int base)
{
    const QString name = QString("add-%1").arg(base);
    const QByteArray original = profile_bytes(repeated(setup->programs, base));
    const QStringList chosen = make_files("chosen", added, "chosen");
    std::vector<double> from_open;
    for (auto _ : state) {
        if (!write_file(profile_path(name), original)) {
            state.SkipWithError("cannot write the profile");
            break;
        }
        make_current(name);
        FileDialogAnswer answer(chosen);
        setup->window->add_exes();
        const double returned = monotonic_seconds();
        if (answer.closed_at() == 0 || setup->list->count() != base + added) {
            state.SkipWithError("add_exes did not add the chosen files");
            break;
        }
        state.SetIterationTime(returned - answer.closed_at());
        from_open.push_back((returned - answer.pressed_at()) * 1e3);
    }
    if (!from_open.empty()) {
        std::sort(from_open.begin(), from_open.end());
        state.counters["from_open_ms"] = from_open[from_open.size() / 2];
    }
}

// One Move Up or Move Down in the middle of a long list, its save included.
void move_entry(benchmark::State &state, int size, bool up)
{
    const QString name = QString("move-%1").arg(size);
    make_current(name);
    setup->list->setCurrentRow(size / 2);
    const int step = up ? -1 : 1;
    for (auto _ : state) {
        const int row = setup->list->currentRow();
        if (up)
            setup->window->move_up();
        else
            setup->window->move_down();
        if (setup->list->currentRow() != row + step) {
            state.SkipWithError("the move did not move the current entry");
            break;
        }
        if (row + 2 * step < 0 || row + 2 * step >= size) {
            // At the end of the list: back to the middle for the next move.
            state.PauseTiming();
            setup->list->setCurrentRow(size / 2);
            state.ResumeTiming();
        }
    }
}

bool prepare(const std::vector<int> &sizes, const std::vector<int> &edit)
{
    setup->programs = make_files("programs", kDistinctPrograms, "program");
    if (setup->programs.isEmpty())
        return false;
    for (const int size : sizes) {
        if (!write_file(profile_path(load_name(size)),
                        profile_with_kept_lines(repeated(setup->programs, size))))
            return false;
    }
    // Every profile exists before the window does: the selector lists them once, at start-up.
    const QString add = QString("add-%1").arg(edit[1]);
    const QString move = QString("move-%1").arg(edit[2]);
    return write_file(profile_path(add), profile_bytes(repeated(setup->programs, edit[1]))) &&
           write_file(profile_path(move), profile_bytes(repeated(setup->programs, edit[2]))) &&
           QDir().mkpath("floor");
}

} // namespace

int main(int argc, char *argv[])
{
    const Options options(&argc, argv, {"sizes", "edit", "workdir"});
    const std::vector<int> sizes = options.numbers("sizes", {1000, 10000, 100000});
    const std::vector<int> edit = options.numbers("edit", {100, 1000, 100000});
    if (edit.size() != 3) {
        std::fprintf(stderr, "--edit takes three numbers: added,base,moved\n");
        return 2;
    }
    prepare_headless_qt();
    QApplication app(argc, argv);
    const WorkDir work(options.text("workdir", QString()));
    Setup state;
    setup = &state;
    if (!work.isValid() || !prepare(sizes, edit)) {
        std::fprintf(stderr, "cannot prepare the work directory\n");
        return 1;
    }
    state.window = std::make_unique<MultiProfileLauncher>();
    state.combo = profile_combo(state.window.get());
    state.list = launch_list(state.window.get());
    if (!state.window->is_usable() || !state.combo || !state.list)
        return 1;
    // Both lists are shown, as a user sees them, and each load is timed until its list has
    // painted.
    state.window->show();
    bool painted = wait_until_painted(state.list->viewport());
    state.floor_list = std::make_unique<QListWidget>();
    state.floor_list->setUniformItemSizes(true);
    state.floor_list->resize(state.list->size());
    state.floor_list->show();
    painted = painted && wait_until_painted(state.floor_list->viewport());
    if (!painted) {
        std::fprintf(stderr, "the lists were not painted\n");
        return 1;
    }

    for (const int size : sizes) {
        const std::string n = std::to_string(size);
        benchmark::RegisterBenchmark(("load/" + n + "/launcher").c_str(), load_launcher, size)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("load/" + n + "/floor").c_str(), load_floor, size)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("save/" + n + "/launcher").c_str(), save_launcher, size)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("save/" + n + "/floor").c_str(), save_floor, size)
            ->Unit(benchmark::kMicrosecond);
    }
    const std::string added = std::to_string(edit[0]);
    const std::string base = std::to_string(edit[1]);
    const std::string moved = std::to_string(edit[2]);
    benchmark::RegisterBenchmark(("edit/add_" + added + "_to_" + base).c_str(), add_files, edit[0],
                                 edit[1])
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("edit/move_up_" + moved).c_str(), move_entry, edit[2], true)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("edit/move_down_" + moved).c_str(), move_entry, edit[2], false)
        ->Unit(benchmark::kMillisecond);

    return run_benchmarks(argc, argv);
}
