// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// Starting programs: the launcher's cost per start against posix_spawn() of the same program,
// how far each start of a run falls from its planned moment i·d after the click, the same for
// entries with pauses of their own, and how soon after a window's map the wait for it lets the
// next program start (with an X server: DISPLAY, as under xvfb-run).
//
//   bench_launch [--delay=1] [--workdir=DIR] [Google Benchmark options]

#include "bench_support.h"
#include "core/launch/launch_sequence.h"
#include "launcher_window.h"
#include "os/process_start.h"
#include "os/window_wait.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QListWidget>
#include <QSpinBox>
#include <QThread>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <iterator>
#include <memory>
#include <vector>

// Times single program starts and paced runs, both through the launcher and with bare
// posix_spawn() calls in the same process. main() has prepare() write the profiles and program
// copies, then creates the window and registers the benchmarks, which reach all of it through the
// global setup. Each benchmark reads the monotonic clock itself and reports the span by hand, so
// clean-up and waiting for results stay out of the time. In the paced runs each started program
// leaves its start time in a ".started" file beside it, and the errors are computed from those
// files.
extern char **environ;

using namespace bench;

namespace {

constexpr int kPauseEntries = 3;
// The pauses of their own after the entries of that run, in delays, and when each start is
// planned after the first: 0, d, d and 3·d.
const int kOwnPauses[] = {1, 0, 2};
const double kOwnPlan[] = {0, 1, 1, 3};

struct Setup {
    QString noop;
    QStringList stamped;
    QStringList own_stamped; // the run with pauses of their own: one more entry
    QString after_window;    // the program started once the window waited for is mapped
    int delay = 1;
    std::unique_ptr<MultiProfileLauncher> window;
    QComboBox *combo = nullptr;
};

// Points at a local of main(), set before prepare() runs. The registered functions receive only
// the benchmark state, so this is their way to the window and the programs.
Setup *setup = nullptr;

// Lets the program just started end, and the launcher collect it as it does in its event loop,
// so that starts do not pile up and each is measured on a quiet machine.
void settle()
{
    QThread::usleep(1000);
    QCoreApplication::processEvents();
    // processEvents() leaves deferred deletions pending when no event loop is running, as here, so
    // objects released with deleteLater() would pile up over the iterations without this call.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Closes any modal box the launcher shows while it runs (a start that failed) and notes its
// text, so that the benchmark reports it instead of waiting for a person.
class BoxCatcher : public QObject {
  public:
    BoxCatcher()
    {
        // A modal box runs its own event loop inside the launcher's call, and that loop is what
        // lets this timer fire. Closing the box ends the loop and the call returns. The title of
        // the last box closed is kept; callers take an empty one as no box.
        connect(&poller_, &QTimer::timeout, this, [this]() {
            if (QWidget *box = QApplication::activeModalWidget()) {
                seen_ = box->windowTitle();
                box->close();
            }
        });
        poller_.start(20);
    }
    QString seen() const { return seen_; }

  private:
    QTimer poller_;
    QString seen_;
};

void start_posix_spawn(benchmark::State &state)
{
    QByteArray path = setup->noop.toUtf8();
    // The argument array needs writable pointers and a null at its end, hence the non-const path.
    char *const arguments[] = {path.data(), nullptr};
    for (auto _ : state) {
        pid_t pid = 0;
        const double begun = monotonic_seconds();
        // posix_spawn() returns the error number itself, so errno is not consulted.
        const int error = posix_spawn(&pid, path.constData(), nullptr, nullptr, arguments, environ);
        const double returned = monotonic_seconds();
        if (error != 0) {
            state.SkipWithError("posix_spawn failed");
            break;
        }
        // Reaped after the second clock reading: the program's own run time is not counted, and no
        // zombie is left per iteration.
        waitpid(pid, nullptr, 0);
        settle();
        state.SetIterationTime(returned - begun);
    }
}

void start_launcher(benchmark::State &state)
{
    // Converted once, outside the loop, so the timed span holds only the call.
    const std::string path = setup->noop.toStdString();
    for (auto _ : state) {
        const double begun = monotonic_seconds();
        const StartResult result = start_detached(path);
        const double returned = monotonic_seconds();
        if (!result.ok) {
            state.SkipWithError(("start_detached failed: " + result.message).c_str());
            break;
        }
        settle();
        state.SetIterationTime(returned - begun);
    }
}

// The whole command on a profile of one entry: no pause follows the only start.
void run_one_entry(benchmark::State &state)
{
    setup->combo->setCurrentText("one");
    for (auto _ : state) {
        // A new catcher for each iteration starts with an empty title, and it is built before the
        // clock is read.
        BoxCatcher catcher;
        const double begun = monotonic_seconds();
        setup->window->run_exes_with_delay();
        const double returned = monotonic_seconds();
        if (!catcher.seen().isEmpty()) {
            state.SkipWithError(("the launcher showed " + catcher.seen()).toUtf8().constData());
            break;
        }
        settle();
        state.SetIterationTime(returned - begun);
    }
}

// Reads whole nanoseconds and gives seconds: "1500000000" becomes 1.5. A file that is missing,
// empty or not a number gives false and never a nonzero time, so callers can use 0 as "no stamp
// yet".
bool read_stamp(const QString &path, double *seconds)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bool ok = false;
    *seconds = file.readAll().trimmed().toLongLong(&ok) * 1e-9;
    return ok;
}

// One run of kPauseEntries entries; the counters are each start's distance from i·d after
// the click, in milliseconds.
void pause_error(benchmark::State &state)
{
    setup->combo->setCurrentText("pause");
    delay_spin(setup->window.get())->setValue(setup->delay);
    for (auto _ : state) {
        // A stamp left from an earlier run would be accepted at once as this run's start.
        for (const QString &entry : setup->stamped)
            QFile::remove(entry + ".started");
        BoxCatcher catcher;
        const double clicked = monotonic_seconds();
        setup->window->run_exes_with_delay();
        const double returned = monotonic_seconds();
        double largest = 0;
        for (int i = 0; i < setup->stamped.size(); ++i) {
            double started = 0;
            // The run can return before the last program has written its stamp, so each one is
            // polled for up to 5000 sleeps of 1 ms, at least 5 seconds.
            for (int wait = 0; wait < 5000 && !read_stamp(setup->stamped[i] + ".started", &started);
                 ++wait)
                QThread::msleep(1);
            if (started == 0) {
                state.SkipWithError("a started program left no time");
                return;
            }
            // With a delay of 1, a click at 100.000 and entry 2 started at 102.004, the error is 4
            // ms. The sign is dropped, so an early start counts like a late one.
            const double error_ms = std::fabs(started - clicked - i * setup->delay) * 1e3;
            state.counters["error_" + std::to_string(i) + "_ms"] = error_ms;
            largest = std::max(largest, error_ms);
        }
        if (!catcher.seen().isEmpty()) {
            state.SkipWithError(("the launcher showed " + catcher.seen()).toUtf8().constData());
            return;
        }
        state.counters["largest_error_ms"] = largest;
        settle();
        state.SetIterationTime(returned - clicked);
    }
}

// The floor of the pause error: the same run written by hand, each start a bare posix_spawn()
// after an absolute clock_nanosleep() to i·d after the "click"; counters as for pause_error.
void pause_floor(benchmark::State &state)
{
    std::vector<QByteArray> paths;
    for (const QString &entry : setup->stamped)
        paths.push_back(entry.toUtf8());
    for (auto _ : state) {
        for (const QString &entry : setup->stamped)
            QFile::remove(entry + ".started");
        timespec click{};
        clock_gettime(CLOCK_MONOTONIC, &click);
        const double clicked = double(click.tv_sec) + double(click.tv_nsec) * 1e-9;
        std::vector<pid_t> children;
        for (size_t i = 0; i < paths.size(); ++i) {
            timespec due = click;
            // Each deadline is counted from the click and not from the previous start, so one late
            // start does not shift the next. Adding whole seconds keeps tv_nsec in range.
            due.tv_sec += time_t(i) * setup->delay;
            // The deadline is absolute, so sleeping again after a signal does not lengthen the
            // pause. For entry 0 it has already passed and the call returns at once.
            while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &due, nullptr) == EINTR) {
            }
            char *const arguments[] = {paths[i].data(), nullptr};
            pid_t pid = 0;
            if (posix_spawn(&pid, paths[i].constData(), nullptr, nullptr, arguments, environ) !=
                0) {
                state.SkipWithError("posix_spawn failed");
                return;
            }
            children.push_back(pid);
        }
        const double returned = monotonic_seconds();
        // Once the children have exited their stamps are complete, so one read each is enough
        // below, without polling.
        for (const pid_t pid : children)
            waitpid(pid, nullptr, 0);
        for (size_t i = 0; i < paths.size(); ++i) {
            double started = 0;
            if (!read_stamp(setup->stamped[i] + ".started", &started)) {
                state.SkipWithError("a started program left no time");
                return;
            }
            state.counters["error_" + std::to_string(i) + "_ms"] =
                std::fabs(started - clicked - double(i) * setup->delay) * 1e3;
        }
        state.SetIterationTime(returned - clicked);
    }
}

