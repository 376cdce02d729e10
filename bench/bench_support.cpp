// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#include "bench_support.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QSpinBox>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <ctime>

namespace bench {

// Sets the in-process benchmarks up and drives their widgets: it takes the program's own options
// out of argv, quiets and configures Qt, enters a work directory, fills it with files, finds
// controls in a window and pumps events until a widget paints. Order matters: Options shortens
// argc and argv before run_benchmarks passes them to Google Benchmark, where leftover arguments
// end the run with 2. WorkDir changes the process's current directory, so relative paths given to
// write_file and make_files resolve inside it from then on.
Options::Options(int *argc, char **argv, const QStringList &names) : names_(names)
{
    for (int i = 0; i < names.size(); ++i)
        values_.append(QString());
    // Arguments that stay are moved down over those taken; kept never passes i, so no unread
    // argument is overwritten. With the name "dir", {prog, --dir=x, --other} becomes {prog,
    // --other} and argc 2.
    int kept = 1;
    for (int i = 1; i < *argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        bool ours = false;
        for (int n = 0; n < names.size(); ++n) {
            const QString prefix = "--" + names[n] + '=';
            if (arg.startsWith(prefix)) {
                values_[n] = arg.mid(prefix.size());
                ours = true;
            }
        }
        if (!ours)
            argv[kept++] = argv[i];
    }
    *argc = kept;
    argv[kept] = nullptr;
}

QString Options::text(const QString &name, const QString &fallback) const
{
    const int n = names_.indexOf(name);
    // An option given as --name= counts as not given. The test for n < 0 comes first and guards
    // the index.
    return n < 0 || values_[n].isEmpty() ? fallback : values_[n];
}

std::vector<int> Options::numbers(const QString &name, const std::vector<int> &fallback) const
{
    const QString value = text(name, QString());
    if (value.isEmpty())
        return fallback;
    std::vector<int> numbers;
    // "1,10,100" gives {1, 10, 100}; toInt turns a part that is not a number into 0.
    for (const QString &part : value.split(','))
        numbers.push_back(part.toInt());
    return numbers;
}

namespace {

QtMessageHandler default_handler = nullptr;

// The offscreen platform says this of every dialog shown; it would bury the figures.
void drop_offscreen_chatter(QtMsgType type, const QMessageLogContext &context,
                            const QString &message)
{
    if (message == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    default_handler(type, context, message);
}

} // namespace

void prepare_headless_qt()
{
    // Call this once per process: a second call would get the filter back as the previous handler,
    // and it would then forward to itself without end.
    default_handler = qInstallMessageHandler(drop_offscreen_chatter);
    // A platform already chosen in the environment wins.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QPA_PLATFORMTHEME", "");
}

WorkDir::WorkDir(const QString &dir)
{
    if (dir.isEmpty()) {
        temporary_ = std::make_unique<QTemporaryDir>();
        if (!temporary_->isValid())
            return;
        path_ = temporary_->path();
    } else {
        if (!QDir().mkpath(dir) || !QDir(dir).isEmpty())
            return;
        // Made absolute before setCurrent, after which a relative dir would resolve against
        // itself.
        path_ = QFileInfo(dir).absoluteFilePath();
    }
    valid_ = QDir::setCurrent(path_);
}

bool write_file(const QString &path, const QByteArray &bytes)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile file(path);
    // A short write counts as failure, and flush brings out errors that buffering would hide.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size() && file.flush();
}

QByteArray profile_bytes(const QStringList &entries)
{
    QByteArray bytes;
    for (const QString &entry : entries) {
        bytes += entry.toUtf8();
        bytes += '\n';
    }
    return bytes;
}

QStringList make_files(const QString &dir, int count, const QString &prefix)
{
    QStringList paths;
    const QString absolute = QDir(dir).absolutePath();
    for (int i = 0; i < count; ++i) {
        const QString path =
            QString("%1/%2-%3.exe").arg(absolute, prefix).arg(i, 4, 10, QChar('0'));
        // One failure gives an empty list, though files already created stay on disk.
        if (!write_file(path, QByteArray()))
            return QStringList();
        paths.append(path);
    }
    return paths;
}

QStringList repeated(const QStringList &entries, int count)
{
    QStringList result;
    result.reserve(count);
    // The emptiness test also keeps the modulo from dividing by zero. {a, b} with count 5 gives a,
    // b, a, b, a.
    for (int i = 0; i < count && !entries.isEmpty(); ++i)
        result.append(entries[i % entries.size()]);
    return result;
}

double monotonic_seconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

QComboBox *profile_combo(QWidget *window)
{
    return window->findChild<QComboBox *>();
}

QListWidget *launch_list(QWidget *window)
{
    return window->findChild<QListWidget *>();
}

QSpinBox *delay_spin(QWidget *window)
{
    return window->findChild<QSpinBox *>();
}

namespace {

class PaintSeen : public QObject {
  public:
    bool seen = false;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            seen = true;
        // False passes the event on, so the widget still paints.
        return false;
    }
};

} // namespace

bool wait_until_painted(QWidget *widget)
{
    PaintSeen paint;
    widget->installEventFilter(&paint);
    QElapsedTimer waited;
    waited.start();
    // processEvents returns once nothing is pending, so the loop polls and the limit of 5000 ms is
    // checked even when no event arrives.
    while (!paint.seen && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    widget->removeEventFilter(&paint);
    return paint.seen;
}

int run_benchmarks(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
