// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// The profile file format on its own: trimming, line splitting, decoding and writing; telling
// UTF-8 text from other bytes, the lines of other bytes (UTF-16 with its mark among them), the
// elision of long texts that reports and boxes quote, and the reasons they put inside a sentence.

#include "core/profiles/other_text_lines.h"
#include "core/profiles/profile_format.h"
#include "core/text/long_text.h"
#include "core/text/sentence.h"
#include "test_files.h"

#include <QtTest>

// U+FEFF. Built from a QChar: QString::fromUtf16 and fromUtf8 drop a leading one.
static const QString kMark = QString(QChar(0xFEFF));

// Runs each private slot as a test under Qt Test. A slot whose name ends in _data fills a table of
// rows first, and the slot it is named after then runs once per row, taking its values with QFETCH
// by column name. The tests share no state but the constant kMark and the tables, so they can run
// in whatever order. One table is used twice: parsingInBlocks_data starts from the rows of
// parsing_data, so a row added there is also read in blocks. The later tests leave the profile
// format for the helpers that tell, show and shorten texts.
class ProfileFormatTest : public QObject {
    Q_OBJECT

  private slots:
    void whiteSpaceIsExactlyTheTwentyNineCodePoints();
    void trimming_data();
    void trimming();
    void parsing_data();
    void parsing();
    void parsingInBlocks_data();
    void parsingInBlocks();
    void writing_data();
    void writing();
    void platformLineEnd();
    void roundTrip_data();
    void roundTrip();
    void keptLines_data();
    void keptLines();
    void utf8Text_data();
    void utf8Text();
    void otherTextLines_data();
    void otherTextLines();
    void visibleLineText();
    void longTextsLoseTheirMiddle_data();
    void longTextsLoseTheirMiddle();
    void reasonsEndInsideASentence_data();
    void reasonsEndInsideASentence();
};

void ProfileFormatTest::whiteSpaceIsExactlyTheTwentyNineCodePoints()
{
    // The list is built in ascending order because the scan below finds code units in that order
    // and QCOMPARE compares lists position by position.
    QList<char16_t> expected;
    for (char16_t u = 0x09; u <= 0x0D; ++u)
        expected.append(u);
    for (char16_t u = 0x1C; u <= 0x20; ++u)
        expected.append(u);
    expected << 0x85 << 0xA0 << 0x1680;
    for (char16_t u = 0x2000; u <= 0x200A; ++u)
        expected.append(u);
    expected << 0x2028 << 0x2029 << 0x202F << 0x205F << 0x3000;
    // Checks the table itself before it is used: 5 + 5 + 3 + 11 + 5 = 29.
    QCOMPARE(expected.size(), 29);

    QList<char16_t> found;
    // The counter is an int because a char16_t would wrap from 0xFFFF to 0 and the loop would
    // never end. Scanning all 65,536 code units catches a character wrongly taken for white space
    // as well as one left out.
    for (int u = 0; u <= 0xFFFF; ++u) {
        if (is_profile_space(QChar(char16_t(u))))
            found.append(char16_t(u));
    }
    QCOMPARE(found, expected);
}

void ProfileFormatTest::trimming_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << "a b"
                           << "a b";
    QTest::newRow("spaces and tabs") << " \t a b \t "
                                     << "a b";
    QTest::newRow("information separators")
        << QString::fromUtf16(u"\u001C\u001Dx\u001E\u001F") << "x";
    QTest::newRow("nbsp, nel, ogham") << QString::fromUtf16(u"\u00A0\u0085\u1680x\u00A0") << "x";
    QTest::newRow("en quad to hair space")
        << QString::fromUtf16(u"\u2000\u2005\u200Ax\u2009") << "x";
    QTest::newRow("separators and ideographic space")
        << QString::fromUtf16(u"\u2028\u2029\u202F\u205F\u3000x\u3000") << "x";
    // U+FEFF is not among the 29 code points, so trimming leaves it at both ends; dropping a
    // file's mark is the parser's work.
    QTest::newRow("byte-order mark stays") << kMark + "x" + kMark << kMark + "x" + kMark;
    QTest::newRow("zero width space stays")
        << QString::fromUtf16(u"\u200Bx\u200B") << QString::fromUtf16(u"\u200Bx\u200B");
    // Only the ends are trimmed: the outer spaces go, while U+3000 and the tab between a and b
    // stay.
    QTest::newRow("inner white space stays")
        << QString::fromUtf16(u" a\u3000\tb ") << QString::fromUtf16(u"a\u3000\tb");
    // QCOMPARE holds a null QString equal to an empty one, so this row accepts either.
    QTest::newRow("only white space") << QString::fromUtf16(u" \u2028\t") << "";
    QTest::newRow("empty") << ""
                           << "";
}

