#pragma once

// Modal message boxes as QMessageBox's static functions show them, but with the text always
// taken as plain text. The texts name profiles and paths that come from the user and the file
// system; QMessageBox's default would render a name such as "<b>x" or "<img src=...>" as markup.

#include <QMessageBox>

namespace message_box {

QMessageBox::StandardButton
warning(QWidget *parent, const QString &title, const QString &text,
        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
        QMessageBox::StandardButton default_button = QMessageBox::NoButton);
QMessageBox::StandardButton
critical(QWidget *parent, const QString &title, const QString &text,
         QMessageBox::StandardButtons buttons = QMessageBox::Ok,
         QMessageBox::StandardButton default_button = QMessageBox::NoButton);
QMessageBox::StandardButton
question(QWidget *parent, const QString &title, const QString &text,
         QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
         QMessageBox::StandardButton default_button = QMessageBox::NoButton);

} // namespace message_box
