// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#include "test_support.h"

#include "core/profiles/profile_document.h"
#include "window/list_editor.h"
#include "window/missing_entries.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>

namespace test_support {

// Finds and reads the window's widgets for the tests, records what a widget paints, and answers
// modal dialogs while a command is held up by them. The widget lookups give nullptr when nothing
// matches, and the readers of the list and the combo box turn that into an empty result. Painting
// is recorded by rendering into a device whose engine stores texts and rectangles. Dialogs work
// through a queue: the expect methods append handlers, then run() starts the command, and a timer
// firing inside the dialog's event loop has poll() pass the dialog to the front handler.
// Expectations must be queued before run(), which empties the queue.
QComboBox *profileCombo(QWidget *window)
{
    return window->findChild<QComboBox *>();
}

// Takes the first QListWidget that Qt's recursive child search meets, so a second list added to
// the window could be found in its place.
QListWidget *launchList(QWidget *window)
{
    return window->findChild<QListWidget *>();
}

QSpinBox *delaySpin(QWidget *window)
{
    return window->findChild<QSpinBox *>();
}

// The whole text must match, ampersands included: a button holding "&Save" is not found as "Save".
// Among buttons of equal text the first found wins.
QAbstractButton *button(QWidget *window, const QString &text)
{
    const auto buttons = window->findChildren<QAbstractButton *>();
    for (QAbstractButton *candidate : buttons) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

QString systemPath(QString path)
{
#ifdef _WIN32
    path.replace('/', '\\');
#endif
    return path;
}

// The number is not checked against a range: 7 gives "# dovrant: delay=7" and the line end, and
// 301 is written just as readily.
QByteArray delayLine(int seconds)
{
    return "# dovrant: delay=" + QByteArray::number(seconds) + kProfileLineEnd;
}

QStringList menuTexts(QMenu *menu)
{
    QStringList result;
    // Hidden actions are listed too, and a separator gives an empty text even when it has a text
    // of its own.
    for (QAction *action : menu->actions())
        result.append(action->isSeparator() ? QString() : action->text());
    return result;
}

QAction *menuItem(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

QStringList systemPaths(QStringList paths)
{
    for (QString &path : paths)
        path = systemPath(path);
    return paths;
}

QStringList listEntries(QWidget *window)
{
    QStringList entries;
    QListWidget *list = launchList(window);
    // The test of list in the condition makes a window without a list give no entries instead of a
    // crash.
    for (int row = 0; list && row < list->count(); ++row)
        entries.append(list->item(row)->text());
    return entries;
}

QList<int> missingRows(QWidget *window)
{
    QList<int> rows;
    QListWidget *list = launchList(window);
    for (int row = 0; list && row < list->count(); ++row) {
        // The same test as in foundEntries(), negated there, so a row belongs to exactly one of
        // the two results.
        if (is_missing_entry(list->item(row)))
            rows.append(row);
    }
    return rows;
}

QStringList foundEntries(QWidget *window)
{
    QStringList entries;
    QListWidget *list = launchList(window);
    for (int row = 0; list && row < list->count(); ++row) {
        if (!is_missing_entry(list->item(row)))
            entries.append(list->item(row)->text());
    }
    return entries;
}

QStringList comboItems(QWidget *window)
{
    QStringList items;
    QComboBox *combo = profileCombo(window);
    for (int index = 0; combo && index < combo->count(); ++index)
        items.append(combo->itemText(index));
    return items;
}

void putEntries(QWidget *window, const QStringList &entries)
{
    // The window must hold a ListEditor: the result of the search is used unchecked.
    ProfileDocument *document = window->findChild<ListEditor *>()->document();
    // Inserting at count() appends: with 2 entries held, the first new one gets index 2.
    // addItems() appends as well, so rows and document indexes stay matched if they matched
    // before.
    document->insert_entries(document->count(), entries);
    launchList(window)->addItems(entries);
}

void clearEntries(QWidget *window)
{
    window->findChild<ListEditor *>()->document()->replace_entries({});
    launchList(window)->clear();
}

namespace {

// A paint engine that draws nothing and notes the texts and pictures it is given.
class RecordingEngine : public QPaintEngine {
  public:
    // Claiming every feature keeps QPainter from emulating some of them, which could turn texts
    // and pictures into other drawing calls. It also means that coordinates arrive untransformed,
    // hence transform_.
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &state) override
    {
        // The state carries a valid transform only when this flag is set; otherwise the last one
        // noted still holds.
        if (state.state() & QPaintEngine::DirtyTransform)
            transform_ = state.transform();
    }
    Type type() const override { return QPaintEngine::User; }

    void drawTextItem(const QPointF &, const QTextItem &item) override
    {
        painted.texts.append(item.text());
    }
    void drawPixmap(const QRectF &rect, const QPixmap &, const QRectF &) override
    {
        // The rectangle comes in the painter's own coordinates: one of 16 by 16 at (0, 0), under a
        // translation by (10, 20), is noted at (10, 20). Under a rotation it would be the bounding
        // rectangle.
        painted.pictures.append(transform_.mapRect(rect));
    }
    void drawImage(const QRectF &rect, const QImage &, const QRectF &,
                   Qt::ImageConversionFlags) override
    {
        painted.pictures.append(transform_.mapRect(rect));
    }
    // Left empty on purpose of the record: the base class would draw a tiled pixmap through
    // drawPixmap(), and each tile would count as a picture. Shapes and lines below leave no trace
    // either.
    void drawTiledPixmap(const QRectF &, const QPixmap &, const QPointF &) override {}
    void drawPath(const QPainterPath &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawRects(const QRectF *, int) override {}
    void drawLines(const QLineF *, int) override {}
    void drawEllipse(const QRectF &) override {}
    void drawPoints(const QPointF *, int) override {}

    Painted painted;

  private:
    QTransform transform_;
};

class RecordingDevice : public QPaintDevice {
  public:
    explicit RecordingDevice(const QSize &size) : size_(size) {}
    QPaintEngine *paintEngine() const override { return &engine; }

    // Mutable because paintEngine() is const in QPaintDevice but must hand out an engine that can
    // be written to.
    mutable RecordingEngine engine;

  protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmWidthMM:
            // Millimetres at the 96 dots per inch given below, in whole numbers: 192 pixels give
            // 192 * 254 / 960 = 50.
            return size_.width() * 254 / 960;
        case PdmHeightMM:
            return size_.height() * 254 / 960;
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // The ratio as a fixed-point number: the bare scale stands for 1, in agreement with
            // PdmDevicePixelRatio.
            return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

  private:
    QSize size_;
};

} // namespace

Painted paintedBy(QWidget *widget)
{
    RecordingDevice device(widget->size());
    widget->render(&device);
    // Returned as a copy, since the engine and its record end with the device.
    return device.engine.painted;
}

ModalDriver::ModalDriver(QObject *parent) : QObject(parent) {}

// A handler must close its dialog: one left open is met again by the next poll() and taken for the
// next expected dialog, or for an unexpected one.
void ModalDriver::expect(const QString &what, Handler handler)
{
    expected_.push_back({what, std::move(handler)});
}

void ModalDriver::expectMessage(QMessageBox::Icon icon, const QString &title, const QString &text,
                                QMessageBox::StandardButton answer)
{
    expectBox(icon, title, text, false, answer);
}

void ModalDriver::expectMessageStartingWith(QMessageBox::Icon icon, const QString &title,
                                            const QString &prefix,
                                            QMessageBox::StandardButton answer)
{
    expectBox(icon, title, prefix, true, answer);
}

void ModalDriver::expectBox(QMessageBox::Icon icon, const QString &title, const QString &text,
                            bool prefix, QMessageBox::StandardButton answer)
{
    const QString what =
        QString("message box \"%1\": \"%2%3\"").arg(title, text, prefix ? "..." : "");
    // Captured by copy, because the handler runs during run(), long after these parameters are
    // gone.
    expect(what, [=](QWidget *dialog, QStringList *failures) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        // The dialog stays open here; a later poll() deals with it, rejecting it once no
        // expectation is left.
        if (!box) {
            failures->append("expected " + what + ", got " + describe(dialog));
            return;
        }
        // With prefix, something must follow: for the prefix "Cannot save: ", a box that says just
        // that does not match.
        const bool textMatches =
            prefix ? box->text().startsWith(text) && box->text() != text : box->text() == text;
        // A mismatch is noted but the box is still answered below, so that the command goes on and
        // later dialogs are checked too.
        if (box->windowTitle() != title || !textMatches || box->icon() != icon)
            failures->append(QString("expected %1 (icon %2), got %3 (icon %4)")
                                 .arg(what)
                                 .arg(int(icon))
                                 .arg(describe(dialog))
                                 .arg(int(box->icon())));
        // Names and paths in the text are never read as markup.
        if (box->textFormat() != Qt::PlainText)
            failures->append("message box " + describe(dialog) + " does not show plain text");
        if (QAbstractButton *target = box->button(answer)) {
            target->click();
        } else {
            failures->append("message box " + describe(dialog) + " has no button " +
                             QString::number(int(answer)));
        }
    });
}

void ModalDriver::expectInput(const QString &title, const QString &label,
                              std::optional<QString> text, const QString &filled)
{
    const QString what = QString("input dialog \"%1\"").arg(title);
    expect(what, [=](QWidget *dialog, QStringList *failures) {
        auto *input = qobject_cast<QInputDialog *>(dialog);
        if (!input) {
            failures->append("expected " + what + ", got " + describe(dialog));
            return;
        }
        // Input mode and echo mode are checked here but not printed: a failure whose two halves
        // read alike comes from one of them.
        if (input->windowTitle() != title || input->labelText() != label ||
            input->inputMode() != QInputDialog::TextInput ||
            input->textEchoMode() != QLineEdit::Normal || input->textValue() != filled)
            failures->append(
                QString("expected %1 with label \"%2\" holding \"%3\", got \"%4\" with label "
                        "\"%5\" holding \"%6\"")
                    .arg(what, label, filled, input->windowTitle(), input->labelText(),
                         input->textValue()));
        // An empty string is still an answer and is accepted; only std::nullopt cancels.
        if (text) {
            input->setTextValue(*text);
            input->accept();
        } else {
            input->reject();
        }
    });
}

void ModalDriver::expectFiles(const QString &title, std::optional<QStringList> files)
{
    const QString what = QString("file dialog \"%1\"").arg(title);
    expect(what, [=](QWidget *dialog, QStringList *failures) {
        auto *chooser = qobject_cast<QFileDialog *>(dialog);
        if (!chooser) {
            failures->append("expected " + what + ", got " + describe(dialog));
            return;
        }
        if (chooser->windowTitle() != title)
            failures->append("expected " + what + ", got " + describe(dialog));
        if (!files) {
            chooser->reject();
            return;
        }
        QStringList quoted;
        // Quotes separate several names in the one field: /a/x and /a/y z become "/a/x" "/a/y z".
        // A single file goes in without them.
        for (const QString &file : *files)
            quoted.append('"' + file + '"');
        // The name that Qt's own file dialog gives its field. A native dialog has no such child.
        auto *edit = chooser->findChild<QLineEdit *>("fileNameEdit");
        if (!edit) {
            failures->append("file dialog has no file name field");
            chooser->reject();
            return;
        }
        // The dialog answers with the files selected in its view, if any, before the typed
        // names; and when the text changes it selects the typed files that its view holds and
        // writes their bare names back into the field, in the view's order once it has sorted.
        // With no selection and the text set quietly, the typed paths are the answer, whole and
        // in their order.
        if (auto *view = chooser->findChild<QAbstractItemView *>("listView"))
            view->clearSelection();
        {
            const QSignalBlocker quiet(edit);
            edit->setText(files->size() == 1 ? files->first() : quoted.join(' '));
        }
        // accept() is protected in QFileDialog, so it is called by name. Within one thread the
        // call is direct, and the test of isVisible() below already sees its outcome.
        QMetaObject::invokeMethod(chooser, "accept");
        if (chooser->isVisible()) {
            failures->append("file dialog did not accept " + quoted.join(' '));
            chooser->reject();
        }
    });
}

void ModalDriver::expectOpenFiles(const QString &title, const QStringList &nameFilters,
                                  const QString &selectedFilter, std::optional<QStringList> files,
                                  std::optional<QString> directory)
{
    expectFiles(title, files);
    // Takes the handler expectFiles() has just queued and puts one in its place that checks the
    // dialog first and then calls it. The order matters, as answering closes the dialog.
    Handler answer = std::move(expected_.back().handler);
    expected_.back().handler = [=](QWidget *dialog, QStringList *failures) {
        // No failure is noted here for another kind of dialog: the wrapped handler reports that.
        if (auto *chooser = qobject_cast<QFileDialog *>(dialog)) {
            if (chooser->fileMode() != QFileDialog::ExistingFiles ||
                chooser->acceptMode() != QFileDialog::AcceptOpen)
                failures->append("file dialog \"" + title + "\" is not for opening existing files");
            if (!chooser->testOption(QFileDialog::DontResolveSymlinks))
                failures->append("file dialog \"" + title +
                                 "\" would give the targets of shortcuts and links");
            if (chooser->nameFilters() != nameFilters ||
                chooser->selectedNameFilter() != selectedFilter)
                failures->append(
                    QString("file dialog \"%1\" offers \"%2\" (\"%3\" chosen), not \"%4\" "
                            "(\"%5\" chosen)")
                        .arg(title, chooser->nameFilters().join(";;"),
                             chooser->selectedNameFilter(), nameFilters.join(";;"),
                             selectedFilter));
            // The folder as the file system names it: a link or another spelling is the same.
            const auto named = [](const QString &folder) {
                const QFileInfo info(folder);
                // canonicalFilePath() is empty for a path that does not exist, so a missing folder
                // is compared by its absolute path.
                return QDir::cleanPath(info.exists() ? info.canonicalFilePath()
                                                     : info.absoluteFilePath());
            };
            const QString opened = chooser->directory().absolutePath();
#ifdef _WIN32
            const Qt::CaseSensitivity letterCase = Qt::CaseInsensitive;
#else
            const Qt::CaseSensitivity letterCase = Qt::CaseSensitive;
#endif
            if (directory && named(opened).compare(named(*directory), letterCase) != 0)
                failures->append(QString("file dialog \"%1\" opened in \"%2\", not \"%3\"")
                                     .arg(title, QDir::toNativeSeparators(opened),
                                          QDir::toNativeSeparators(*directory)));
        }
        answer(dialog, failures);
    };
}

bool ModalDriver::run(const std::function<void()> &command, int timeout_ms)
{
    failures_.clear();
    QTimer poller;
    poller.setInterval(10);
    // Both timers fire only while the command runs an event loop, as a modal dialog does in
    // exec().
    connect(&poller, &QTimer::timeout, this, &ModalDriver::poll);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, this, [this, timeout_ms]() {
        failures_.append(QString("command still running after %1 ms").arg(timeout_ms));
        // Close whatever holds the command up, so that the test ends.
        expected_.clear();
        // The topmost dialog comes first, so a box opened over another dialog is closed before the
        // one beneath it.
        while (QWidget *dialog = QApplication::activeModalWidget()) {
            if (auto *d = qobject_cast<QDialog *>(dialog))
                d->reject();
            else
                dialog->close();
            // A dialog that refuses to close would otherwise keep this loop going for ever.
            if (QApplication::activeModalWidget() == dialog)
                break;
        }
    });
    poller.start();
    watchdog.start(timeout_ms);
    command();
    poller.stop();
    watchdog.stop();
    for (const Expectation &missing : expected_)
        failures_.append("never shown: " + missing.what);
    // Expectations that were not met must not be left to answer the dialogs of the next run().
    expected_.clear();
    return failures_.isEmpty();
}

QString ModalDriver::describe(QWidget *dialog)
{
    QString text;
    if (auto *box = qobject_cast<QMessageBox *>(dialog))
        text = box->text();
    else if (auto *input = qobject_cast<QInputDialog *>(dialog))
        text = input->labelText();
    return QString("%1 \"%2\": \"%3\"")
        .arg(dialog->metaObject()->className(), dialog->windowTitle(), text);
}

void ModalDriver::poll()
{
    QWidget *dialog = QApplication::activeModalWidget();
    // A dialog not yet on show is left for the next tick, 10 ms later.
    if (!dialog || !dialog->isVisible())
        return;
    if (expected_.empty()) {
        failures_.append("unexpected dialog " + describe(dialog));
        if (auto *d = qobject_cast<QDialog *>(dialog))
            d->reject();
        else
            dialog->close();
        return;
    }
    // Moved out of the queue before it is called: the watchdog may clear expected_ while the
    // handler is still running.
    Expectation next = std::move(expected_.front());
    expected_.pop_front();
    next.handler(dialog, &failures_);
}

} // namespace test_support