void ProfileFormatTest::trimming()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(trim_profile_space(input), expected);
}

// The expected entries are the trimmed, non-blank lines in file order. parsingInBlocks_data calls
// this function too, so the rows must hold for every block size.
void ProfileFormatTest::parsing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("entries");

    const QStringList ab{"/a", "/b"};
    QTest::newRow("empty file") << QByteArray() << QStringList();
    QTest::newRow("LF") << QByteArray("/a\n/b\n") << ab;
    QTest::newRow("no final line end") << QByteArray("/a\n/b") << ab;
    QTest::newRow("CR LF") << QByteArray("/a\r\n/b\r\n") << ab;
    QTest::newRow("lone CR") << QByteArray("/a\r/b\r") << ab;
    // CR LF counts as one line end, and the lone CR after it ends an empty line, which gives no
    // entry.
    QTest::newRow("mixed line ends") << QByteArray("/a\r\n\r/b\n") << ab;
    QTest::newRow("LF CR is two line ends") << QByteArray("/a\n\r/b") << ab;
    QTest::newRow("blank and white lines") << QByteArray("\n  \n/a\n\t\r\n/b\n\n") << ab;
    // The bytes E3 80 80 are U+3000 and C2 A0 are U+00A0, so trimming has to see decoded
    // characters, not single bytes.
    QTest::newRow("trimmed") << QByteArray(" \t/a \r\n\xE3\x80\x80/b\xC2\xA0\n") << ab;
    QTest::newRow("separators trimmed") << QByteArray("\x1C/a\x1F\n") << QStringList{"/a"};
    QTest::newRow("byte-order mark skipped") << QByteArray("\xEF\xBB\xBF/a\n/b\n") << ab;
    // The first mark belongs to the file and is dropped. The second is part of the first line and,
    // not being white space, stays in the entry.
    QTest::newRow("only one mark skipped")
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF/a\n") << QStringList{kMark + "/a"};
    QTest::newRow("mark later in the file stays")
        << QByteArray("/a\n\xEF\xBB\xBF/b\n") << QStringList{"/a", kMark + "/b"};
    QTest::newRow("non-ASCII") << QByteArray("/caf\xC3\xA9/\xE6\x97\xA5.exe\n")
                               << QStringList{QString::fromUtf16(u"/caf\u00E9/\u65E5.exe")};
    QTest::newRow("invalid UTF-8 is replaced")
        << QByteArray("/a\xFF\n/b\n") << QStringList{QString::fromUtf16(u"/a\uFFFD"), "/b"};
    // E6 97 begins a three-byte character that the line end cuts short. The expected text comes
    // from QString::fromUtf8 on the same two bytes, so the row asks for as many U+FFFD as Qt's
    // decoder gives and does not fix their number. The line end must still split the lines.
    QTest::newRow("truncated sequence before line end")
        << QByteArray("/a\xE6\x97\n/b") << QStringList{QString::fromUtf8("/a\xE6\x97"), "/b"};
    // Three marks leave two on the first line, and the two on the second line both stay. A decoder
    // that drops a leading mark would lose one wherever a separately decoded block starts at such
    // a line.
    QTest::newRow("marks starting a line are kept")
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF/a\n\xEF\xBB\xBF\xEF\xBB\xBF/b\n")
        << QStringList{kMark + kMark + "/a", kMark + kMark + "/b"};
    QTest::newRow("duplicates kept") << QByteArray("/a\n/a\n") << QStringList{"/a", "/a"};
    QTest::newRow("inner spaces kept")
        << QByteArray("/my programs/a b.exe\n") << QStringList{"/my programs/a b.exe"};
}

