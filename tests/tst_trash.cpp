// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// A move to the Trash counts only where the system names the place in a Trash it went to;
// whatever else the system reports, the file is still where it was, with its bytes, and nothing
// is left beside it. The system's move is replaced by stand-ins that do what Recycle Bins and
// Trashes were seen to do.

#include "core/files/trash.h"
#include "test_files.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

#include <filesystem>
#include <memory>

using namespace test_support;

namespace {

// What the folder holds, hidden entries too, in order.
QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

bool nothingAt(const QString &path)
{
    std::error_code ec;
    return std::filesystem::symlink_status(std::filesystem::u8path(path.toUtf8().toStdString()), ec)
               .type() == std::filesystem::file_type::not_found;
}

} // namespace

class TrashTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void aMoveCountsOnlyInAPlaceNamedInATrash_data();
    void aMoveCountsOnlyInAPlaceNamedInATrash();
    void aSymbolicLinkComesBackAsItWas_data();
    void aSymbolicLinkComesBackAsItWas();

  private:
    std::unique_ptr<ScratchDir> scratch_;
};

void TrashTest::init()
{
    scratch_ = std::make_unique<ScratchDir>();
    QVERIFY(scratch_->isValid());
}

void TrashTest::cleanup()
{
    scratch_.reset();
}

void TrashTest::aMoveCountsOnlyInAPlaceNamedInATrash_data()
{
    // What the stand-in for the system's move does, and whether the move then counts.
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("trashed");
    const QString unusual = QString::fromUtf16(u"My 100% \u00FCber \u65E5.txt");
    for (const QString &name : {QString("Doomed.txt"), unusual}) {
        // The Recycle Bin deletes a file too large for it for good, reports success and names
        // no place.
        QTest::addRow("deleted for good, no place named: %s", qPrintable(name))
            << "delete, name none" << name << false;
        QTest::addRow("deleted for good, a place named that holds nothing: %s", qPrintable(name))
            << "delete, name a missing place" << name << false;
        // Qt 5.15's freedesktop Trash without a data folder: files/ of the working directory,
        // with its record. (On Windows the place named is the Recycle Bin's.)
        if (QSysInfo::productType() != "windows")
            QTest::addRow("moved to a folder that is no Trash: %s", qPrintable(name))
                << "move to files/ of the working directory" << name << false;
        QTest::addRow("moved, no place named: %s", qPrintable(name))
            << "move elsewhere, name none" << name << false;
        QTest::addRow("refused: %s", qPrintable(name)) << "refuse" << name << false;
        QTest::addRow("into a Trash, named: %s", qPrintable(name))
            << "move into the Trash" << name << true;
    }
}

void TrashTest::aMoveCountsOnlyInAPlaceNamedInATrash()
{
    QFETCH(QString, system);
    QFETCH(QString, name);
    QFETCH(bool, trashed);
    const QString path = scratch_->filePath("profiles/" + name);
    QVERIFY(writeFile(path, "bytes of the profile\n"));
    QVERIFY(writeFile("profiles/Other.txt", "other\n"));
    const QString inTrash = scratch_->filePath("data/Trash/files/" + name);

    int calls = 0;
    const SystemTrashMove stand_in = [&](const QString &from, QString *to) {
        ++calls;
        if (from != path)
            return false;
        if (system == "refuse")
            return false;
        if (system.startsWith("delete")) {
            QFile::remove(from);
            if (system == "delete, name a missing place")
                *to = scratch_->filePath("Bin/$R1.txt");
            return true;
        }
        if (system == "move elsewhere, name none") {
            QDir().mkpath(scratch_->filePath("elsewhere"));
            QFile::rename(from, scratch_->filePath("elsewhere/" + name));
            return true;
        }
        const QString trash = system == "move into the Trash" ? scratch_->filePath("data/Trash")
                                                              : QDir::currentPath();
        QDir().mkpath(trash + "/files");
        QDir().mkpath(trash + "/info");
        writeFile(trash + "/info/" + name + ".trashinfo",
                  "[Trash Info]\nPath=" + from.toUtf8() + "\nDeletionDate=2026-01-01T00:00:00\n");
        *to = trash + "/files/" + name;
        return QFile::rename(from, *to);
    };
    QString location = "untouched";
    QCOMPARE(move_to_trash_with(path, &location, stand_in), trashed);
    QCOMPARE(calls, 1);
    if (trashed) {
        QCOMPARE(location, inTrash);
        QVERIFY(nothingAt(path));
        QCOMPARE(readFile(inTrash), QByteArray("bytes of the profile\n"));
        QCOMPARE(entriesOf("profiles"), QStringList{"Other.txt"});
        return;
    }
    // Still where it was, with its bytes; nothing beside it, nor in the working directory. (A
    // place the system did not name keeps what the system left there.)
    QCOMPARE(location, QString("untouched"));
    QCOMPARE(readFile(path), QByteArray("bytes of the profile\n"));
    QStringList expected = {name, "Other.txt"};
    expected.sort();
    QCOMPARE(entriesOf("profiles"), expected);
    QCOMPARE(readFile("profiles/Other.txt"), QByteArray("other\n"));
    QVERIFY(nothingAt("files"));
    QVERIFY(nothingAt("info"));
}

void TrashTest::aSymbolicLinkComesBackAsItWas_data()
{
    QTest::addColumn<bool>("deletedForGood");
    // The link itself goes, and comes back, never its target.
    QTest::newRow("deleted for good, no place named") << true;
    QTest::newRow("refused") << false;
}

void TrashTest::aSymbolicLinkComesBackAsItWas()
{
    QFETCH(bool, deletedForGood);
    if (QSysInfo::productType() == "windows")
        QSKIP("QFile::link makes a shortcut on Windows, a file like those of the test above");
    const QString target = scratch_->filePath("elsewhere.txt");
    QVERIFY(writeFile(target, "the link's target\n"));
    QVERIFY(QDir().mkpath("profiles"));
    const QString path = scratch_->filePath("profiles/Linked.txt");
    QVERIFY(QFile::link(target, path));
    const SystemTrashMove stand_in = [&](const QString &from, QString *) {
        return deletedForGood && QFile::remove(from);
    };
    QString location;
    QVERIFY(!move_to_trash_with(path, &location, stand_in));
    QVERIFY(location.isEmpty());
    QCOMPARE(QFileInfo(path).symLinkTarget(), QFileInfo(target).absoluteFilePath());
    QCOMPARE(readFile(target), QByteArray("the link's target\n"));
    QCOMPARE(entriesOf("profiles"), QStringList{"Linked.txt"});
}

QTEST_GUILESS_MAIN(TrashTest)
#include "tst_trash.moc"
