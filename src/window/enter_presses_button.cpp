// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#include "window/enter_presses_button.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace {

// Sees the key presses that reach the window: a push button that is not a default button
// ignores Return and Enter, so they travel on to the window.
class EnterPressesButton : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool enter =
            (key->key() == Qt::Key_Return && key->modifiers() == Qt::NoModifier) ||
            (key->key() == Qt::Key_Enter && (key->modifiers() & ~Qt::KeypadModifier) == 0);
        auto *button = qobject_cast<QPushButton *>(QApplication::focusWidget());
        auto *window = static_cast<QWidget *>(watched);
        if (!enter || !button || !button->isEnabled() || button->window() != window)
            return false;
        // A held key presses once, as Space does.
        if (!key->isAutoRepeat())
            button->click();
        return true;
    }
};

} // namespace

void press_focused_button_on_enter(QWidget *window)
{
    window->installEventFilter(new EnterPressesButton(window));
}