// The run of entries with pauses of their own, through the engine as a run hands them: the
// error of start i is how far it falls from its plan (kOwnPlan, in delays) after the call.
void pause_own(benchmark::State &state)
{
    QList<LaunchEntry> entries;
    for (int i = 0; i < setup->own_stamped.size(); ++i) {
        entries.append({setup->own_stamped[i], EntryOptions()});
        if (i < int(std::size(kOwnPauses)))
            entries.last().options.pause_seconds = kOwnPauses[i] * setup->delay;
    }
    for (auto _ : state) {
        for (const QString &entry : setup->own_stamped)
            QFile::remove(entry + ".started");
        // The profile's delay would make every start late by far, were it taken instead.
        LaunchSequence sequence(entries, 5);
        QEventLoop loop;
        QObject::connect(&sequence, &LaunchSequence::finished, &loop, &QEventLoop::quit);
        const double clicked = monotonic_seconds();
        sequence.start();
        if (sequence.is_running())
            loop.exec();
        const double returned = monotonic_seconds();
        for (int i = 0; i < setup->own_stamped.size(); ++i) {
            double started = 0;
            for (int wait = 0;
                 wait < 5000 && !read_stamp(setup->own_stamped[i] + ".started", &started); ++wait)
                QThread::msleep(1);
            if (started == 0) {
                state.SkipWithError("a started program left no time");
                return;
            }
            state.counters["error_" + std::to_string(i) + "_ms"] =
                std::fabs(started - clicked - kOwnPlan[i] * setup->delay) * 1e3;
        }
        settle();
        state.SetIterationTime(returned - clicked);
    }
}

