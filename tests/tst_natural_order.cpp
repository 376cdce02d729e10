// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// The order profiles are shown and listed in: natural order, in the locale of the process and
// in others set as the default. CTest runs this once under LANG=C and once under a UTF-8
// locale, which QLocale and QCollator take as the system's.

#include "core/profiles/profile_files.h"
#include "core/text/natural_order.h"
#include "test_files.h"

#include <QLocale>
#include <QtTest>

#include <algorithm>
#include <memory>

class NaturalOrderTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup();

    void namesSortNaturally_data();
    void namesSortNaturally();
    void orderDoesNotDependOnTheGivenOrder();
    void profileFolderIsListedInNaturalOrder();
};

void NaturalOrderTest::cleanup()
{
    QLocale::setDefault(QLocale::system());
}

void NaturalOrderTest::namesSortNaturally_data()
{
    QTest::addColumn<QString>("locale"); // empty: the process's own
    QTest::addColumn<QStringList>("expected");

    const QStringList numbers = {"Profile 2", "profile 3", "Profile 10", "Work"};
    const QStringList values = {"a1", "a2", "a9", "a10", "a11", "a100", "b"};
    const QStringList cases = {"alpha", "Beta", "gamma", "Zeta"};
    // Names the collation takes as equal stand in the order of their code units: upper case
    // first.
    const QStringList ties = {"Work", "work", "Work 02", "Work 2", "Work 10"};
    const QStringList accents = {"cafe", QString::fromUtf8("caf\xC3\xA9"), "cafes", "Cafeteria"};
    for (const char *locale : {"", "C", "en_US", "de_DE", "fr_FR"}) {
        const QString name = *locale ? locale : "the process's locale";
        QTest::addRow("numbers, %s", qPrintable(name)) << locale << numbers;
        QTest::addRow("values, %s", qPrintable(name)) << locale << values;
        QTest::addRow("case, %s", qPrintable(name)) << locale << cases;
        QTest::addRow("ties, %s", qPrintable(name)) << locale << ties;
        QTest::addRow("accents, %s", qPrintable(name)) << locale << accents;
    }
}

void NaturalOrderTest::namesSortNaturally()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, expected);
    if (!locale.isEmpty())
        QLocale::setDefault(QLocale(locale));
    // Every rotation and the reverse of the expected order come back to it.
    QStringList reversed = expected;
    std::reverse(reversed.begin(), reversed.end());
    QList<QStringList> inputs = {reversed};
    for (int i = 0; i < expected.size(); ++i) {
        QStringList rotated = expected.mid(i) + expected.mid(0, i);
        inputs.append(rotated);
    }
    for (QStringList names : inputs) {
        sort_naturally(&names);
        QCOMPARE(names, expected);
    }
}

void NaturalOrderTest::orderDoesNotDependOnTheGivenOrder()
{
    // 300 names in a scrambled order, as ext4 lists them by hash, padded and not.
    QStringList expected;
    for (int i = 1; i <= 300; ++i)
        expected.append(QString("Profile %1").arg(i));
    QStringList names;
    for (int i = 0; i < 300; ++i)
        names.append(expected.at((i * 131) % 300));
    QVERIFY(names != expected);
    sort_naturally(&names);
    QCOMPARE(names, expected);
}

void NaturalOrderTest::profileFolderIsListedInNaturalOrder()
{
    test_support::ScratchDir scratch;
    QVERIFY(scratch.isValid());
    QVERIFY(QDir().mkdir("profiles"));
    for (const char *file :
         {"Work.txt", "Profile 10.txt", "profile 3.txt", "Profile 2.txt", "notes.TXT", "readme"})
        test_support::touch(QString("profiles/") + file);
    QVERIFY(QDir().mkdir("profiles/Profile 1.txt"));
    const QStringList expected = {"Profile 1", "Profile 2", "profile 3", "Profile 10", "Work"};
    QCOMPARE(list_profile_names("profiles"), expected);
}

QTEST_GUILESS_MAIN(NaturalOrderTest)
#include "tst_natural_order.moc"
