// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// Folders opened as the desktop opens them, with no xdg-open on PATH: through GIO's default
// handler for inode/directory (the test's own desktop entries, whose programs record what they
// were given), else through QDesktopServices (a handler of this test), else not at all. Also
// through the window's Open Profiles Folder and Open Containing Folder.

#include "launcher_window.h"
#include "test_support.h"
#include "window/folder_opening.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <memory>

using namespace test_support;

class OpenFolderTest : public QObject {
    Q_OBJECT

  public slots:
    void openedUrl(const QUrl &url) { opened_.append(url); }

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void folderOpensInTheDefaultFileManager_data();
    void folderOpensInTheDefaultFileManager();
    void windowOpensFoldersInTheDefaultFileManager();

  private:
    // The folders file managers were started on, in the order of their starts, as each of the
    // test's file managers recorded them (one per start).
    QStringList recorded(const QString &manager) const;
    // Makes the program of the test's file manager manager (of kManagers) present or gone.
    bool setPresent(const QString &manager, bool present);

    // The desktop of the whole run: GIO reads where its applications are once per process.
    QTemporaryDir desktop_;
    std::unique_ptr<ScratchDir> scratch_;
    QList<QUrl> opened_;
};

namespace {

// The default file manager (mimeapps.list) and another application that opens folders, listed
// before it.
const QString kDefault = "dovrant-test-files";
const QString kOther = "aaa-dovrant-test-other";

} // namespace

void OpenFolderTest::initTestCase()
{
    QVERIFY(desktop_.isValid());
    const QString root = desktop_.path();
    for (const QString &manager : {kDefault, kOther}) {
        QVERIFY(writeFile(root + "/data/applications/" + manager + ".desktop",
                          "[Desktop Entry]\nType=Application\nName=" + manager.toUtf8() +
                              "\nExec=" + QFile::encodeName(root + "/bin/" + manager) +
                              " %U\nMimeType=inode/directory;\n"));
    }
    // What update-desktop-database writes there: which applications open folders.
    QVERIFY(writeFile(root + "/data/applications/mimeinfo.cache",
                      "[MIME Cache]\ninode/directory=" + kOther.toUtf8() + ".desktop;" +
                          kDefault.toUtf8() + ".desktop;\n"));
    QVERIFY(writeFile(root + "/config/mimeapps.list", "[Default Applications]\ninode/directory=" +
                                                          kDefault.toUtf8() + ".desktop\n"));
    QVERIFY(QDir().mkpath(root + "/no-data"));
    QVERIFY(QDir().mkpath(root + "/no-programs"));
    // Only the test's applications, and no xdg-open to fall back on.
    qputenv("XDG_DATA_HOME", QFile::encodeName(root + "/data"));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(root + "/no-data"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + "/config"));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(root + "/no-data"));
    qputenv("PATH", QFile::encodeName(root + "/no-programs"));
}

void OpenFolderTest::init()
{
    scratch_ = std::make_unique<ScratchDir>();
    QVERIFY(scratch_->isValid());
    QFile::remove(desktop_.filePath("log"));
    opened_.clear();
    QDesktopServices::setUrlHandler("file", this, "openedUrl");
}

void OpenFolderTest::cleanup()
{
    QDesktopServices::unsetUrlHandler("file");
    scratch_.reset();
}

bool OpenFolderTest::setPresent(const QString &manager, bool present)
{
    const QString program = desktop_.filePath("bin/" + manager);
    if (!present)
        return !QFile::exists(program) || QFile::remove(program);
    // Only shell built-ins: nothing else is on PATH.
    return writeScript(program, "printf '" + manager.toUtf8() + " %s\\n' \"$@\" >> '" +
                                    QFile::encodeName(desktop_.filePath("log")) + "'\n");
}

QStringList OpenFolderTest::recorded(const QString &manager) const
{
    QStringList folders;
    const QString prefix = manager + ' ';
    const QStringList lines = QString::fromUtf8(readFile(desktop_.filePath("log"))).split('\n');
    for (const QString &line : lines) {
        if (!line.startsWith(prefix))
            continue;
        // GIO hands %U a local folder as its path.
        const QString folder = line.mid(prefix.size());
        folders.append(folder.startsWith("file:") ? QUrl(folder).toLocalFile() : folder);
    }
    return folders;
}

void OpenFolderTest::folderOpensInTheDefaultFileManager_data()
{
    QTest::addColumn<QString>("folder");      // in the scratch folder
    QTest::addColumn<QStringList>("present"); // the test's file managers that can start
    QTest::addColumn<QString>("started");     // which one opens it; empty: none
    QTest::addColumn<bool>("qtHandler");      // QDesktopServices has a handler for files
    QTest::addColumn<bool>("opened");         // open_folder says it was opened

    const QStringList both = {kDefault, kOther};
    QTest::newRow("the default file manager") << "apps" << both << kDefault << true << true;
    QTest::newRow("a name that its URI escapes")
        << "Mes programmes/é %41 #1?" << both << kDefault << true << true;
    QTest::newRow("another one, when the default cannot start")
        << "apps" << QStringList{kOther} << kOther << true << true;
    QTest::newRow("none: Qt's handler") << "apps" << QStringList{} << "" << true << true;
    QTest::newRow("none at all") << "apps" << QStringList{} << "" << false << false;
}

void OpenFolderTest::folderOpensInTheDefaultFileManager()
{
    QFETCH(QString, folder);
    QFETCH(QStringList, present);
    QFETCH(QString, started);
    QFETCH(bool, qtHandler);
    QFETCH(bool, opened);
    for (const QString &manager : {kDefault, kOther})
        QVERIFY(setPresent(manager, present.contains(manager)));
    if (!qtHandler)
        QDesktopServices::unsetUrlHandler("file");
    const QString path = scratch_->filePath(folder);
    QVERIFY(QDir().mkpath(path));

    QCOMPARE(open_folder(path), opened);
    if (started.isEmpty()) {
        // Qt's handler, when there is one, and no file manager.
        QCOMPARE(opened_, qtHandler ? QList<QUrl>{QUrl::fromLocalFile(path)} : QList<QUrl>());
        QTest::qWait(300);
        QCOMPARE(readFile(desktop_.filePath("log")), QByteArray());
        return;
    }
    // Started on the folder alone, once; Qt's handler is not asked.
    QTRY_COMPARE_WITH_TIMEOUT(recorded(started), QStringList{path}, 20000);
    QCOMPARE(opened_, QList<QUrl>());
    QTest::qWait(300);
    QCOMPARE(recorded(kDefault) + recorded(kOther), QStringList{path});
}

void OpenFolderTest::windowOpensFoldersInTheDefaultFileManager()
{
    for (const QString &manager : {kDefault, kOther})
        QVERIFY(setPresent(manager, true));
    const QString entry = touch(scratch_->filePath("tools/notes.sh"));
    QVERIFY(writeFile("profiles/Work.txt", entry.toUtf8() + "\n"));
    MultiProfileLauncher window;
    window.open_profiles_folder();
    QTRY_COMPARE_WITH_TIMEOUT(recorded(kDefault), QStringList{scratch_->filePath("profiles")},
                              20000);
    window.open_containing_folder(entry);
    QTRY_COMPARE_WITH_TIMEOUT(
        recorded(kDefault),
        (QStringList{scratch_->filePath("profiles"), scratch_->filePath("tools")}), 20000);
    QCOMPARE(opened_, QList<QUrl>());
}

QTEST_MAIN(OpenFolderTest)
#include "tst_open_folder.moc"
