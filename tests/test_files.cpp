#include "test_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace test_support {

ScratchDir::ScratchDir() : previous_(QDir::currentPath())
{
    if (dir_.isValid())
        QDir::setCurrent(dir_.path());
}

ScratchDir::~ScratchDir()
{
    QDir::setCurrent(previous_);
}

bool ScratchDir::isValid() const
{
    return dir_.isValid() && QDir::currentPath() == QFileInfo(dir_.path()).canonicalFilePath();
}

QString ScratchDir::path() const
{
    return dir_.path();
}

QString ScratchDir::filePath(const QString &relative) const
{
    return dir_.filePath(relative);
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray bytes = file.readAll();
    if (bytes.isNull())
        bytes = QByteArray("");
    return bytes;
}

QString touch(const QString &path)
{
    writeFile(path, QByteArray());
    return path;
}

bool writeScript(const QString &path, const QByteArray &body)
{
    if (!writeFile(path, body))
        return false;
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                           QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                           QFileDevice::ExeOther);
}

} // namespace test_support
