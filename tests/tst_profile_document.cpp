// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// The current profile as one document: how it loads each kind of file, what its edits do to
// the kept lines, and that no save writes over bytes it has not read.

#include "core/profiles/entry_options.h"
#include "core/profiles/profile_document.h"
#include "core/profiles/profile_format.h"
#include "core/profiles/profile_line_end.h"
#include "test_files.h"

#include <QDir>
#include <QTest>

using namespace test_support;

Q_DECLARE_METATYPE(ProfileDocument::Status)
Q_DECLARE_METATYPE(ProfileDocument::SaveResult)

// What QCOMPARE shows of options that differ.
char *toString(const EntryOptions &options)
{
    return qstrdup(qPrintable(entry_options_line(options)));
}

char *toString(OptionsLine line)
{
    return qstrdup(line == OptionsLine::None   ? "None"
                   : line == OptionsLine::Read ? "Read"
                                               : "Broken");
}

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
    void savesOnlyWhatMayBeWritten_data();
    void savesOnlyWhatMayBeWritten();
    void saveNeverWritesOverAnotherProgramsBytes_data();
    void saveNeverWritesOverAnotherProgramsBytes();
    void reloadsOnlyWhenTheFileChanged();
    void editsCarryTheKeptLines();
    void refusalIsToldOnceAndOnlyAfterAnEdit();
    void failedSaveLeavesTheFileAndTellsWhy();
    void readsEachEntrysOptions();
    void optionsLinesThroughEdits_data();
    void optionsLinesThroughEdits();
    void delayLineIsAddedAsTheFirst_data();
    void delayLineIsAddedAsTheFirst();
    void profileWithoutOptionsLinesStaysByteForByte_data();
    void profileWithoutOptionsLinesStaysByteForByte();
    void optionsLineIsNeverAnEntry_data();
    void optionsLineIsNeverAnEntry();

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
    // Read as a line of other text for now: one entry that names no file.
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

namespace {

// The profile the options tables start from: a delay line and a comment at the top; a with its
// options and a comment; a line that names no file, with options of its own; b with a comment
// and no options; c with options that cannot be read.
struct OptionsProfile {
    Programs p;
    QString delay = "# dovrant: delay=2";
    QString a_options = "# dovrant: pause=10 x=1";
    QString gone_options = "# dovrant: skip-if-running";
    QString c_broken = "# dovrant: pause=soon";
    QStringList file() const
    {
        return {delay,        "# top", p.a,         a_options, "# after a", p.gone,
                gone_options, p.b,     "# after b", p.c,       c_broken};
    }
};

EntryOptions read_options(const QString &line)
{
    EntryOptions options;
    if (!line.isEmpty() && read_entry_options(line, &options) != OptionsLine::Read)
        qFatal("not an options line: %s", qPrintable(line));
    return options;
}

} // namespace

void ProfileDocumentTest::readsEachEntrysOptions()
{
    const OptionsProfile o;
    QVERIFY(writeFile(kPath, lines(o.file())));
    ProfileDocument document;
    document.load("P", kPath);
    QCOMPARE(document.entries(), (QStringList{o.p.a, o.p.gone, o.p.b, o.p.c}));
    QCOMPARE(document.bytes(), lines(o.file()));
    QCOMPARE(document.delay(), 2);
    const OptionsLine expected[] = {OptionsLine::Read, OptionsLine::Read, OptionsLine::None,
                                    OptionsLine::Broken};
    for (int row = 0; row < 4; ++row)
        QCOMPARE(document.options_line_at(row), expected[row]);
    QCOMPARE(document.options(0), read_options(o.a_options));
    QCOMPARE(document.options(0).pause_seconds, 10);
    QCOMPARE(document.options(0).unknown, QStringList{"x=1"});
    QVERIFY(document.options(1).skip_if_running);
    QCOMPARE(document.options(2), EntryOptions());
    QCOMPARE(document.options(3), EntryOptions());
}

