// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// The options lines of a profile file on their own: an entry's start options and the profile's
// delay, read and written ("# dovrant: pause=10 wait-for-window=30 skip-if-running
// arguments=\"...\" folder=\"...\""), each key, their order, quotes and escapes, the words of
// other keys kept, and the lines that cannot be read. And where a place's own options line
// stands among its kept lines.

#include "core/profiles/entry_options.h"
#include "core/profiles/kept_options.h"

#include <QtTest>

// Runs table-driven checks over the functions that turn an options line into values and back, and
// over those that find, remove and replace such a line among kept lines. Qt Test calls a slot's
// _data partner first to fill a table, then the slot once per row, which fetches its columns by
// name. Expected values are built with Options, and outputs start from marked values, so a reader
// that changes them on a line it refuses is caught. The writing tests also feed their line back to
// the reader, which ties both directions together. No state passes from one row to the next.
Q_DECLARE_METATYPE(EntryOptions)
Q_DECLARE_METATYPE(OptionsLine)

// What QCOMPARE shows of options that differ.
char *toString(const EntryOptions &options)
{
    // The three texts go in through one arg() call, which replaces %4 to %6 in a single pass. With
    // chained calls, arguments that hold "%5" would have the folder put inside them.
    const QString text = QString("pause=%1 wait=%2 skip=%3 arguments=[%4] folder=[%5] unknown=[%6]")
                             .arg(options.pause_seconds)
                             .arg(options.wait_for_window_seconds)
                             .arg(options.skip_if_running)
                             .arg(options.arguments, options.folder, options.unknown.join("|"));
    // Qt Test frees the returned text with delete[], so it has to be a copy made by qstrdup and
    // not a pointer into the temporary byte array.
    return qstrdup(text.toUtf8().constData());
}

char *toString(OptionsLine line)
{
    return qstrdup(line == OptionsLine::None   ? "None"
                   : line == OptionsLine::Read ? "Read"
                                               : "Broken");
}

namespace {

// Options built key by key: Options().pause(10).skip().
class Options {
  public:
    // Like the other setters, returns the builder itself so that calls chain. A setter changes
    // just its own field, and the rest keep the defaults of EntryOptions.
    Options &pause(int seconds)
    {
        options_.pause_seconds = seconds;
        return *this;
    }
    Options &wait(int seconds)
    {
        options_.wait_for_window_seconds = seconds;
        return *this;
    }
    Options &skip()
    {
        options_.skip_if_running = true;
        return *this;
    }
    Options &arguments(const QString &text)
    {
        options_.arguments = text;
        return *this;
    }
    Options &folder(const QString &text)
    {
        options_.folder = text;
        return *this;
    }
    Options &unknown(const QStringList &words)
    {
        options_.unknown = words;
        return *this;
    }
    // Lets a chain stand where an EntryOptions is expected. The row lambdas take const
    // EntryOptions & for this reason: QTestData's << is a template and would otherwise store an
    // Options, which does not match the column's type.
    operator EntryOptions() const { return options_; }

  private:
    EntryOptions options_;
};

// What read_entry_options is given to begin with: left as it is unless the line is Read.
EntryOptions untouched()
{
    // Two fields are set to values no row expects after a successful read, so both a leftover
    // after Read and a change after Broken or None show up in the comparison.
    return Options().pause(7).arguments("untouched");
}

} // namespace

// Qt Test finds the tests through the meta-object: private slots run in the order declared, and a
// slot ending in _data is taken as the table of the slot with the same name without the ending.
// Renaming one of a pair means renaming both.
class EntryOptionsTest : public QObject {
    Q_OBJECT

  private slots:
    void readsEntryOptions_data();
    void readsEntryOptions();
    void writesEntryOptions_data();
    void writesEntryOptions();
    void writtenOptionsReadBack_data();
    void writtenOptionsReadBack();
    void readsTheProfilesDelay_data();
    void readsTheProfilesDelay();
    void writesTheProfilesDelay_data();
    void writesTheProfilesDelay();
    void findsThePlacesOwnOptionsLine_data();
    void findsThePlacesOwnOptionsLine();
    void writesThePlacesOptionsLine_data();
    void writesThePlacesOptionsLine();
};