void ProfileFormatTest::parsing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, entries);
    QCOMPARE(parse_profile_entries(bytes), entries);
}

// The reader decodes a block of whole lines at a time. Read in blocks of every size, each
// row's bytes give the same entries, however the cuts fall: between CR and LF, before a line's
// marks, inside a character or a line longer than the block.
void ProfileFormatTest::parsingInBlocks_data()
{
    // Must come first: it also adds the two columns that the row below fills.
    parsing_data();
    // The row is 318 bytes long, and its first line alone is 302 bytes without its end, so most
    // block sizes are smaller than that line. The last line holds only U+00A0 and gives no entry.
    QTest::newRow("long lines, every line end")
        << QByteArray(" /" + QByteArray(300, 'x') + "\r\n\xEF\xBB\xBF/\xE6\x97\xA5\r/b\n\n\xC2\xA0")
        << QStringList{"/" + QString(300, 'x'), kMark + QString::fromUtf16(u"/\u65E5"), "/b"};
}

void ProfileFormatTest::parsingInBlocks()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, entries);
    // The sizes run from one byte to one more than the file, where everything fits in a single
    // block. Empty input still gets one pass, with a block of one byte.
    for (int blockBytes = 1; blockBytes <= bytes.size() + 1; ++blockBytes) {
        ProfileEntryReader reader(bytes, blockBytes);
        QStringList read;
        // A view does not own its characters, so each candidate is copied with toString before the
        // reader is asked for the next.
        QStringView candidate;
        while (reader.next(&candidate))
            read.append(candidate.toString());
        QCOMPARE(read, entries);
    }
}

void ProfileFormatTest::writing_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::addColumn<QByteArray>("bytes");

    const QStringList three{"/a", "/b c", QString::fromUtf16(u"/\u00E9")};
    // Without entries nothing is written, not even a line end.
    QTest::newRow("none") << QStringList() << QByteArray("\n") << QByteArray("");
    QTest::newRow("three, LF") << three << QByteArray(kPosixLineEnd)
                               << QByteArray("/a\n/b c\n/\xC3\xA9\n");
    QTest::newRow("three, CR LF") << three << QByteArray(kWindowsLineEnd)
                                  << QByteArray("/a\r\n/b c\r\n/\xC3\xA9\r\n");
    // The reader drops one mark at the start of a file, so the writer puts an extra one before an
    // entry that begins with a mark. Without it the entry would come back as "/a".
    QTest::newRow("first entry begins with a mark") << QStringList{kMark + "/a"} << QByteArray("\n")
                                                    << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF/a\n");
}

void ProfileFormatTest::writing()
{
    QFETCH(QStringList, entries);
    QFETCH(QByteArray, lineEnd);
    QFETCH(QByteArray, bytes);
    QCOMPARE(encode_profile_entries(entries, lineEnd.constData()), bytes);
}

void ProfileFormatTest::platformLineEnd()
{
#ifdef _WIN32
    QCOMPARE(QByteArray(kProfileLineEnd), QByteArray("\r\n"));
#else
    QCOMPARE(QByteArray(kProfileLineEnd), QByteArray("\n"));
#endif
    // Called without a line end, the encoder must use the platform's.
    QCOMPARE(encode_profile_entries({"/a"}), QByteArray("/a") + kProfileLineEnd);
}

// The entries here have no white space at their ends and none is blank, since the reader would
// trim or drop those and they could not come back equal.
void ProfileFormatTest::roundTrip_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("plain") << QStringList{"/usr/bin/a", "relative/b", "c"};
    QTest::newRow("inner spaces and tabs") << QStringList{"/my apps/a\tb.exe", "x  y"};
    QTest::newRow("non-ASCII") << QStringList{QString::fromUtf16(u"/\u65E5\u672C/\U0001F600.exe")};
    QTest::newRow("mark first") << QStringList{kMark + "a", "b"};
    QTest::newRow("long") << QStringList{"/" + QString(5000, 'x')};
}