// The wait for a window: a program that maps its window 300 ms after its start, waited for with
// no pause after it, then one that notes when it began; the reaction is how long after the map
// (as the X server had done it) the second one began.
void window_reaction(benchmark::State &state)
{
    const QString stamp = QDir::current().absoluteFilePath("window/mapped");
    LaunchEntry waited{QString::fromUtf8(DOVRANT_WINDOW_CHILD), EntryOptions()};
    waited.options.wait_for_window_seconds = 10;
    waited.options.pause_seconds = 0;
    waited.options.arguments = "stamp=" + stamp + " map_after_ms=300 live_ms=300";
    const QList<LaunchEntry> entries = {waited, {setup->after_window, EntryOptions()}};
    for (auto _ : state) {
        QFile::remove(stamp);
        QFile::remove(setup->after_window + ".started");
        LaunchSequence sequence(entries, 0);
        QEventLoop loop;
        QObject::connect(&sequence, &LaunchSequence::finished, &loop, &QEventLoop::quit);
        sequence.start();
        if (sequence.is_running())
            loop.exec();
        double started = 0;
        for (int wait = 0; wait < 5000 && !read_stamp(setup->after_window + ".started", &started);
             ++wait)
            QThread::msleep(1);
        QFile file(stamp);
        const double mapped =
            file.open(QIODevice::ReadOnly) ? file.readAll().split(' ').value(1).toDouble() : 0;
        if (started == 0 || mapped == 0) {
            state.SkipWithError("the window or the next program left no time");
            return;
        }
        state.counters["reaction_ms"] = (started - mapped) * 1e3;
        state.SetIterationTime(std::max(0.0, started - mapped));
        // Until the window's program has ended and been collected.
        QThread::msleep(400);
        settle();
    }
}

bool copy_stamp(const QString &copy)
{
    return QFile::copy(QString::fromUtf8(DOVRANT_STAMP), copy) &&
           QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool prepare()
{
    setup->noop = QString::fromUtf8(DOVRANT_NOOP);
    if (!write_file("profiles/one.txt", profile_bytes({setup->noop})) || !QDir().mkpath("pause") ||
        !QDir().mkpath("own") || !QDir().mkpath("window"))
        return false;
    for (int i = 0; i < kPauseEntries; ++i) {
        const QString copy = QDir("pause").absoluteFilePath(QString("entry-%1").arg(i));
        if (!copy_stamp(copy))
            return false;
        setup->stamped.append(copy);
    }
    for (int i = 0; i < int(std::size(kOwnPlan)); ++i) {
        const QString copy = QDir("own").absoluteFilePath(QString("entry-%1").arg(i));
        if (!copy_stamp(copy))
            return false;
        setup->own_stamped.append(copy);
    }
    setup->after_window = QDir("window").absoluteFilePath("after");
    return copy_stamp(setup->after_window) &&
           write_file("profiles/pause.txt", profile_bytes(setup->stamped));
}

} // namespace

int main(int argc, char *argv[])
{
    const Options options(&argc, argv, {"delay", "workdir"});
    prepare_headless_qt();
    QApplication app(argc, argv);
    const WorkDir work(options.text("workdir", QString()));
    Setup state;
    setup = &state;
    state.delay = options.text("delay", "1").toInt();
    if (!work.isValid() || !prepare()) {
        std::fprintf(stderr, "cannot prepare the work directory\n");
        return 1;
    }
    state.window = std::make_unique<MultiProfileLauncher>();
    state.combo = profile_combo(state.window.get());
    if (!state.window->is_usable() || !state.combo)
        return 1;

    benchmark::RegisterBenchmark("start/posix_spawn", start_posix_spawn)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("start/start_detached", start_launcher)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("start/run_one_entry", run_one_entry)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("pause/" + std::to_string(state.delay) + "s").c_str(),
                                 pause_error)
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);

    benchmark::RegisterBenchmark("pause/floor", pause_floor)
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("pause/own/" + std::to_string(state.delay) + "s").c_str(),
                                 pause_own)
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    // Only with an X server to map the window on.
    if (window_wait_support() == WindowWaitSupport::available)
        benchmark::RegisterBenchmark("window/reaction", window_reaction)
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);

    return run_benchmarks(argc, argv);
}
