// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// Shared pieces of every test, the Core's and the window's: a scratch working directory per
// test, and small file helpers.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace test_support {

// A fresh temporary directory that is the working directory while this object lives.
class ScratchDir {
  public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir &) = delete;
    ScratchDir &operator=(const ScratchDir &) = delete;

    bool isValid() const;
    QString path() const;
    QString filePath(const QString &relative) const;

  private:
    QString previous_;
    QTemporaryDir dir_;
};

// Writes bytes to path (creating parent directories); returns false on failure.
bool writeFile(const QString &path, const QByteArray &bytes);
// The whole content of path, or a null QByteArray when it cannot be read.
QByteArray readFile(const QString &path);
// Creates an empty regular file at path (parents too) and returns path; for entries that must
// name existing files.
QString touch(const QString &path);
// text in UTF-16 with its byte-order mark, little-endian (as Windows' Notepad saves "Unicode")
// or big-endian.
QByteArray utf16Bytes(const QString &text, bool bigEndian = false);
// Writes an executable shell script at path.
bool writeScript(const QString &path, const QByteArray &body);

// A tmpfs of kib KiB mounted on the folder path (made when missing) for as long as this object
// lives: a disk that a test can fill up. Only root may mount one; otherwise, or where the
// system refuses, isMounted() is false and whyNot() says why, for the test to skip.
class TinyDisk {
  public:
    // Whether the system may run the programs on it (RunsNoPrograms: mounted noexec).
    enum Programs { RunsPrograms, RunsNoPrograms };
    TinyDisk(const QString &path, int kib, Programs programs = RunsPrograms);
    ~TinyDisk();
    TinyDisk(const TinyDisk &) = delete;
    TinyDisk &operator=(const TinyDisk &) = delete;

    bool isMounted() const { return mounted_; }
    QString whyNot() const { return why_not_; }
    // Fills the disk to its last byte with a file named filler; true once a write was refused
    // for want of space.
    bool fill();

  private:
    QString path_;
    bool mounted_ = false;
    QString why_not_;
};

} // namespace test_support
