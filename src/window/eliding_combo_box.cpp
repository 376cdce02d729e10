// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#include "window/eliding_combo_box.h"

#include "window/path_item_delegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>

ElidingComboBox::ElidingComboBox(QWidget *parent) : QComboBox(parent)
{
    connect(this, &QComboBox::currentTextChanged, this,
            [this](const QString &text) { setToolTip(plain_tool_tip(text)); });
}

void ElidingComboBox::paintEvent(QPaintEvent *)
{
    // As QComboBox paints itself, with the text elided to the room its label is drawn in
    // (QStyle draws it one pixel in from either side of the edit field).
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    int room = field.width() - 2;
    if (!option.currentIcon.isNull())
        room -= option.iconSize.width() + 4;
    option.currentText = fontMetrics().elidedText(option.currentText, Qt::ElideRight, room);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void ElidingComboBox::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    const bool searches = !isEditable() && !text.isEmpty() && text.at(0).isPrint() &&
                          !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (!searches) {
        QComboBox::keyPressEvent(event);
        return;
    }
    const bool space = event->key() == Qt::Key_Space;
    const bool searching = since_search_key_.isValid() &&
                           since_search_key_.elapsed() < QApplication::keyboardInputInterval();
    if (space && !searching) {
        // A space alone opens the list, as ever.
        since_search_key_.invalidate();
        QComboBox::keyPressEvent(event);
        return;
    }
    since_search_key_.start();
    search(text);
    event->accept();
}

void ElidingComboBox::search(const QString &text)
{
    // The view keeps what was typed within the interval and finds the first item that begins
    // with it, from the current one on.
    QAbstractItemView *list = view();
    list->setCurrentIndex(model()->index(currentIndex(), modelColumn(), rootModelIndex()));
    const int before = list->currentIndex().row();
    list->keyboardSearch(text);
    const int found = list->currentIndex().row();
    if (found != before && found >= 0) {
        setCurrentIndex(found);
        emit activated(found);
        emit textActivated(itemText(found));
    }
}
