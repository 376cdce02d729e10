// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#include "window/window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

// The start of a span of length size that starts at start, moved so that it lies within
// [low, high) where it can; a span longer than that room starts at low.
int fit_span(int start, int size, int low, int high)
{
    return std::max(low, std::min(start, high - size));
}

void fit_into_available_geometry(QWidget *window)
{
    QScreen *screen = QGuiApplication::screenAt(window->geometry().center());
    if (!screen)
        screen = window->screen();
    if (!screen)
        return;
    const QWindow *handle = window->windowHandle();
    QMargins frame = handle ? handle->frameMargins() : QMargins();
    // At a fractional scale (150 %) the frame and the screen come rounded to whole pixels of
    // the window's: a pixel more at each edge keeps that rounding from putting an edge of the
    // frame off the screen.
    const qreal ratio = screen->devicePixelRatio();
    if (ratio != std::floor(ratio))
        frame += QMargins(1, 1, 1, 1);
    const QRect available = screen->availableGeometry().marginsRemoved(frame);
    // The client area, without the frame (x() and y() of a window would include it).
    const QRect asked = window->geometry();
    const QSize size = asked.size().boundedTo(available.size()).expandedTo(window->minimumSize());
    const QRect fitted(
        fit_span(asked.x(), size.width(), available.left(), available.left() + available.width()),
        fit_span(asked.y(), size.height(), available.top(), available.top() + available.height()),
        size.width(), size.height());
    if (fitted != asked)
        window->setGeometry(fitted);
}

// Fits the window it watches when it is first shown: by then the layout has set the window's
// minimum size and the platform window exists, but nothing is on the screen yet. Where the
// window manager only tells the frame's size once the window is on the screen (X11), the first
// paint fits it once more with its frame counted, so that its title bar and lower edge end up on
// the screen too.
class FitWhenFirstShown : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != parent())
            return false;
        auto *window = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::Show && !shown_) {
            shown_ = true;
            fit_into_available_geometry(window);
        } else if (event->type() == QEvent::Paint && shown_) {
            window->removeEventFilter(this);
            // Not in the middle of delivering the paint.
            QMetaObject::invokeMethod(
                window, [window]() { fit_into_available_geometry(window); }, Qt::QueuedConnection);
            deleteLater();
        }
        return false;
    }

  private:
    bool shown_ = false;
};

} // namespace

void keep_inside_screen_when_shown(QWidget *window)
{
    window->installEventFilter(new FitWhenFirstShown(window));
}
