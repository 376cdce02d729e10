// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// The current profile as one document: how it loads each kind of file, what its edits do to
// the kept lines, and that no save writes over bytes it has not read.

#include "core/profiles/profile_document.h"
#include "core/profiles/profile_line_end.h"
#include "test_files.h"

#include <QDir>
#include <QTest>

using namespace test_support;

Q_DECLARE_METATYPE(ProfileDocument::Status)
Q_DECLARE_METATYPE(ProfileDocument::SaveResult)

namespace {

const QString kPath = "profiles/P.txt";

// Three existing files to list, and one that is not there.
struct Programs {
    QString a = QDir::current().absoluteFilePath(touch("bin/a"));
    QString b = QDir::current().absoluteFilePath(touch("bin/b"));
    QString c = QDir::current().absoluteFilePath(touch("bin/c"));
    QString gone = QDir::current().absoluteFilePath("bin/gone");
};

QByteArray lines(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toUtf8() + kProfileLineEnd;
    return bytes;
}

} // namespace

class ProfileDocumentTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void loadsEachKindOfFile_data();
    void loadsEachKindOfFile();
    void showsOtherTextButNeverWritesIt_data();
    void showsOtherTextButNeverWritesIt();
    void savesOnlyWhatMayBeWritten_data();
    void savesOnlyWhatMayBeWritten();
    void saveNeverWritesOverAnotherProgramsBytes_data();
    void saveNeverWritesOverAnotherProgramsBytes();
    void reloadsOnlyWhenTheFileChanged();
    void editsCarryTheKeptLines();
    void refusalIsToldOnceAndOnlyAfterAnEdit();
    void failedSaveLeavesTheFileAndTellsWhy();

  private:
    ScratchDir *scratch_ = nullptr;
};

void ProfileDocumentTest::init()
{
    scratch_ = new ScratchDir;
    QVERIFY(scratch_->isValid());
    QVERIFY(QDir().mkpath("profiles"));
}

void ProfileDocumentTest::cleanup()
{
    delete scratch_;
    scratch_ = nullptr;
}

void ProfileDocumentTest::loadsEachKindOfFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes"); // null: nothing at the path; "dir": a folder there
    QTest::addColumn<ProfileDocument::Status>("status");
    QTest::addColumn<int>("entries");
    QTest::addColumn<QList<int>>("missing"); // the rows whose file is not there
    QTest::addColumn<bool>("maySave");

    const Programs p;
    const QList<int> none;
    QTest::newRow("no profile") << QString() << QByteArray() << ProfileDocument::Status::None << 0
                                << none << false;
    QTest::newRow("missing") << "P" << QByteArray() << ProfileDocument::Status::Missing << 0 << none
                             << true;
    // Every line that names a program is an entry, found or not; a comment is not.
    QTest::newRow("UTF-8 text") << "P" << lines({p.a, "# note", p.gone, p.b})
                                << ProfileDocument::Status::Read << 3 << QList<int>{1} << true;
    QTest::newRow("option and comment lines")
        << "P" << lines({"# dovrant: pace", p.gone, "# x"}) << ProfileDocument::Status::Read << 1
        << QList<int>{0} << true;
    QTest::newRow("not UTF-8") << "P" << (lines({p.a}) + "\xff\xfe" + "x\n")
                               << ProfileDocument::Status::NotUtf8 << 2 << QList<int>{1} << false;
    // Decoded: its one line names a program that is not there (showsOtherTextButNeverWritesIt).
    QTest::newRow("UTF-16 with its mark")
        << "P" << QByteArray("\xff\xfe/\0b\0\n\0", 8) << ProfileDocument::Status::NotUtf8 << 1
        << QList<int>{0} << false;
    QTest::newRow("a folder in its place")
        << "P" << QByteArray("dir") << ProfileDocument::Status::Unreadable << 0 << none << false;
}

void ProfileDocumentTest::loadsEachKindOfFile()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(ProfileDocument::Status, status);
    QFETCH(int, entries);
    QFETCH(QList<int>, missing);
    QFETCH(bool, maySave);
    if (bytes == "dir")
        QVERIFY(QDir().mkpath(kPath));
    else if (!bytes.isNull())
        QVERIFY(writeFile(kPath, bytes));

    ProfileDocument document;
    document.load(name, kPath);
    QCOMPARE(document.status(), status);
    QCOMPARE(document.count(), entries);
    QCOMPARE(document.missing_at_load(), missing);
    QCOMPARE(document.may_save(), maySave);
    QCOMPARE(document.name(), name);
    QCOMPARE(document.error().isEmpty(), status != ProfileDocument::Status::Unreadable);
    // A file that was read gives back its own bytes, kept lines and all.
    if (status == ProfileDocument::Status::Read)
        QCOMPARE(document.bytes(), bytes);
}