void ProfileDocumentTest::optionsLinesThroughEdits_data()
{
    // Each step: "options ROW LINE" (set_options, LINE read as options; "-" for none),
    // "remove ROW", "undo" (restore_entry of the last remove), "move FROM TO", "delay N",
    // "insert ROW PATH" (a new entry), "save".
    QTest::addColumn<QStringList>("start"); // the file loaded first
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("file"); // the document's lines after them

    const OptionsProfile o;
    const Programs &p = o.p;
    const QString set = "# dovrant: wait-for-window=30 arguments=\"-x \\\"y\\\"\"";
    QTest::newRow("loaded and saved as it is") << o.file() << QStringList{"save"} << o.file();
    QTest::newRow("written over in its place")
        << o.file() << QStringList{"options 0 " + set, "save"}
        << QStringList{o.delay,        "# top", p.a,         set, "# after a", p.gone,
                       o.gone_options, p.b,     "# after b", p.c, o.c_broken};
    QTest::newRow("added as the first line after the entry")
        << o.file() << QStringList{"options 2 " + set, "save"}
        << QStringList{o.delay,        "# top", p.a, o.a_options, "# after a", p.gone,
                       o.gone_options, p.b,     set, "# after b", p.c,         o.c_broken};
    QTest::newRow("taken away when none is set")
        << o.file() << QStringList{"options 0 -", "save"}
        << QStringList{o.delay,        "# top", p.a,         "# after a", p.gone,
                       o.gone_options, p.b,     "# after b", p.c,         o.c_broken};
    QTest::newRow("a missing entry's, written over")
        << o.file() << QStringList{"options 1 " + set, "save"}
        << QStringList{o.delay, "# top", p.a,         o.a_options, "# after a", p.gone,
                       set,     p.b,     "# after b", p.c,         o.c_broken};
    // The same options again change no byte, not even the spelling of a line read otherwise.
    QTest::newRow("the same options, no change")
        << o.file() << QStringList{"options 0 # dovrant:  x=1\tpause=010", "options 3 -", "save"}
        << o.file();
    QTest::newRow("a broken line written over by other options")
        << o.file() << QStringList{"options 3 # dovrant: pause=1", "save"}
        << QStringList{
               o.delay,        "# top", p.a,         o.a_options, "# after a",         p.gone,
               o.gone_options, p.b,     "# after b", p.c,         "# dovrant: pause=1"};
    // The options line leaves with its entry; the other kept lines go to the entry before.
    QTest::newRow("removed with its entry")
        << o.file() << QStringList{"remove 0", "save"}
        << QStringList{o.delay, "# top",     "# after a", p.gone,    o.gone_options,
                       p.b,     "# after b", p.c,         o.c_broken};
    QTest::newRow("removed with a missing entry")
        << o.file() << QStringList{"remove 1", "save"}
        << QStringList{o.delay, "# top",     p.a, o.a_options, "# after a",
                       p.b,     "# after b", p.c, o.c_broken};
    QTest::newRow("a broken line removed with its entry")
        << o.file() << QStringList{"remove 3", "save"}
        << QStringList{o.delay, "# top",        p.a, o.a_options, "# after a",
                       p.gone,  o.gone_options, p.b, "# after b"};
    QTest::newRow("an entry without options removed")
        << o.file() << QStringList{"remove 2", "save"}
        << QStringList{o.delay, "# top",        p.a,         o.a_options, "# after a",
                       p.gone,  o.gone_options, "# after b", p.c,         o.c_broken};
    QTest::newRow("removed and undone")
        << o.file() << QStringList{"remove 0", "undo", "save"} << o.file();
    QTest::newRow("a missing entry removed and undone")
        << o.file() << QStringList{"remove 1", "undo", "save"} << o.file();
    QTest::newRow("options set, removed and undone")
        << o.file() << QStringList{"options 2 " + set, "remove 2", "undo", "save"}
        << QStringList{o.delay,        "# top", p.a, o.a_options, "# after a", p.gone,
                       o.gone_options, p.b,     set, "# after b", p.c,         o.c_broken};
    // Moved with their entries, past a missing entry and to either end.
    QTest::newRow("moved to the end")
        << o.file() << QStringList{"move 0 3", "save"}
        << QStringList{o.delay, "# top",    p.gone, o.gone_options, p.b,        "# after b",
                       p.c,     o.c_broken, p.a,    o.a_options,    "# after a"};
    QTest::newRow("moved to the start")
        << o.file() << QStringList{"move 3 0", "save"}
        << QStringList{o.delay, "# top",        p.c, o.c_broken, p.a, o.a_options, "# after a",
                       p.gone,  o.gone_options, p.b, "# after b"};
    QTest::newRow("moved, then removed, then undone")
        << o.file() << QStringList{"move 0 2", "remove 2", "undo", "move 2 0", "save"} << o.file();
    QTest::newRow("moved, options set, moved back")
        << o.file() << QStringList{"move 2 0", "options 0 " + set, "move 0 2", "save"}
        << QStringList{o.delay,        "# top", p.a, o.a_options, "# after a", p.gone,
                       o.gone_options, p.b,     set, "# after b", p.c,         o.c_broken};
    // A new entry has no options, and takes none of the entry before it.
    QTest::newRow("an entry inserted after one with options")
        << o.file() << QStringList{"insert 1 " + p.c, "save"}
        << QStringList{o.delay, "# top",        p.a, o.a_options, "# after a", p.c,
                       p.gone,  o.gone_options, p.b, "# after b", p.c,         o.c_broken};
    // The profile's delay, on the first line of its own.
    QTest::newRow("the delay written over")
        << o.file() << QStringList{"delay 7", "save"}
        << QStringList{"# dovrant: delay=7", "# top", p.a,         o.a_options, "# after a", p.gone,
                       o.gone_options,       p.b,     "# after b", p.c,         o.c_broken};
    QTest::newRow("the delay taken away")
        << o.file() << QStringList{"delay -1", "save"}
        << QStringList{"# top",        p.a, o.a_options, "# after a", p.gone,
                       o.gone_options, p.b, "# after b", p.c,         o.c_broken};
    QTest::newRow("the same delay, no change")
        << o.file() << QStringList{"delay 2", "save"} << o.file();
    QTest::newRow("the first entry removed: its comment goes to the top, not its options")
        << o.file() << QStringList{"remove 0", "delay 3", "save"}
        << QStringList{"# dovrant: delay=3", "# top", "# after a", p.gone, o.gone_options, p.b,
                       "# after b",          p.c,     o.c_broken};
}

