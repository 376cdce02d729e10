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
// Writes an executable shell script at path.
bool writeScript(const QString &path, const QByteArray &body);

} // namespace test_support