void EntryOptionsTest::readsEntryOptions_data()
{
    // The order of the columns is the order in which the lambdas below stream their values, and
    // the names are what QFETCH looks up. Columns of the file's own types work because of the
    // metatype declarations at the top.
    QTest::addColumn<QString>("line");
    QTest::addColumn<OptionsLine>("result");
    QTest::addColumn<EntryOptions>("options"); // after reading into untouched()

    // The expected options are built from defaults, not from untouched(). So a successful read
    // must replace the whole struct: after "pause=10" the arguments may no longer be "untouched".
    const auto read = [](const char *row, const QString &line, const EntryOptions &options) {
        QTest::newRow(row) << line << OptionsLine::Read << options;
    };
    // A refused line must leave the caller's options exactly as they were, whichever word is at
    // fault.
    const auto broken = [](const char *row, const QString &line) {
        QTest::newRow(row) << line << OptionsLine::Broken << untouched();
    };
    const auto none = [](const char *row, const QString &line) {
        QTest::newRow(row) << line << OptionsLine::None << untouched();
    };

    // Each key, at the ends of its range.
    read("pause", "# dovrant: pause=10", Options().pause(10));
    // Zero is a value of its own and differs from no pause at all, which is why the writer's table
    // has a line for it too.
    read("pause 0", "# dovrant: pause=0", Options().pause(0));
    read("pause 3600", "# dovrant: pause=3600", Options().pause(3600));
    // Leading zeros do not make the number octal: 0010 is 10, not 8.
    read("pause with leading zeros", "# dovrant: pause=0010", Options().pause(10));
    read("wait-for-window", "# dovrant: wait-for-window=30", Options().wait(30));
    // The lower end is 1 here, unlike pause: a wait of 0 is refused further down.
    read("wait-for-window 1", "# dovrant: wait-for-window=1", Options().wait(1));
    read("wait-for-window 600", "# dovrant: wait-for-window=600", Options().wait(600));
    read("skip-if-running", "# dovrant: skip-if-running", Options().skip());
    read("arguments", R"(# dovrant: arguments="--profile \"Work\"")",
         Options().arguments(R"(--profile "Work")"));
    read("folder", R"(# dovrant: folder="/home/me/work")", Options().folder("/home/me/work"));
    read("every key",
         R"(# dovrant: pause=10 wait-for-window=30 skip-if-running )"
         R"(arguments="--profile \"Work\"" folder="/home/me/work")",
         Options()
             .pause(10)
             .wait(30)
             .skip()
             .arguments(R"(--profile "Work")")
             .folder("/home/me/work"));
    read("keys in another order",
         R"(# dovrant: folder="/w" skip-if-running arguments="-x" wait-for-window=5 pause=1)",
         Options().pause(1).wait(5).skip().arguments("-x").folder("/w"));
    // The prefix alone is a valid line that sets nothing. It still counts as Read, so it resets
    // what the caller held.
    read("nothing on it", "# dovrant:", EntryOptions());
    // An empty quoted text equals a key that was left out, so the two cannot be told apart after
    // reading.
    read("empty quotes", R"(# dovrant: arguments="" folder="")", EntryOptions());

    // Quotes and escapes.
    read("escaped backslash", R"(# dovrant: folder="C:\\Apps\\")", Options().folder(R"(C:\Apps\)"));
    read("a backslash before another character stands for itself",
         R"(# dovrant: folder="C:\Users\me" arguments="a\nb")",
         Options().folder(R"(C:\Users\me)").arguments(R"(a\nb)"));
    // An ordinary literal and not a raw one, since \t has to put a real tab into the line.
    read("white space and an equals sign inside quotes",
         "# dovrant: arguments=\"  a\tb = c  \" pause=2",
         Options().pause(2).arguments("  a\tb = c  "));
    // Inside quotes nothing is taken as a key or a prefix, so this pause=3 sets no pause.
    read("words of this form inside quotes",
         R"(# dovrant: arguments="pause=3 # dovrant: skip-if-running")",
         Options().arguments("pause=3 # dovrant: skip-if-running"));
    read("non-ASCII", QString::fromUtf8("# dovrant: folder=\"/home/j\xC3\xB6rg/\xE4\xBD\x9C\""),
         Options().folder(QString::fromUtf8("/home/j\xC3\xB6rg/\xE4\xBD\x9C")));

    // White space around the prefix and between the words, as a person may type it.
    read("white space before the prefix", " \t# dovrant: pause=1", Options().pause(1));
    // White space means Unicode white space and not just space and tab. Trimming ASCII characters
    // alone would turn this line into a comment.
    read("an ideographic space before the prefix", QString(QChar(0x3000)) + "# dovrant: pause=1",
         Options().pause(1));
    read("no space after the colon", "# dovrant:pause=1", Options().pause(1));
    read("runs of white space and tabs", "# dovrant:\t pause=1 \t  skip-if-running  ",
         Options().pause(1).skip());

    // The words of other keys are kept as they stand, in their order.
    read("an unknown key", "# dovrant: future=1", Options().unknown({"future=1"}));
    // Unknown words keep their quotes and escapes as typed, unlike arguments and folder, which are
    // unescaped. That way they can be written out again unchanged. An empty value, as in y=, is
    // accepted for them.
    read("unknown words between the known ones",
         R"(# dovrant: x=1 pause=2 flag title="a \"b\"" skip-if-running y=)",
         Options().pause(2).skip().unknown({"x=1", "flag", R"(title="a \"b\"")", "y="}));
    // Repeats are refused just for known keys. A word the reader does not know is kept as often as
    // it occurs.
    read("an unknown key twice", "# dovrant: x=1 x=1", Options().unknown({"x=1", "x=1"}));
    read("keys are compared in letter case", "# dovrant: Pause=1 SKIP-IF-RUNNING",
         Options().unknown({"Pause=1", "SKIP-IF-RUNNING"}));
    // Each kind of line has its own keys: delay means nothing to an entry and is kept like any
    // other unknown word, even though the profile's line reads it.
    read("the profile's key on an entry's line", "# dovrant: delay=3 pause=1",
         Options().pause(1).unknown({"delay=3"}));

    // Lines that cannot be read.
    broken("pause not a number", "# dovrant: pause=soon");
    broken("pause negative", "# dovrant: pause=-1");
    broken("pause with a sign", "# dovrant: pause=+1");
    broken("pause with a fraction", "# dovrant: pause=1.5");
    broken("pause above 3600", "# dovrant: pause=3601");
    // The number does not fit in 64 bits. A parser that wrapped around could land inside 0 to 3600
    // and accept it.
    broken("pause far above, no overflow", "# dovrant: pause=99999999999999999999");
    // The value is a digit outside ASCII. QChar::isDigit() accepts such digits, so the reader's
    // test for digits must be narrower than that.
    broken("pause in other digits", QString::fromUtf8("# dovrant: pause=\xD9\xA1"));
    broken("pause without its value", "# dovrant: pause");
    broken("pause with an empty value", "# dovrant: pause=");
    broken("pause quoted", R"(# dovrant: pause="10")");
    broken("wait-for-window 0", "# dovrant: wait-for-window=0");
    broken("wait-for-window above 600", "# dovrant: wait-for-window=601");
    broken("wait-for-window without its value", "# dovrant: wait-for-window");
    broken("skip-if-running with a value", "# dovrant: skip-if-running=1");
    broken("arguments bare", "# dovrant: arguments=-x");
    broken("folder bare", "# dovrant: folder=/home/me");
    broken("folder without its value", "# dovrant: folder");
    broken("an unterminated quote", R"(# dovrant: arguments="-x)");
    // Here \" is an escaped quote that belongs to the value, so the quote is still open when the
    // line ends. Compare the folder above that ends in two backslashes.
    broken("a quote closed by an escaped quote", R"(# dovrant: folder="C:\")");
    // After a closing quote there must be white space or the end of the line.
    broken("a closing quote followed by more", R"(# dovrant: arguments="a"b)");
    // Keeping unknown words does not relax the quoting rules: without a closing quote there is no
    // telling where the word ends.
    broken("an unknown word's unterminated quote", R"(# dovrant: title="a b)");
    broken("a quote inside a key", R"(# dovrant: ti"tle")");
    broken("a quote inside a bare value", R"(# dovrant: x=a"b")");
    broken("a word that begins with an equals sign", "# dovrant: =5");
    broken("a word that begins with a quote", R"(# dovrant: "x")");
    broken("pause twice", "# dovrant: pause=1 pause=2");
    // A repeated known key is refused even when both values agree, so no rule is needed for which
    // one wins.
    broken("pause twice, the same", "# dovrant: pause=1 pause=1");
    broken("skip-if-running twice", "# dovrant: skip-if-running skip-if-running");
    broken("arguments twice", R"(# dovrant: arguments="a" arguments="b")");
    // The bad word comes last, after two good ones. The options must still show the pause of 7
    // from untouched() and not the 1 read on the way.
    broken("one bad key among good ones", "# dovrant: pause=1 skip-if-running wait-for-window=0");

    // No options lines: comments, and forms near it.
    none("a comment", "# note");
    // From here on the prefix itself differs: it has to be "# dovrant:" with exactly one space, in
    // lower case and with its colon. Anything else is None and not Broken, so ordinary comments
    // are not reported as bad options.
    none("no space after the hash", "#dovrant: pause=1");
    none("two spaces after the hash", "#  dovrant: pause=1");
    none("capitals", "# Dovrant: pause=1");
    none("no colon", "# dovrant pause=1");
    none("text before it", "x # dovrant: pause=1");
    none("a path", "/usr/bin/dovrant: pause=1");
    // U+FEFF is not white space to Qt, so unlike the ideographic space above it is not skipped
    // before the prefix.
    none("a byte-order mark before it", QString(QChar(0xFEFF)) + "# dovrant: pause=1");
}