void ProfileFormatTest::roundTrip()
{
    QFETCH(QStringList, entries);
    // Both line ends are tried on each platform, because a profile may have been written on
    // another one.
    for (const char *lineEnd : {kPosixLineEnd, kWindowsLineEnd})
        QCOMPARE(parse_profile_entries(encode_profile_entries(entries, lineEnd)), entries);
}

void ProfileFormatTest::keptLines_data()
{
    // Here a candidate that begins with '/' is an entry; every other line is kept.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("entries");
    // The kept lines before the first entry, joined with LF whatever line ends the file had.
    QTest::addColumn<QString>("top");
    // One string per entry, holding the kept lines between it and the next entry or the end of the
    // file; an empty string where there are none. Its size must match that of entries.
    QTest::addColumn<QStringList>("after");
    // The bytes a save writes, with LF (and with CR LF where each LF is one).
    QTest::addColumn<QByteArray>("saved");
    QTest::newRow("none") << QByteArray("/a\n/b") << QStringList{"/a", "/b"} << QString()
                          << QStringList{QString(), QString()} << QByteArray("/a\n/b\n");
    // " top" keeps its space and tab, while the entry " /a " is trimmed. The blank lines go, so "x
    // y", an empty line and "z" become "x y" and "z" after /a, and " end " belongs to /b.
    QTest::newRow("top, between and at the end, untrimmed")
        << QByteArray(" top\t\n \t\n /a \nx y\n\nz\r\n/b\r end ") << QStringList{"/a", "/b"}
        << QString(" top\t") << QStringList{"x y\nz", " end "}
        << QByteArray(" top\t\n/a\nx y\nz\n/b\n end \n");
    // With no entry to follow, all kept lines go to top and the list of lines after entries is
    // empty.
    QTest::newRow("only kept lines") << QByteArray("x\r\ny\r\n") << QStringList() << "x\ny"
                                     << QStringList() << QByteArray("x\ny\n");
    QTest::newRow("one byte-order mark skipped, not written")
        << QByteArray("\xEF\xBB\xBFx\n/a\n") << QStringList{"/a"} << "x" << QStringList{QString()}
        << QByteArray("x\n/a\n");
    // The kept text itself begins with a mark here, so saving adds one before it, as it does for
    // an entry; the next read drops that one and the text stays the same.
    QTest::newRow("a second mark kept, and written with one before it")
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx\n/a\n") << QStringList{"/a"}
        << QChar(0xFEFF) + QString("x") << QStringList{QString()}
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx\n/a\n");
    // The byte FF is not brought back by a save: it is written as EF BF BD, the UTF-8 form of
    // U+FFFD.
    QTest::newRow("invalid bytes as U+FFFD")
        << QByteArray("/a\nx\xFF\n") << QStringList{"/a"} << QString()
        << QStringList{QString::fromUtf16(u"x\uFFFD")} << QByteArray("/a\nx\xEF\xBF\xBD\n");
}

void ProfileFormatTest::keptLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, entries);
    QFETCH(QString, top);
    QFETCH(QStringList, after);
    QFETCH(QByteArray, saved);
    // The predicate sees the trimmed candidate: " /a " in the rows above begins with a space and
    // still counts as an entry.
    const auto isEntry = [](QStringView candidate) { return candidate.startsWith('/'); };
    const ProfileLines lines = parse_profile_lines(bytes, isEntry);
    QCOMPARE(lines.entries, entries);
    QCOMPARE(lines.kept_top, top);
    QCOMPARE(lines.kept_after, after);
    QCOMPARE(encode_profile_lines(lines, kPosixLineEnd), saved);
    QByteArray crlf = saved;
    // The expected bytes hold no CR, so replacing each LF gives the CR LF form. This also covers
    // the LFs that join kept lines inside one string, which must be written with the chosen line
    // end.
    crlf.replace("\n", "\r\n");
    QCOMPARE(encode_profile_lines(lines, kWindowsLineEnd), crlf);
    // What is saved reads back the same.
    const ProfileLines again = parse_profile_lines(crlf, isEntry);
    QCOMPARE(again.entries, entries);
    QCOMPARE(again.kept_top, top);
    QCOMPARE(again.kept_after, after);
}