void ProfileDocumentTest::optionsLinesThroughEdits()
{
    QFETCH(QStringList, start);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, file);
    QVERIFY(writeFile(kPath, lines(start)));
    ProfileDocument document;
    document.load("P", kPath);
    QList<std::pair<int, ProfileDocument::Removed>> removed;
    for (const QString &step : steps) {
        const QStringList words = step.split(' ');
        const QString &verb = words[0];
        const int row = words.value(1).toInt();
        if (verb == "options") {
            const QString line = step.section(' ', 2);
            document.set_options(row, line == "-" ? EntryOptions() : read_options(line));
            QCOMPARE(document.options(row), line == "-" ? EntryOptions() : read_options(line));
        } else if (verb == "remove") {
            const OptionsLine had = document.options_line_at(row);
            const EntryOptions before = document.options(row);
            removed.append({row, document.remove_entry(row)});
            const QString &left = removed.last().second.options_lines;
            QCOMPARE(left.isEmpty(), had == OptionsLine::None);
            if (had == OptionsLine::Read)
                QCOMPARE(read_options(left), before);
        } else if (verb == "undo") {
            const auto last = removed.takeLast();
            document.restore_entry(last.first, last.second);
        } else if (verb == "move") {
            document.move_entry(row, words[2].toInt());
        } else if (verb == "delay") {
            document.set_delay(row);
            QCOMPARE(document.delay(), row);
        } else if (verb == "insert") {
            document.insert_entries(row, {step.section(' ', 2)});
            QCOMPARE(document.options_line_at(row), OptionsLine::None);
        } else if (verb == "save") {
            QCOMPARE(document.save(), ProfileDocument::SaveResult::Saved);
            QCOMPARE(readFile(kPath), document.bytes());
        } else {
            QFAIL(qPrintable("unknown step " + step));
        }
    }
    QCOMPARE(QString::fromUtf8(document.bytes()), QString::fromUtf8(lines(file)));
    // Loaded again, the file gives each entry the options the document gave it.
    ProfileDocument again;
    again.load("P", kPath);
    QCOMPARE(again.bytes(), document.bytes());
    QCOMPARE(again.delay(), document.delay());
    for (int row = 0; row < document.count(); ++row) {
        QCOMPARE(again.options(row), document.options(row));
        QCOMPARE(again.options_line_at(row), document.options_line_at(row));
    }
}

void ProfileDocumentTest::delayLineIsAddedAsTheFirst_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after"); // after set_delay(4)
    const Programs p;
    QTest::newRow("an empty profile") << QStringList() << QStringList{"# dovrant: delay=4"};
    QTest::newRow("before the first entry")
        << QStringList{p.a} << QStringList{"# dovrant: delay=4", p.a};
    QTest::newRow("before the top's comments")
        << QStringList{"# top", p.a} << QStringList{"# dovrant: delay=4", "# top", p.a};
    // An entry's line is not the profile's, even with a delay on it.
    QTest::newRow("an entry's line with a delay on it")
        << QStringList{p.a, "# dovrant: delay=9"}
        << QStringList{"# dovrant: delay=4", p.a, "# dovrant: delay=9"};
    QTest::newRow("the top's options line of other keys, written over and kept")
        << QStringList{"# top", "# dovrant: x=\"a b\"", p.a}
        << QStringList{"# top", "# dovrant: delay=4 x=\"a b\"", p.a};
    QTest::newRow("a broken delay line, written over")
        << QStringList{"# dovrant: delay=999", p.a} << QStringList{"# dovrant: delay=4", p.a};
}