void EntryOptionsTest::readsEntryOptions()
{
    QFETCH(QString, line);
    QFETCH(OptionsLine, result);
    QFETCH(EntryOptions, options);
    EntryOptions read = untouched();
    QCOMPARE(read_entry_options(line, &read), result);
    QCOMPARE(read, options);
    // A Broken line is still an options line; is_options_line looks at the form of the line and
    // not at whether its words can be read.
    QCOMPARE(is_options_line(line), result != OptionsLine::None);
}

void EntryOptionsTest::writesEntryOptions_data()
{
    QTest::addColumn<EntryOptions>("options");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("readsBack"); // the line reads back as the same options

    // Rows state reads_back just where the written line deliberately holds something other than
    // the options given, as with clamped numbers.
    const auto row = [](const char *name, const EntryOptions &options, const QString &line,
                        bool reads_back = true) {
        QTest::newRow(name) << options << line << reads_back;
    };
    // With nothing to say the result is an empty text, not a bare "# dovrant:", though the reader
    // would accept that.
    row("nothing set", EntryOptions(), QString());
    row("pause", Options().pause(10), "# dovrant: pause=10");
    row("pause 0", Options().pause(0), "# dovrant: pause=0");
    row("wait-for-window", Options().wait(30), "# dovrant: wait-for-window=30");
    row("skip-if-running", Options().skip(), "# dovrant: skip-if-running");
    row("arguments", Options().arguments(R"(--profile "Work")"),
        R"(# dovrant: arguments="--profile \"Work\"")");
    row("folder", Options().folder("/home/me/work"), R"(# dovrant: folder="/home/me/work")");
    // The keys in their order, one space apart, whatever order they were set in.
    row("every key",
        Options()
            .folder("/home/me/work")
            .arguments(R"(--profile "Work")")
            .skip()
            .wait(30)
            .pause(10),
        R"(# dovrant: pause=10 wait-for-window=30 skip-if-running arguments="--profile \"Work\"" )"
        R"(folder="/home/me/work")");
    // Set first here but written last. A line read as "x=1 pause=2" therefore comes back as
    // "pause=2 x=1": unknown words keep their order among themselves, not their place between
    // known keys.
    row("unknown words after the known ones", Options().unknown({"x=1", "flag"}).pause(2).skip(),
        "# dovrant: pause=2 skip-if-running x=1 flag");
    row("unknown words alone", Options().unknown({R"(title="a b")"}), R"(# dovrant: title="a b")");
    row("backslashes and quotes", Options().folder(R"(C:\Apps\)").arguments(R"("\")"),
        R"(# dovrant: arguments="\"\\\"" folder="C:\\Apps\\")");
    // Outside the ranges: the nearest in them.
    row("pause above 3600", Options().pause(5000), "# dovrant: pause=3600", false);
    // Below zero there is no nearest pause to write; the key is left out and, being alone, leaves
    // no line. The test then stops at the empty line before it looks at readsBack.
    row("pause below -1", Options().pause(-5), QString(), false);
    row("wait-for-window above 600", Options().wait(1000), "# dovrant: wait-for-window=600", false);
    row("wait-for-window below 0", Options().wait(-1), QString(), false);
    // No line of a profile can hold a line end or NUL.
    row("line ends and NUL", Options().arguments(QString("a\nb\rc") + QChar(0) + "d"),
        R"(# dovrant: arguments="a b c d")", false);
}