// Text here means well-formed UTF-8 without a NUL byte. NUL is valid UTF-8, yet it is refused.
void ProfileFormatTest::utf8Text_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("text");
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("ASCII lines") << QByteArray("/bin/a\r\n/bin/b\n") << true;
    // The last three bytes are a correctly encoded U+FFFD: the character itself is text, and only
    // malformed bytes are not.
    QTest::newRow("two, three and four bytes")
        << QByteArray("caf\xC3\xA9 \xE6\x97\xA5 \xF0\x9F\x8E\xAE \xEF\xBF\xBD") << true;
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF/a") << true;
    QTest::newRow("highest code point") << QByteArray("\xF4\x8F\xBF\xBF") << true;
    QTest::newRow("Latin-1") << QByteArray("/opt/caf\xE9\n") << false;
    // The size is given because the literal holds NUL bytes; without it QByteArray would stop at
    // the first one.
    QTest::newRow("UTF-16 with its mark") << QByteArray("\xFF\xFE/\0a\0\n\0", 8) << false;
    QTest::newRow("UTF-16 without a mark") << QByteArray("/\0a\0\n\0", 6) << false;
    QTest::newRow("NUL") << QByteArray("/a\0b", 4) << false;
    QTest::newRow("lone continuation byte") << QByteArray("a\x80") << false;
    QTest::newRow("cut short at the end") << QByteArray("a\xE6\x97") << false;
    // A line end stands where a continuation byte is due, and the 97 after it cannot complete the
    // character.
    QTest::newRow("cut short by a line end") << QByteArray("a\xE6\n\x97") << false;
    // C0 AF would decode to 2F, the slash, but UTF-8 allows only the shortest form. The two rows
    // below spell the same slash in three and four bytes.
    QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << false;
    QTest::newRow("overlong three bytes") << QByteArray("\xE0\x80\xAF") << false;
    QTest::newRow("overlong four bytes") << QByteArray("\xF0\x80\x80\xAF") << false;
    // These bytes would decode to U+D800, half of a surrogate pair, which UTF-8 may not encode.
    QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << false;
    // One step past the highest code point: F4 8F BF BF is U+10FFFF, and F4 90 80 80 would be
    // U+110000.
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << false;
    QTest::newRow("F5") << QByteArray("\xF5\x80\x80\x80") << false;
    // Long ASCII runs are read a word at a time: one byte that is not plain ASCII anywhere in
    // them, in the middle of a word or at its edges, decides as it does alone.
    const QByteArray run(24, 'a');
    // 24 bytes make three words of eight, so the changed byte visits each place in a word.
    // Inserted at 7, the two bytes of the UTF-8 row fill places 7 and 8 and so cross a word's
    // edge.
    for (int at = 0; at < run.size(); ++at) {
        QByteArray nul = run;
        nul[at] = '\0';
        QTest::addRow("NUL at %d of a long run", at) << nul << false;
        QByteArray latin1 = run;
        latin1[at] = '\xE9';
        QTest::addRow("Latin-1 at %d of a long run", at) << latin1 << false;
        QTest::addRow("UTF-8 at %d of a long run", at)
            << QByteArray(run).insert(at, "\xC3\xA9") << true;
        // DEL and the control characters are ordinary one-byte UTF-8, so they must not be refused
        // along with NUL.
        QTest::addRow("DEL and controls at %d of a long run", at)
            << QByteArray(run).insert(at, "\x7F\x01\t") << true;
    }
}

void ProfileFormatTest::utf8Text()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, text);
    QCOMPARE(is_utf8_text(bytes.constData(), bytes.size()), text);
}

using Lines = QList<QPair<QString, bool>>; // each line, whole, and whether it is text