void ProfileDocumentTest::showsOtherTextButNeverWritesIt_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QList<int>>("missing");
    const Programs p;
    const QChar nul(0);
    const QString text = p.a + "\r\n" + p.gone + "\r\n# note\r\n" + p.b + "\r\n";
    QTest::newRow("UTF-16 with its mark")
        << utf16Bytes(text) << QStringList{p.a, p.gone, p.b} << QList<int>{1};
    QTest::newRow("UTF-16 big-endian with its mark")
        << utf16Bytes(text, true) << QStringList{p.a, p.gone, p.b} << QList<int>{1};
    // A NUL is kept in its place, so that the entry names no file: what comes before it (p.a)
    // is another program.
    QTest::newRow("UTF-16 with a NUL")
        << utf16Bytes(p.a + nul + "\n" + p.b) << QStringList{p.a + nul, p.b} << QList<int>{0};
    QTest::newRow("a line holding a NUL")
        << lines({p.b}) + p.a.toUtf8() + QByteArray(1, '\0') + "x\n" + QByteArray(3, '\0') + "\n"
        << QStringList{p.b, p.a + nul + "x"} << QList<int>{1};
}

// A file that is not UTF-8 text is shown decoded, its programs found or not, and never written.
void ProfileDocumentTest::showsOtherTextButNeverWritesIt()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, entries);
    QFETCH(QList<int>, missing);
    QVERIFY(writeFile(kPath, bytes));
    ProfileDocument document;
    document.load("P", kPath);
    QCOMPARE(document.status(), ProfileDocument::Status::NotUtf8);
    QCOMPARE(document.entries(), entries);
    QCOMPARE(document.missing_at_load(), missing);
    QVERIFY(!document.may_save());

    document.insert_entries(0, {touch("bin/new")});
    QCOMPARE(document.save(), ProfileDocument::SaveResult::Refused);
    QVERIFY(document.take_refusal_to_tell());
    document.take_entries(0, 1);
    QCOMPARE(document.save(), ProfileDocument::SaveResult::Refused);
    QCOMPARE(readFile(kPath), bytes);
}

void ProfileDocumentTest::savesOnlyWhatMayBeWritten_data()
{
    QTest::addColumn<QByteArray>("bytes"); // null: nothing at the path
    QTest::addColumn<ProfileDocument::SaveResult>("result");

    const Programs p;
    QTest::newRow("missing") << QByteArray() << ProfileDocument::SaveResult::Saved;
    QTest::newRow("UTF-8 text") << lines({p.a}) << ProfileDocument::SaveResult::Saved;
    QTest::newRow("not UTF-8") << (lines({p.a}) + "\xff\n") << ProfileDocument::SaveResult::Refused;
}

void ProfileDocumentTest::savesOnlyWhatMayBeWritten()
{
    QFETCH(QByteArray, bytes);
    QFETCH(ProfileDocument::SaveResult, result);
    if (!bytes.isNull())
        QVERIFY(writeFile(kPath, bytes));
    const Programs p;

    ProfileDocument document;
    document.load("P", kPath);
    document.insert_entries(document.count(), {p.c});
    QCOMPARE(document.save(), result);
    if (result == ProfileDocument::SaveResult::Saved) {
        QCOMPARE(readFile(kPath), document.bytes());
        QVERIFY(readFile(kPath).endsWith(p.c.toUtf8() + kProfileLineEnd));
        QCOMPARE(document.status(), ProfileDocument::Status::Read);
    } else {
        QCOMPARE(readFile(kPath), bytes);
    }

    ProfileDocument none;
    none.load(QString(), kPath);
    none.insert_entries(0, {p.a});
    QCOMPARE(none.save(), ProfileDocument::SaveResult::NoProfile);
}

void ProfileDocumentTest::saveNeverWritesOverAnotherProgramsBytes_data()
{
    QTest::addColumn<QByteArray>("before"); // null: nothing at the path when loaded
    QTest::addColumn<bool>("savedOnce");    // the document wrote the file itself first
    QTest::addColumn<QByteArray>("other");  // what another program writes then

    const Programs p;
    const QByteArray theirs = lines({p.c, p.a, "# theirs"});
    QTest::newRow("read, then written by another") << lines({p.a, p.b}) << false << theirs;
    QTest::newRow("saved, then written by another") << lines({p.a, p.b}) << true << theirs;
    QTest::newRow("missing, then made by another") << QByteArray() << false << theirs;
    QTest::newRow("missing, then made empty by another") << QByteArray() << false << QByteArray("");
}