void EntryOptionsTest::writesEntryOptions()
{
    QFETCH(EntryOptions, options);
    QFETCH(QString, line);
    QFETCH(bool, readsBack);
    QCOMPARE(entry_options_line(options), line);
    // is_set() must agree with the writer on what counts as set, including the negative values
    // that are written as nothing.
    QCOMPARE(options.is_set(), !line.isEmpty());
    if (line.isEmpty())
        return;
    EntryOptions read;
    QCOMPARE(read_entry_options(line, &read), OptionsLine::Read);
    if (readsBack)
        QCOMPARE(read, options);
    else
        QVERIFY(read != options);
    // Writing what was read must give the same line, even for clamped rows: 5000 is written as
    // 3600, read as 3600 and written as 3600 again.
    QCOMPARE(entry_options_line(read), line);
}

void EntryOptionsTest::writtenOptionsReadBack_data()
{
    QTest::addColumn<QString>("value");
    // The values lean on runs of backslashes at the end and next to quotes, where a missed escape
    // would swallow the closing quote. Line ends are left out, since the writer turns them into
    // spaces and they could not read back.
    for (const char *value :
         {"plain", " spaces  around ", "\"", "\\", "\\\"", "\"\\", "a\\", "\\\\\\", "end\\\"",
          "\t tab", "pause=3", "# dovrant: pause=3", "=", "\"quoted\" and \\back\\slashed\\",
          "caf\xC3\xA9 \xE2\x80\xAE\xD7\xA9 \xF0\x9F\x98\x80", "\xE2\x80\xA8\xC2\x85"})
        QTest::newRow(value) << QString::fromUtf8(value);
}

