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

// Whether the platform puts top-level windows where it chooses, whatever position they ask
// for: a Wayland compositor does, and tells no client where its windows are.
bool platform_places_windows()
{
    return QGuiApplication::platformName().startsWith("wayland");
}

// Keeps the window's size, or shrinks it where the available geometry of screen is smaller
// (never below its minimum size), and on a platform that takes positions moves it inside that
// geometry, its frame counted.
void fit_into(QWidget *window, QScreen *screen)
{
    const QWindow *handle = window->windowHandle();
    QMargins frame = handle ? handle->frameMargins() : QMargins();
    // At a fractional scale (150 %) the frame and the screen come rounded to whole pixels of
    // the window's: a pixel more at each edge keeps that rounding from putting an edge of the
    // frame off the screen.
    const qreal ratio = screen->devicePixelRatio();
    if (ratio != std::floor(ratio))
        frame += QMargins(1, 1, 1, 1);
    const QRect available = screen->availableGeometry().marginsRemoved(frame);
    const QSize size = window->size().boundedTo(available.size()).expandedTo(window->minimumSize());
    if (platform_places_windows()) {
        if (size != window->size())
            window->resize(size);
        return;
    }
    // The client area, without the frame (x() and y() of a window would include it).
    const QRect now = window->geometry();
    const QRect fitted(
        fit_span(now.x(), size.width(), available.left(), available.left() + available.width()),
        fit_span(now.y(), size.height(), available.top(), available.top() + available.height()),
        size.width(), size.height());
    if (fitted != now)
        window->setGeometry(fitted);
}

// The screen the window is on: where its centre is, among the screens of its desktop, on a
// platform that tells positions; else the one the platform says.
QScreen *screen_it_is_on(const QWidget *window)
{
    QScreen *own = window->screen();
    if (!own || platform_places_windows())
        return own;
    // Only among the screens of one desktop: two X screens both start at (0, 0).
    QScreen *at = own->virtualSiblingAt(window->geometry().center());
    return at ? at : own;
}

// The screen the window will open on, where that is known before it is on the screen: the
// only one there is, or where a position asked for puts it, on a platform that takes
// positions. Null otherwise: the desktop chooses (an X11 window manager, a Wayland compositor),
// and a guess from the position Qt gave the window could take the wrong screen's size.
QScreen *screen_known_before_shown(const QWidget *window)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (screens.size() == 1)
        return screens.first();
    if (platform_places_windows() || !window->testAttribute(Qt::WA_Moved))
        return nullptr;
    return screen_it_is_on(window);
}

// Fits the window it watches when it is first shown and once it is on the screen. When first
// shown, the layout has set the window's minimum size and the platform window exists, but
// nothing is on the screen yet: the window is fitted then only where its screen is known. At the
// first paint it is on the screen, placed by the window manager, which on X11 also tells the
// frame's size by then: it is fitted into the screen it is on, its frame counted. Not on Wayland:
// there the compositor tells the screen only after the first frame, and then sets the size of the
// window itself (sway answers a resize with a configure of the size the window opened at).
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
            if (QScreen *screen = screen_known_before_shown(window))
                fit_into(window, screen);
        } else if (event->type() == QEvent::Paint && shown_) {
            window->removeEventFilter(this);
            if (platform_places_windows()) {
                deleteLater();
                return false;
            }
            // Not in the middle of delivering the paint.
            QMetaObject::invokeMethod(
                this,
                [this, window]() {
                    if (QScreen *screen = screen_it_is_on(window))
                        fit_into(window, screen);
                    deleteLater();
                },
                Qt::QueuedConnection);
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