// Unlike the profile parser, this reader returns blank lines and trims nothing. CR and LF each end
// a line, so CR LF gives an empty line between the two, and no further line follows the last line
// end.
void ProfileFormatTest::otherTextLines_data()
{
    using test_support::utf16Bytes;
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Lines>("lines");
    QTest::addColumn<bool>("blank"); // whether the reader finds a line that is not blank
    // Joined in as a QChar because a string literal with a NUL in it would be cut there when made
    // into a QString.
    const QChar nul(0);
    const QString fffd(QChar(0xFFFD));
    const QString game = QString::fromUtf16(u"caf\u00E9 \U0001F3AE"); // a pair of surrogates
    for (const bool big : {false, true}) {
        const char *order = big ? "big-endian" : "little-endian";
        QTest::addRow("UTF-16 %s, CR LF, the mark skipped", order)
            << utf16Bytes("/a\r\n" + game + "\r\n", big)
            << Lines{{"/a", true}, {"", true}, {game, true}, {"", true}} << false;
        QTest::addRow("UTF-16 %s, LF and a lone CR, no end", order)
            << utf16Bytes("/a\n/b\r/c", big) << Lines{{"/a", true}, {"/b", true}, {"/c", true}}
            << false;
        // A NUL names no file: kept, the line not text.
        QTest::addRow("UTF-16 %s, a NUL", order)
            << utf16Bytes(QString("/a") + nul + "x\n/b", big)
            << Lines{{QString("/a") + nul + "x", false}, {"/b", true}} << false;
        // A high half before a line end and a low half at a line's start each become U+FFFD and
        // make only their own line not text; "/c" after them still is.
        QTest::addRow("UTF-16 %s, lone surrogates", order)
            << utf16Bytes(QString("/a") + QChar(0xD800) + "\n" + QChar(0xDC00) + "b\n/c", big)
            << Lines{{"/a" + fffd, false}, {fffd + "b", false}, {"/c", true}} << false;
        QTest::addRow("UTF-16 %s, a surrogate cut by the end", order)
            << utf16Bytes(QString("/a") + QChar(0xD83C), big) << Lines{{"/a" + fffd, false}}
            << false;
        // The single byte c is half a UTF-16 unit. It is not dropped but shown as U+FFFD, and the
        // last line is no longer text.
        QTest::addRow("UTF-16 %s, an odd last byte", order)
            << utf16Bytes("/a\n/b", big) + 'c' << Lines{{"/a", true}, {"/b" + fffd, false}}
            << false;
        QTest::addRow("UTF-16 %s, a later mark kept", order)
            << utf16Bytes(QString(QChar(0xFEFF)) + "/a", big)
            << Lines{{QString(QChar(0xFEFF)) + "/a", true}} << false;
        QTest::addRow("UTF-16 %s, the mark alone", order) << utf16Bytes("", big) << Lines{} << true;
    }
    // Other bytes, line by line as UTF-8.
    QTest::newRow("a Latin-1 line")
        << QByteArray("/a\ncaf\xE9\r\n") << Lines{{"/a", true}, {"caf" + fffd, false}, {"", true}}
        << false;
    QTest::newRow("a NUL, not cut there")
        << QByteArray("\xEF\xBB\xBF/a\0x\n/b\xE9", 11)
        << Lines{{QString("/a") + nul + "x", false}, {"/b" + fffd, false}} << false;
    // NUL bytes count as blank together with white space, so both lines are blank although neither
    // is text.
    QTest::newRow("a binary file's lines of NUL bytes")
        << QByteArray("\0\0\n \0\t\n", 7)
        << Lines{{QString(2, nul), false}, {QString(" ") + nul + "\t", false}} << true;
    // UTF-16 without a mark is not told from other bytes.
    QTest::newRow("UTF-16 without a mark")
        << QByteArray("/\0a\0\n\0", 6)
        << Lines{{QString("/") + nul + "a" + nul, false}, {QString(nul), false}} << false;
}

// Every line comes back whole, with whether it can name a program at all.
void ProfileFormatTest::otherTextLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Lines, lines);
    QFETCH(bool, blank);
    OtherTextLineReader reader(bytes);
    OtherTextLine line;
    Lines read;
    // Starts true, so a file that gives no line at all, such as the mark alone, counts as blank.
    // One line that is not blank turns it false for good.
    bool allBlank = true;
    while (reader.next(&line)) {
        read.append({line.whole, line.text});
        allBlank = allBlank && is_blank_other_line(line.whole);
    }
    QCOMPARE(read, lines);
    QCOMPARE(allBlank, blank);
}