// Any text of arguments and folder reads back as written, with the other keys around it.
void EntryOptionsTest::writtenOptionsReadBack()
{
    QFETCH(QString, value);
    // The folder is the value twice over, so it differs from the arguments and a mix-up of the two
    // is noticed. With "a\" the line holds arguments="a\\" folder="a\\a\\", and the words after
    // each must still be found.
    const EntryOptions options =
        Options().pause(1).arguments(value).folder(value + value).unknown({"z=\"a b\""});
    const QString line = entry_options_line(options);
    QVERIFY(is_options_line(line));
    EntryOptions read;
    QCOMPARE(read_entry_options(line, &read), OptionsLine::Read);
    QCOMPARE(read, options);
    QCOMPARE(entry_options_line(read), line);
}

void EntryOptionsTest::readsTheProfilesDelay_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<OptionsLine>("result");
    QTest::addColumn<int>("seconds");         // -1: none (also what read_profile_delay gives)
    QTest::addColumn<QStringList>("unknown"); // after reading into {"untouched"}

    const QStringList untouched{"untouched"};
    QTest::newRow("delay") << "# dovrant: delay=3" << OptionsLine::Read << 3 << QStringList();
    QTest::newRow("delay 0") << "# dovrant: delay=0" << OptionsLine::Read << 0 << QStringList();
    QTest::newRow("delay 300") << "# dovrant: delay=300" << OptionsLine::Read << 300
                               << QStringList();
    QTest::newRow("white space") << "\t# dovrant:delay=3  " << OptionsLine::Read << 3
                                 << QStringList();
    QTest::newRow("other words kept") << R"(# dovrant: x="a b" delay=3 y)" << OptionsLine::Read << 3
                                      << QStringList{R"(x="a b")", "y"};
    // The mirror of the entry's table: pause is an unknown word here, so the line is Read, gives
    // no delay and keeps the word.
    QTest::newRow("an entry's key on the profile's line")
        << "# dovrant: pause=3" << OptionsLine::Read << -1 << QStringList{"pause=3"};
    QTest::newRow("nothing on it") << "# dovrant:" << OptionsLine::Read << -1 << QStringList();
    QTest::newRow("delay above 300")
        << "# dovrant: delay=301" << OptionsLine::Broken << -1 << untouched;
    // -1 is the program's own value for no delay, but typed on a line it is refused like any other
    // signed number.
    QTest::newRow("delay negative")
        << "# dovrant: delay=-1" << OptionsLine::Broken << -1 << untouched;
    QTest::newRow("delay in words")
        << "# dovrant: delay=five" << OptionsLine::Broken << -1 << untouched;
    QTest::newRow("delay without its value")
        << "# dovrant: delay" << OptionsLine::Broken << -1 << untouched;
    QTest::newRow("delay quoted") << R"(# dovrant: delay="3")" << OptionsLine::Broken << -1
                                  << untouched;
    QTest::newRow("delay twice") << "# dovrant: delay=3 delay=3" << OptionsLine::Broken << -1
                                 << untouched;
    // The delay before the bad word is valid and still must not reach the caller.
    QTest::newRow("an unterminated quote")
        << R"(# dovrant: delay=3 x="a)" << OptionsLine::Broken << -1 << untouched;
    QTest::newRow("a comment") << "# delay=3" << OptionsLine::None << -1 << untouched;
}

