// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// Profiles' names as the profiles folder compares them: where it ignores letter case (always on
// Windows), a name is checked against the others without it, and a profile renamed only in
// letter case keeps its bytes and its menu and login entries; where case counts, "work" and
// "Work" are two profiles.

#include "core/profiles/profile_store.h"
#include "test_files.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

#include <memory>

using namespace test_support;

Q_DECLARE_METATYPE(ProfileStore::NameCheck)

namespace {

// Whether the test's profiles folder takes a name in other case for the same file, found out
// by a file of its own.
bool foldsCase()
{
    writeFile("profiles/case-probe", "probe\n");
    const bool folds = QFileInfo::exists("profiles/CASE-PROBE");
    QFile::remove("profiles/case-probe");
    return folds;
}

} // namespace

class ProfileStoreTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void namesAreCheckedAsTheFolderComparesThem_data();
    void namesAreCheckedAsTheFolderComparesThem();
    void renameInLetterCaseOnly_data();
    void renameInLetterCaseOnly();

  private:
    std::unique_ptr<ScratchDir> scratch_;
};

void ProfileStoreTest::init()
{
    scratch_ = std::make_unique<ScratchDir>();
    QVERIFY(scratch_->isValid());
    // Menu and login entries go to the test's own folders (freedesktop); on Windows to the
    // Start menu, from which each test removes what it made.
    qputenv("HOME", QFile::encodeName(scratch_->path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(scratch_->filePath("data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(scratch_->filePath("config")));
    QVERIFY(QDir().mkpath("profiles"));
}

void ProfileStoreTest::cleanup()
{
    scratch_.reset();
}

void ProfileStoreTest::namesAreCheckedAsTheFolderComparesThem_data()
{
    QTest::addColumn<QStringList>("profiles");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("renamed"); // empty: a new profile
    QTest::addColumn<ProfileStore::NameCheck>("whereCaseIsIgnored");
    QTest::addColumn<ProfileStore::NameCheck>("whereCaseCounts");
    using C = ProfileStore::NameCheck;
    const QStringList two = {"work", "Other"};
    QTest::newRow("new, free") << two << "Games"
                               << "" << C::Ok << C::Ok;
    QTest::newRow("new, taken") << two << "Other"
                                << "" << C::Exists << C::Exists;
    QTest::newRow("new, another's name in other case") << two << "WORK"
                                                       << "" << C::Exists << C::Ok;
    QTest::newRow("new, non-Latin name in other case")
        << QStringList{QString::fromUtf16(u"\u00FCber")} << QString::fromUtf16(u"\u00DCBER") << ""
        << C::Exists << C::Ok;
    QTest::newRow("renamed in letter case only") << two << "Work"
                                                 << "work" << C::Ok << C::Ok;
    QTest::newRow("renamed to another's name in other case") << two << "OTHER"
                                                             << "work" << C::Exists << C::Ok;
    QTest::newRow("renamed to another's name") << two << "Other"
                                               << "work" << C::Exists << C::Exists;
    QTest::newRow("renamed, invalid") << two << "a/b"
                                      << "work" << C::Invalid << C::Invalid;
}

void ProfileStoreTest::namesAreCheckedAsTheFolderComparesThem()
{
    QFETCH(QStringList, profiles);
    QFETCH(QString, name);
    QFETCH(QString, renamed);
    QFETCH(ProfileStore::NameCheck, whereCaseIsIgnored);
    QFETCH(ProfileStore::NameCheck, whereCaseCounts);
    const bool folds = foldsCase();
    for (const QString &profile : profiles)
        QVERIFY(writeFile("profiles/" + profile + ".txt", profile.toUtf8() + "\n"));
    const ProfileStore store("profiles");
    QCOMPARE(store.ignores_case(), folds);
    QCOMPARE(store.check_new_name(name, renamed), folds ? whereCaseIsIgnored : whereCaseCounts);
}

void ProfileStoreTest::renameInLetterCaseOnly_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("first letter") << "work"
                                  << "Work";
    QTest::newRow("all of it") << "Work"
                               << "WORK";
    QTest::newRow("non-Latin") << QString::fromUtf16(u"\u00FCber")
                               << QString::fromUtf16(u"\u00DCber");
}

void ProfileStoreTest::renameInLetterCaseOnly()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    const bool folds = foldsCase();
    QVERIFY(writeFile("profiles/" + from + ".txt", "bytes of the profile\n"));
    QVERIFY(writeFile("profiles/Other.txt", "other\n"));
    const ProfileStore store("profiles");
    const ShortcutPlace places[] = {ShortcutPlace::ApplicationsMenu, ShortcutPlace::Login};
    for (const ShortcutPlace place : places)
        QCOMPARE(store.add_shortcut(place, from).size(), 0);

    QCOMPARE(store.check_new_name(to, from), ProfileStore::NameCheck::Ok);
    QString reason;
    QList<ShortcutProblem> problems;
    const bool renamed = store.rename(from, to, &reason, &problems);
    for (const ShortcutPlace place : places) {
        const bool there = shortcut_exists(place, to.toStdString());
        const bool oldThere = shortcut_exists(place, from.toStdString());
        store.remove_shortcut(place, to);
        store.remove_shortcut(place, from);
        QVERIFY(there);
        // Where case counts the entries are two files, and the old one has gone.
        if (!folds)
            QVERIFY(!oldThere);
    }
    QVERIFY2(renamed, qPrintable(reason));
    QCOMPARE(problems.size(), 0);
    // Under the new name, in its letter case, with its bytes; nothing else beside it.
    QStringList expected = {to + ".txt", "Other.txt"};
    expected.sort();
    QStringList listed =
        QDir("profiles")
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    listed.sort();
    QCOMPARE(listed, expected);
    QCOMPARE(readFile("profiles/" + to + ".txt"), QByteArray("bytes of the profile\n"));
    QCOMPARE(readFile("profiles/Other.txt"), QByteArray("other\n"));
    QCOMPARE(store.names().contains(to), true);
    QCOMPARE(store.names().contains(from), false);
}

QTEST_GUILESS_MAIN(ProfileStoreTest)
#include "tst_profile_store.moc"