void ProfileDocumentTest::delayLineIsAddedAsTheFirst()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QVERIFY(writeFile(kPath, lines(before)));
    ProfileDocument document;
    document.load("P", kPath);
    QCOMPARE(document.delay(), -1);
    document.set_delay(4);
    QCOMPARE(document.delay(), 4);
    QCOMPARE(document.save(), ProfileDocument::SaveResult::Saved);
    QCOMPARE(QString::fromUtf8(readFile(kPath)), QString::fromUtf8(lines(after)));
    document.load("P", kPath);
    QCOMPARE(document.delay(), 4);
}

void ProfileDocumentTest::profileWithoutOptionsLinesStaysByteForByte_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("asWritten"); // written as the document writes: saved back the same
    const Programs p;
    const QByteArray a = p.a.toUtf8(), b = p.b.toUtf8(), gone = p.gone.toUtf8();
    QTest::newRow("entries") << lines({p.a, p.b}) << true;
    QTest::newRow("comments, missing entries and forms near the options line")
        << lines({"# top", p.a, "#dovrant: pause=1", "# Dovrant: pause=1", p.gone,
                  "# dovrant pause=1", "  # note  ", p.b, "x # dovrant: pause=1"})
        << true;
    QTest::newRow("blank lines and white space")
        << "\n" + a + "\n\n  \t\n# c\n " + gone + " \n" + b + "\n"
        << false;
    QTest::newRow("CR LF") << a + "\r\n# c\r\n" + b + "\r\n" << false;
    QTest::newRow("no line end at the end") << a + "\n# c" << false;
}

// A profile without options lines: every entry has none, and setting none, removing and
// restoring each entry and saving give the bytes the document held before, as ever.
void ProfileDocumentTest::profileWithoutOptionsLinesStaysByteForByte()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, asWritten);
    QVERIFY(writeFile(kPath, bytes));
    ProfileDocument document;
    document.load("P", kPath);
    const QByteArray held = document.bytes();
    if (asWritten)
        QCOMPARE(held, bytes);
    QCOMPARE(held, encode_profile_lines(read_profile_rows(kPath)));
    QCOMPARE(document.delay(), -1);
    for (int row = 0; row < document.count(); ++row) {
        QCOMPARE(document.options_line_at(row), OptionsLine::None);
        document.set_options(row, EntryOptions());
        const ProfileDocument::Removed removed = document.remove_entry(row);
        QVERIFY(removed.options_lines.isEmpty());
        document.restore_entry(row, removed);
    }
    document.set_delay(-1);
    QCOMPARE(document.bytes(), held);
    QCOMPARE(document.save(), ProfileDocument::SaveResult::Saved);
    QCOMPARE(readFile(kPath), held);
}

void ProfileDocumentTest::optionsLineIsNeverAnEntry_data()
{
    QTest::addColumn<QString>("line");
    QTest::newRow("an entry's") << "# dovrant: pause=1";
    QTest::newRow("a broken one") << "# dovrant: pause=x";
    QTest::newRow("with white space around it") << " # dovrant: pause=1 ";
}

// Even where a file of its name is there in the working folder, a line of options is never
// an entry, to the window or to --run, nor skipped as a line naming no file.
void ProfileDocumentTest::optionsLineIsNeverAnEntry()
{
    QFETCH(QString, line);
    const Programs p;
    // Not every system can make a file of this name (Windows reads the colon as a stream's):
    // the line must not be an entry either way.
    touch(line.trimmed());
    QVERIFY(writeFile(kPath, lines({"# dovrant: delay=1", p.a, line, p.gone, line})));
    const QByteArray bytes = readFile(kPath);
    for (const bool rows : {false, true}) {
        const ProfileFile read = rows ? read_profile_rows(kPath) : read_profile_file(kPath, true);
        QCOMPARE(read.entries, rows ? QStringList({p.a, p.gone}) : QStringList{p.a});
        QCOMPARE(read.kept_top, QString("# dovrant: delay=1"));
        QCOMPARE(read.kept_after.first(), rows ? line : line + "\n" + p.gone + "\n" + line);
        QCOMPARE(read.skipped.size(), rows ? 0 : 1);
        if (!rows)
            QCOMPARE(read.skipped.first().text, p.gone);
    }
    ProfileDocument document;
    document.load("P", kPath);
    QCOMPARE(document.count(), 2);
    QCOMPARE(document.bytes(), bytes);
}

QTEST_APPLESS_MAIN(ProfileDocumentTest)
#include "tst_profile_document.moc"