void EntryOptionsTest::readsTheProfilesDelay()
{
    QFETCH(QString, line);
    QFETCH(OptionsLine, result);
    QFETCH(int, seconds);
    QFETCH(QStringList, unknown);
    // -2 is a value the reader does not give. It tells "left alone" from -1, which a Read line
    // without a delay stores.
    int read = -2;
    QStringList words{"untouched"};
    QCOMPARE(read_profile_delay_line(line, &read, &words), result);
    QCOMPARE(read, result == OptionsLine::Read ? seconds : -2);
    QCOMPARE(words, unknown);
    // The short form returns -1 for None, for Broken and for a line without a delay alike. Callers
    // that need to tell these apart have to use read_profile_delay_line.
    QCOMPARE(read_profile_delay(line), seconds);
}

void EntryOptionsTest::writesTheProfilesDelay_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QStringList>("unknown");
    QTest::addColumn<QString>("line");
    QTest::newRow("3") << 3 << QStringList() << "# dovrant: delay=3";
    QTest::newRow("0") << 0 << QStringList() << "# dovrant: delay=0";
    QTest::newRow("300") << 300 << QStringList() << "# dovrant: delay=300";
    QTest::newRow("above 300: 300") << 301 << QStringList() << "# dovrant: delay=300";
    QTest::newRow("none") << -1 << QStringList() << QString();
    QTest::newRow("other words after it")
        << 5 << QStringList{"x=1", R"(t="a")"} << R"(# dovrant: delay=5 x=1 t="a")";
    QTest::newRow("other words alone") << -1 << QStringList{"x=1"} << "# dovrant: x=1";
}

void EntryOptionsTest::writesTheProfilesDelay()
{
    QFETCH(int, seconds);
    QFETCH(QStringList, unknown);
    QFETCH(QString, line);
    QCOMPARE(profile_delay_line(seconds, unknown), line);
    // The words are an optional argument; leaving them out must equal passing an empty list.
    if (unknown.isEmpty())
        QCOMPARE(profile_delay_line(seconds), line);
    if (line.isEmpty())
        return;
    int read = -2;
    QStringList words;
    QCOMPARE(read_profile_delay_line(line, &read, &words), OptionsLine::Read);
    // Expects the clamped number: 301 comes back as 300, and -1 with other words on the line comes
    // back as -1.
    QCOMPARE(read, seconds < 0 ? -1 : std::min(seconds, kMaxProfileDelaySeconds));
    QCOMPARE(words, unknown);
}