void ProfileFormatTest::visibleLineText()
{
    const QChar nul(0);
    QCOMPARE(visible_line_text("/bin/a"), QString("/bin/a"));
    // Each NUL becomes one U+2400, at the ends and in a row alike, so the text keeps its length.
    QCOMPARE(visible_line_text(QString(nul) + "/a" + nul + nul + "b" + nul),
             QString::fromUtf16(u"\u2400/a\u2400\u2400b\u2400"));
}

void ProfileFormatTest::longTextsLoseTheirMiddle_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("quoted");
    const QString ellipsis = QString(QChar(0x2026));
    const QString letters = QString(150, 'a') + QString(160, 'z');
    QTest::newRow("short") << "/bin/a"
                           << "/bin/a";
    QTest::newRow("300 characters") << QString(300, 'x') << QString(300, 'x');
    // One character over the limit costs two, because the ellipsis needs a place too: 149
    // characters, the ellipsis and the last 150 make 300.
    QTest::newRow("301 characters") << "b" + QString(299, 'x') + "e"
                                    << "b" + QString(148, 'x') + ellipsis + QString(149, 'x') + "e";
    QTest::newRow("310 characters") << letters << QString(149, 'a') + ellipsis + QString(150, 'z');
    QTest::newRow("10 MB") << "/" + QString(10 * 1024 * 1024, 'x') + "/prog.exe"
                           << "/" + QString(148, 'x') + ellipsis + QString(141, 'x') + "/prog.exe";
    // U+1F3AE is two UTF-16 code units: the pair at either cut goes whole.
    const QString game = QString::fromUtf16(u"\U0001F3AE");
    // The first cut, after unit 149, would fall between the two halves of the pair. Both go, which
    // leaves 148 + 1 + 150 = 299 units.
    QTest::newRow("a pair at the first cut") << QString(148, 'a') + game + QString(200, 'z')
                                             << QString(148, 'a') + ellipsis + QString(150, 'z');
    // The last 150 units would begin with the pair's second half, so the tail is 149 units and the
    // result again 299.
    QTest::newRow("a pair at the second cut") << QString(200, 'a') + game + QString(149, 'z')
                                              << QString(149, 'a') + ellipsis + QString(149, 'z');
}

void ProfileFormatTest::longTextsLoseTheirMiddle()
{
    QFETCH(QString, text);
    QFETCH(QString, quoted);
    const QString elided = elide_middle(text);
    QCOMPARE(elided, quoted);
    // An upper bound and not an exact size, since a pair dropped at a cut leaves the result one
    // unit shorter.
    QVERIFY(elided.size() <= kLongestQuote);
}

void ProfileFormatTest::reasonsEndInsideASentence_data()
{
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("inside");
    QTest::newRow("as POSIX words it") << "Permission denied"
                                       << "Permission denied";
    // The line end has to go before the full stop can be seen as the last character.
    QTest::newRow("as Windows words it") << "Access is denied.\r\n"
                                         << "Access is denied";
    // Only the full stop at the very end goes; the line break and the punctuation inside stay.
    QTest::newRow("two sentences") << "Error 2: gone\nIt needs administrator rights: start it."
                                   << "Error 2: gone\nIt needs administrator rights: start it";
    QTest::newRow("Japanese") << QString::fromUtf16(u"アクセスが拒否されました。")
                              << QString::fromUtf16(u"アクセスが拒否されました");
    QTest::newRow("full-width full stop")
        << QString::fromUtf16(u"\u62D2\u5426\uFF0E") << QString::fromUtf16(u"\u62D2\u5426");
    // Three dots are not a sentence's full stop: taking one away would leave two.
    QTest::newRow("an ellipsis stays") << "and so on..."
                                       << "and so on...";
    QTest::newRow("a question stays") << "why?"
                                      << "why?";
    QTest::newRow("white space only") << " \t"
                                      << "";
    QTest::newRow("empty") << ""
                           << "";
}

void ProfileFormatTest::reasonsEndInsideASentence()
{
    QFETCH(QString, reason);
    QFETCH(QString, inside);
    QCOMPARE(inside_sentence(reason), inside);
}

// Creates a QCoreApplication without a GUI, so these tests run where there is no display.
QTEST_GUILESS_MAIN(ProfileFormatTest)
#include "tst_profile_format.moc"
