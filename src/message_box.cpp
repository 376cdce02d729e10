/*
 * Shows a modal message box and returns the standard button that ended it. The public functions
 * differ only in the icon they hand to one shared helper, which builds the box, runs it and
 * translates the result.
 */
#include "message_box.h"

namespace message_box {

namespace {

QMessageBox::StandardButton show(QMessageBox::Icon icon, QWidget *parent, const QString &title,
                                 const QString &text, QMessageBox::StandardButtons buttons,
                                 QMessageBox::StandardButton default_button)
{
    QMessageBox box(icon, title, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    // With NoButton, QMessageBox chooses the button that Enter presses by itself.
    if (default_button != QMessageBox::NoButton)
        box.setDefaultButton(default_button);
    // No button stands behind a result of -1, so it is reported as Cancel, even when buttons did
    // not include Cancel.
    if (box.exec() == -1)
        return QMessageBox::Cancel;
    return box.standardButton(box.clickedButton());
}

} // namespace

QMessageBox::StandardButton warning(QWidget *parent, const QString &title, const QString &text,
                                    QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton default_button)
{
    return show(QMessageBox::Warning, parent, title, text, buttons, default_button);
}

QMessageBox::StandardButton critical(QWidget *parent, const QString &title, const QString &text,
                                     QMessageBox::StandardButtons buttons,
                                     QMessageBox::StandardButton default_button)
{
    return show(QMessageBox::Critical, parent, title, text, buttons, default_button);
}

// A Yes/No question can therefore also return Cancel: a caller that tests only for No would miss
// it.
QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                     QMessageBox::StandardButtons buttons,
                                     QMessageBox::StandardButton default_button)
{
    return show(QMessageBox::Question, parent, title, text, buttons, default_button);
}

} // namespace message_box