void EntryOptionsTest::findsThePlacesOwnOptionsLine_data()
{
    QTest::addColumn<QString>("kept"); // lines joined by LF
    // A null text, not merely an empty one, marks a row where no line is found, because the test
    // derives the expected found() from isNull().
    QTest::addColumn<QString>("own");  // the place's own options line; null: none
    QTest::addColumn<QString>("without");
    QTest::addColumn<QString>("ownLines");

    QTest::newRow("none kept") << QString() << QString() << QString() << QString();
    QTest::newRow("comments only") << "# a\n# b" << QString() << "# a\n# b" << QString();
    QTest::newRow("the first line") << "# dovrant: pause=1\n# a"
                                    << "# dovrant: pause=1"
                                    << "# a"
                                    << "# dovrant: pause=1";
    // The line is returned with its leading white space, as it stands among the kept lines.
    // Removing it takes one LF along, so no empty last line remains.
    QTest::newRow("after a comment") << "# a\n  # dovrant: pause=1"
                                     << "  # dovrant: pause=1"
                                     << "# a"
                                     << "  # dovrant: pause=1";
    // The first line is the one in force, but removal and own_options_lines cover both, so a
    // second one does not take effect once the first is gone.
    QTest::newRow("the first of two") << "# dovrant: pause=1\n# a\n# dovrant: pause=2"
                                      << "# dovrant: pause=1"
                                      << "# a"
                                      << "# dovrant: pause=1\n# dovrant: pause=2";
    // A line that cannot be read still belongs to the place, so it can be found and written over.
    QTest::newRow("a broken one") << "# dovrant: pause=x"
                                  << "# dovrant: pause=x" << QString() << "# dovrant: pause=x";
    // A line naming no file is an entry of its own to the window: the options after it are its.
    QTest::newRow("after a line that names a program")
        << "# a\n/gone\n# dovrant: pause=1" << QString() << "# a\n/gone\n# dovrant: pause=1"
        << QString();
    // The search ends at the line that names a program. The options after it stay in the remaining
    // text, and so does the white space around /gone.
    QTest::newRow("before and after a line that names a program")
        << "# dovrant: pause=1\n  /gone \n# dovrant: pause=2"
        << "# dovrant: pause=1"
        << "  /gone \n# dovrant: pause=2"
        << "# dovrant: pause=1";
}

void EntryOptionsTest::findsThePlacesOwnOptionsLine()
{
    QFETCH(QString, kept);
    QFETCH(QString, own);
    QFETCH(QString, without);
    QFETCH(QString, ownLines);
    // The result is used together with the same kept text it was found in, here to get the line's
    // text back.
    const KeptLine line = own_options_line(kept);
    QCOMPARE(line.found(), !own.isNull());
    QCOMPARE(kept_line_text(kept, line).toString(), own);
    QCOMPARE(without_own_options_lines(kept), without);
    QCOMPARE(own_options_lines(kept), ownLines);
}

void EntryOptionsTest::writesThePlacesOptionsLine_data()
{
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("line"); // empty: taken away
    QTest::addColumn<QString>("result");

    // o is the old line already among the kept ones, n the new one to be written.
    const QString o = "# dovrant: pause=1";
    const QString n = "# dovrant: skip-if-running";
    QTest::newRow("added to none") << QString() << n << n;
    QTest::newRow("added as the first line") << "# a\n# b" << n << n + "\n# a\n# b";
    QTest::newRow("written over, first") << o + "\n# a" << n << n + "\n# a";
    // An existing line is replaced where it stands, so the comments around it keep their places.
    QTest::newRow("written over, in the middle")
        << "# a\n" + o + "\n# b" << n << "# a\n" + n + "\n# b";
    QTest::newRow("written over, last") << "# a\n" + o << n << "# a\n" + n;
    QTest::newRow("taken away, alone") << o << QString() << QString();
    QTest::newRow("taken away, first") << o + "\n# a" << QString() << "# a";
    // Exactly one LF goes with the line, so its neighbours end up directly below each other, with
    // no gap and not run together.
    QTest::newRow("taken away, in the middle") << "# a\n" + o + "\n# b" << QString() << "# a\n# b";
    QTest::newRow("taken away, last") << "# a\n" + o << QString() << "# a";
    QTest::newRow("nothing to take away") << "# a" << QString() << "# a";
    // The old line stands after /gone and so is not the place's own. The new one goes in as the
    // first line, and the old one must stay untouched.
    QTest::newRow("added before a line that names a program")
        << "/gone\n" + o << n << n + "\n/gone\n" + o;
}

void EntryOptionsTest::writesThePlacesOptionsLine()
{
    QFETCH(QString, kept);
    QFETCH(QString, line);
    QFETCH(QString, result);
    // The position is looked up in the same kept text that is then changed. When nothing is found,
    // with_options_line adds the line at the top, or changes nothing if the new line is empty.
    QCOMPARE(with_options_line(kept, own_options_line(kept), line), result);
}

// No application object is created, as the tests work on text alone. The moc file is included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_APPLESS_MAIN(EntryOptionsTest)
#include "tst_entry_options.moc"