void ProfileDocumentTest::saveNeverWritesOverAnotherProgramsBytes()
{
    QFETCH(QByteArray, before);
    QFETCH(bool, savedOnce);
    QFETCH(QByteArray, other);
    const Programs p;
    if (!before.isNull())
        QVERIFY(writeFile(kPath, before));
    ProfileDocument document;
    document.load("P", kPath);
    if (savedOnce) {
        document.move_entry(0, 1);
        QCOMPARE(document.save(), ProfileDocument::SaveResult::Saved);
    }

    QVERIFY(writeFile(kPath, other));
    QVERIFY(document.changed_on_disk());
    document.insert_entries(0, {p.b});
    QCOMPARE(document.save(), ProfileDocument::SaveResult::ChangedOnDisk);
    QCOMPARE(readFile(kPath), other);
    // The document now holds the file as it is, and the next save writes from there.
    QCOMPARE(document.bytes(), other);
    QVERIFY(!document.changed_on_disk());
    document.insert_entries(document.count(), {p.b});
    QCOMPARE(document.save(), ProfileDocument::SaveResult::Saved);
    QCOMPARE(readFile(kPath), other + lines({p.b}));
}

void ProfileDocumentTest::reloadsOnlyWhenTheFileChanged()
{
    const Programs p;
    QVERIFY(writeFile(kPath, lines({p.a, p.b})));
    ProfileDocument document;
    document.load("P", kPath);
    QVERIFY(!document.reload_if_changed());

    // Rewritten with the same bytes: no change.
    QVERIFY(writeFile(kPath, lines({p.a, p.b})));
    QVERIFY(!document.reload_if_changed());

    QVERIFY(writeFile(kPath, lines({p.c})));
    QVERIFY(document.reload_if_changed());
    QCOMPARE(document.entries(), QStringList{p.c});

    // A file gone is nothing to load: the list stays, and a save writes it anew.
    QVERIFY(QFile::remove(kPath));
    QVERIFY(!document.changed_on_disk());
    QVERIFY(!document.reload_if_changed());
    QCOMPARE(document.entries(), QStringList{p.c});
    QCOMPARE(document.save(), ProfileDocument::SaveResult::Saved);
    QCOMPARE(readFile(kPath), lines({p.c}));
}

void ProfileDocumentTest::editsCarryTheKeptLines()
{
    const Programs p;
    const QByteArray file = lines({"# top", p.a, "# after a", p.b, p.gone, p.c});
    QVERIFY(writeFile(kPath, file));
    ProfileDocument document;
    document.load("P", kPath);
    // The line that names no file is an entry in its place.
    QCOMPARE(document.entries(), (QStringList{p.a, p.b, p.gone, p.c}));

    // b leaves, and the line kept after it goes to a; it comes back with b.
    const ProfileDocument::Removed removed = document.remove_entry(1);
    QCOMPARE(document.bytes(), lines({"# top", p.a, "# after a", p.gone, p.c}));
    document.restore_entry(1, removed);
    QCOMPARE(document.bytes(), file);

    // The first entry leaves: its line goes to the top.
    const ProfileDocument::Removed first = document.remove_entry(0);
    QCOMPARE(document.bytes(), lines({"# top", "# after a", p.b, p.gone, p.c}));
    document.restore_entry(0, first);
    QCOMPARE(document.bytes(), file);

    // An entry moves with its kept lines, past an entry whose file is not there.
    document.move_entry(0, 2);
    QCOMPARE(document.bytes(), lines({"# top", p.b, p.gone, p.a, "# after a", p.c}));
    document.move_entry(2, 0);
    QCOMPARE(document.bytes(), file);

    document.insert_entries(1, {p.gone + "2", p.c});
    QCOMPARE(document.bytes(),
             lines({"# top", p.a, "# after a", p.gone + "2", p.c, p.b, p.gone, p.c}));
    document.take_entries(1, 2);
    QCOMPARE(document.bytes(), file);
}

void ProfileDocumentTest::refusalIsToldOnceAndOnlyAfterAnEdit()
{
    const Programs p;
    QVERIFY(writeFile(kPath, lines({p.a, p.b}) + "\xff\n"));
    ProfileDocument document;
    document.load("P", kPath);
    QCOMPARE(document.save(), ProfileDocument::SaveResult::Refused);
    QVERIFY(!document.take_refusal_to_tell());
    document.move_entry(0, 1);
    QVERIFY(document.take_refusal_to_tell());
    QVERIFY(!document.take_refusal_to_tell());
    // Loaded again: told again after the next edit.
    document.load("P", kPath);
    QVERIFY(!document.take_refusal_to_tell());
    document.remove_entry(0);
    QVERIFY(document.take_refusal_to_tell());
}

void ProfileDocumentTest::failedSaveLeavesTheFileAndTellsWhy()
{
    const Programs p;
    // No folder for the file: the write fails.
    ProfileDocument document;
    document.load("P", "profiles/nowhere/P.txt");
    document.insert_entries(0, {p.a});
    QString reason;
    QCOMPARE(document.save(&reason), ProfileDocument::SaveResult::Failed);
    QVERIFY(!reason.isEmpty());
    QVERIFY(!QFile::exists("profiles/nowhere/P.txt"));
    QCOMPARE(document.status(), ProfileDocument::Status::Missing);
}

QTEST_APPLESS_MAIN(ProfileDocumentTest)
#include "tst_profile_document.moc"
