// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// Shared pieces of the window's tests: its widgets found as a person finds them, and a driver
// that answers the modal dialogs a command opens, checking each one, and fails on any it did
// not expect instead of hanging. The files and folders of every test are in test_files.h.

#include "test_files.h"

#include <QByteArray>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>

#include <QRectF>

class QAbstractButton;
class QAction;
class QMenu;
class QListWidget;
class QComboBox;
class QSpinBox;
class QWidget;

namespace test_support {

// The window's widgets, found the way a person sees them.
QComboBox *profileCombo(QWidget *window);
QListWidget *launchList(QWidget *window);
QSpinBox *delaySpin(QWidget *window);
QAbstractButton *button(QWidget *window, const QString &text);
QStringList listEntries(QWidget *window);
// The rows of the list shown as not there (greyed, their program missing), ascending.
QList<int> missingRows(QWidget *window);
// The entries of the rows not shown as missing, in list order.
QStringList foundEntries(QWidget *window);
QStringList comboItems(QWidget *window);
// Puts entries after the last one of the current profile's list, in its document and in the
// list alike, as a profile that held them would show them; nothing is saved. clearEntries
// empties both, kept lines and all.
void putEntries(QWidget *window, const QStringList &entries);
void clearEntries(QWidget *window);

// The line that keeps a profile's own delay at the top of its file ("# dovrant: delay=N"),
// with the line end profiles are written with.
QByteArray delayLine(int seconds);

// A menu's items as a person reads them: each text in order, an empty one for a separator; and
// the item with text (nullptr when there is none).
QStringList menuTexts(QMenu *menu);
QAction *menuItem(QMenu *menu, const QString &text);

// path (with Qt's forward slashes, as the file dialog gives it) as the system writes paths, and
// so as the list keeps an entry added through the dialog and the boxes show a path: with
// backslashes on Windows, unchanged elsewhere.
QString systemPath(QString path);
QStringList systemPaths(QStringList paths);

// What painting widget (with its children) draws: each run of text, and where each picture (an
// icon, a pixmap) goes, in widget's coordinates, in the order drawn. Recorded from the paint
// engine itself, so it is the text as painted, after any eliding.
struct Painted {
    QStringList texts;
    QList<QRectF> pictures;
};
Painted paintedBy(QWidget *widget);

// Answers modal dialogs in the order they are expected, from a timer that polls
// QApplication::activeModalWidget(). A dialog that was not expected, or that does not match its
// expectation, is recorded as a failure (with its title and text) and rejected, so a test fails
// instead of hanging.
class ModalDriver : public QObject {
    Q_OBJECT

  public:
    using Handler = std::function<void(QWidget *dialog, QStringList *failures)>;

    explicit ModalDriver(QObject *parent = nullptr);

    // The next dialog is handled by handler; what describes it in failure messages.
    void expect(const QString &what, Handler handler);
    // The next dialog is a QMessageBox with this icon, title and text; it is answered by
    // clicking answer.
    void expectMessage(QMessageBox::Icon icon, const QString &title, const QString &text,
                       QMessageBox::StandardButton answer = QMessageBox::Ok);
    // The same, for a text that must begin with prefix and go on with something (the system's
    // reason, which differs between systems).
    void expectMessageStartingWith(QMessageBox::Icon icon, const QString &title,
                                   const QString &prefix,
                                   QMessageBox::StandardButton answer = QMessageBox::Ok);
    // The next dialog is a QInputDialog with this title and label, its text field holding
    // filled; it is accepted with text, or cancelled when text is empty (std::nullopt).
    void expectInput(const QString &title, const QString &label, std::optional<QString> text,
                     const QString &filled = QString());
    // The next dialog is a QFileDialog with this window title; it is accepted with the files
    // (absolute paths, in order), or cancelled when files is std::nullopt.
    void expectFiles(const QString &title, std::optional<QStringList> files);
    // The same, for the dialog of QFileDialog::getOpenFileNames: it must also be for opening
    // any number of existing files, give shortcuts and symbolic links as chosen (not their
    // targets), and offer exactly nameFilters, in that order, with selectedFilter chosen; and,
    // when directory is given, open in that folder (compared as the file system names it).
    void expectOpenFiles(const QString &title, const QStringList &nameFilters,
                         const QString &selectedFilter, std::optional<QStringList> files,
                         std::optional<QString> directory = std::nullopt);

    // Runs command, answering dialogs while it runs. Returns true when every expected dialog
    // came and matched, no other dialog appeared, and the command returned within timeout_ms.
    // On false, failures() says why.
    bool run(const std::function<void()> &command, int timeout_ms = 60000);

    QStringList failures() const { return failures_; }
    QString report() const { return failures_.join("\n"); }

    // Title and text of a dialog, for failure messages.
    static QString describe(QWidget *dialog);

  private:
    void poll();
    void expectBox(QMessageBox::Icon icon, const QString &title, const QString &text, bool prefix,
                   QMessageBox::StandardButton answer);

    struct Expectation {
        QString what;
        Handler handler;
    };
    std::deque<Expectation> expected_;
    QStringList failures_;
};

} // namespace test_support

// Runs command under driver and fails the current test function with the driver's report.
#define DRIVE(driver, command)                                                                     \
    do {                                                                                           \
        const bool drive_ok_ = (driver).run([&]() { command; });                                   \
        QVERIFY2(drive_ok_, qPrintable((driver).report()));                                        \
    } while (false)
