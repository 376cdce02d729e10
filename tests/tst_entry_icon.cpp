// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// A desktop entry's icon found where the desktop finds it: in the icon theme, else as an image
// of the pixmaps folders (XTerm's Icon=mini.xterm), else the file of an absolute path. Each
// image is of its own colour, so that the test sees which one was taken.

#include "os/desktop_entry_look.h"
#include "test_files.h"
#include "window/entry_icon.h"

#include <QColor>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QtTest>

#include <memory>

using namespace test_support;

class EntryIconTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void iconIsFoundAsTheDesktopFindsIt_data();
    void iconIsFoundAsTheDesktopFindsIt();

  private:
    std::unique_ptr<ScratchDir> scratch_;
    QByteArray dataDirs_;
};

namespace {

// A 16 x 16 image of colour at path, in the format its name ends in (PNG, XPM), parents made.
bool writeImage(const QString &path, const QColor &colour)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(colour);
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QByteArray format = path.endsWith(".xpm") ? "XPM" : "PNG";
    return image.save(path, format.constData());
}

} // namespace

void EntryIconTest::init()
{
    scratch_ = std::make_unique<ScratchDir>();
    QVERIFY(scratch_->isValid());
    dataDirs_ = qgetenv("XDG_DATA_DIRS");
    // Two data folders of the test's own; the icon theme "dovrant-test" has one icon, "both".
    qputenv("XDG_DATA_DIRS",
            QFile::encodeName(scratch_->filePath("first") + ":" + scratch_->filePath("second/")));
    QVERIFY(writeFile(scratch_->filePath("icons/dovrant-test/index.theme"),
                      "[Icon Theme]\nName=Test\nDirectories=16x16/apps\n\n"
                      "[16x16/apps]\nSize=16\nType=Fixed\n"));
    QVERIFY(writeImage(scratch_->filePath("icons/dovrant-test/16x16/apps/both.png"), Qt::blue));
    QIcon::setThemeSearchPaths({scratch_->filePath("icons")});
    QIcon::setThemeName("dovrant-test");
}

void EntryIconTest::cleanup()
{
    if (dataDirs_.isNull())
        qunsetenv("XDG_DATA_DIRS");
    else
        qputenv("XDG_DATA_DIRS", dataDirs_);
    scratch_.reset();
}

void EntryIconTest::iconIsFoundAsTheDesktopFindsIt_data()
{
    QTest::addColumn<QString>("icon");    // the Icon key; @ the scratch folder
    QTest::addColumn<QStringList>("red"); // images written red, in the scratch folder
    QTest::addColumn<QStringList>("green");
    QTest::addColumn<QColor>("shown"); // the icon's colour; invalid: no icon

    const QColor none;
    QTest::newRow("a name of the pixmaps folder, as XPM (XTerm's mini.xterm)")
        << "mini.xterm" << QStringList{"second/pixmaps/mini.xterm.xpm"} << QStringList{}
        << QColor(Qt::red);
    QTest::newRow("a name of the pixmaps folder, as PNG")
        << "notes" << QStringList{"first/pixmaps/notes.png"} << QStringList{} << QColor(Qt::red);
    QTest::newRow("the first data folder's before the second's")
        << "notes" << QStringList{"first/pixmaps/notes.png"}
        << QStringList{"second/pixmaps/notes.png"} << QColor(Qt::red);
    QTest::newRow("PNG before XPM in one folder")
        << "notes" << QStringList{"second/pixmaps/notes.png"}
        << QStringList{"second/pixmaps/notes.xpm"} << QColor(Qt::red);
    QTest::newRow("a name written with its extension")
        << "notes.png" << QStringList{"first/pixmaps/notes.png"} << QStringList{}
        << QColor(Qt::red);
    QTest::newRow("the theme's icon before the pixmaps folder's")
        << "both" << QStringList{"first/pixmaps/both.png"} << QStringList{} << QColor(Qt::blue);
    QTest::newRow("an absolute path") << "@/images/notes.png" << QStringList{"images/notes.png"}
                                      << QStringList{} << QColor(Qt::red);
    QTest::newRow("an absolute path to nothing")
        << "@/images/gone.png" << QStringList{} << QStringList{} << none;
    QTest::newRow("a name found nowhere") << "no-such-icon-anywhere-at-all" << QStringList{}
                                          << QStringList{"first/pixmaps/other.png"} << none;
    QTest::newRow("a relative path is no name")
        << "pixmaps/notes.png" << QStringList{"first/pixmaps/notes.png"} << QStringList{} << none;
    QTest::newRow("a pixmaps folder outside the data folders")
        << "notes" << QStringList{"pixmaps/notes.png"} << QStringList{} << none;
}

void EntryIconTest::iconIsFoundAsTheDesktopFindsIt()
{
    QFETCH(QString, icon);
    QFETCH(QStringList, red);
    QFETCH(QStringList, green);
    QFETCH(QColor, shown);
    for (const QString &image : red)
        QVERIFY(writeImage(scratch_->filePath(image), Qt::red));
    for (const QString &image : green)
        QVERIFY(writeImage(scratch_->filePath(image), Qt::green));
    icon.replace('@', scratch_->path());
    // Read as the list reads the entry.
    const QString entry = scratch_->filePath("notes.desktop");
    QVERIFY(writeFile(entry, "[Desktop Entry]\nType=Application\nName=Notes\nExec=true\nIcon=" +
                                 icon.toUtf8() + "\n"));
    const DesktopEntryLook look = read_desktop_entry_look(entry.toStdString());
    QVERIFY(look.found);
    QCOMPARE(QString::fromStdString(look.icon), icon);

    const QIcon found = desktop_entry_icon(look);
    if (!shown.isValid()) {
        QVERIFY2(found.isNull(), qPrintable(QString::fromStdString(look.icon_file)));
        return;
    }
    QVERIFY(!found.isNull());
    const QImage image = found.pixmap(16).toImage();
    QCOMPARE(image.pixelColor(8, 8), shown);
}

QTEST_MAIN(EntryIconTest)
#include "tst_entry_icon.moc"
