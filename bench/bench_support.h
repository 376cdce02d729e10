// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// Pieces shared by the in-process benchmarks: their own command-line options, a work
// directory of real files, and the launcher window's widgets.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <vector>

class QComboBox;
class QListWidget;
class QSpinBox;
class QWidget;

namespace bench {

// Options of the form --name=value that belong to the benchmark program, taken out of argv
// before Google Benchmark reads the rest.
class Options {
  public:
    Options(int *argc, char **argv, const QStringList &names);
    QString text(const QString &name, const QString &fallback) const;
    std::vector<int> numbers(const QString &name, const std::vector<int> &fallback) const;

  private:
    QStringList names_;
    QStringList values_;
};

// Headless Qt with no platform theme, so that the file dialog is Qt's own and can be answered.
// Call before the QApplication exists.
void prepare_headless_qt();

// The directory the benchmark works in, made the working directory: dir when given (created,
// and refused unless empty), else a fresh temporary directory.
class WorkDir {
  public:
    explicit WorkDir(const QString &dir);
    bool isValid() const { return valid_; }
    QString path() const { return path_; }

  private:
    std::unique_ptr<QTemporaryDir> temporary_;
    QString path_;
    bool valid_ = false;
};

bool write_file(const QString &path, const QByteArray &bytes);
// The bytes of a profile file holding entries, one a line, each ended by LF.
QByteArray profile_bytes(const QStringList &entries);
// Creates count empty regular files in dir named prefix-0000.exe, ...; their absolute paths.
QStringList make_files(const QString &dir, int count, const QString &prefix);
// entries repeated in turn until there are count of them.
QStringList repeated(const QStringList &entries, int count);

// CLOCK_MONOTONIC in seconds, comparable across processes.
double monotonic_seconds();

QComboBox *profile_combo(QWidget *window);
QListWidget *launch_list(QWidget *window);
QSpinBox *delay_spin(QWidget *window);

// Processes events until widget has painted once more (a paint already pending counts); false
// when it has not within a few seconds.
bool wait_until_painted(QWidget *widget);

// Runs the registered benchmarks; the main() of a benchmark program ends with it.
int run_benchmarks(int argc, char **argv);

} // namespace bench
