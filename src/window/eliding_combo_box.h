// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

#include <QComboBox>
#include <QElapsedTimer>

// A combo box whose current text, when it is too long for the box, is shown with its end elided
// ("…") rather than cut off without a mark; hovering the box shows the whole text as its tool
// tip. Its items, its list and its current text stay as they are.
//
// Typing finds an item as in any combo box, spaces included: a space typed within the keyboard
// search interval (QApplication::keyboardInputInterval()) of the previous key goes on with the
// search ("Profile 150") instead of opening the list; a space alone still opens it.
class ElidingComboBox : public QComboBox {
    Q_OBJECT

  public:
    explicit ElidingComboBox(QWidget *parent = nullptr);

  protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

  private:
    // Goes on with the search of the list's view by text, as QComboBox does for a key it
    // searches with.
    void search(const QString &text);

    // Since the last key that went to the search; invalid before the first.
    QElapsedTimer since_search_key_;
};
