// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#include "window/startup.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <utility>

namespace {

constexpr char kGlIntegration[] = "QT_XCB_GL_INTEGRATION";

// Runs its action once, queued after the first paint of the widget it watches, its parent:
// it goes with the widget, and a queued action whose object is gone does not run.
class AfterFirstPaint : public QObject {
  public:
    AfterFirstPaint(QWidget *window, std::function<void()> action)
        : QObject(window), action(std::move(action))
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    action();
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

  private:
    std::function<void()> action;
};

} // namespace

bool skip_unused_gl_integration()
{
    if (qEnvironmentVariableIsSet(kGlIntegration))
        return false;
    return qputenv(kGlIntegration, "none");
}

void set_gui_attributes()
{
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    // A screen at 150 % gets the window at 1.5 times its size, not rounded up to twice.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

void restore_gl_integration(bool skipped)
{
    if (skipped)
        qunsetenv(kGlIntegration);
}

void read_icon_theme()
{
    // Any name: the theme's index is read on the first look-up, found or not.
    (void)QIcon::fromTheme(QStringLiteral("application-x-executable")).isNull();
}

void after_first_paint(QWidget *window, std::function<void()> action)
{
    window->installEventFilter(new AfterFirstPaint(window, std::move(action)));
}

void quit_after_first_paint_if_asked(QWidget *window)
{
    if (!qEnvironmentVariableIsSet("DOVRANT_QUIT_AFTER_FIRST_PAINT"))
        return;
    // That moment goes to standard error, on the steady clock (the system's monotonic clock),
    // so that a benchmark can tell the start-up from the process's end.
    after_first_paint(window, [] {
        const auto painted = std::chrono::steady_clock::now().time_since_epoch();
        std::fprintf(stderr, "first paint at %lld ns\n",
                     static_cast<long long>(std::chrono::nanoseconds(painted).count()));
        std::fflush(stderr);
        QCoreApplication::quit();
    });
}

QIcon png_icon(const QStringList &paths)
{
    QIcon icon;
    for (const QString &path : paths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QImageReader reader(&file, "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

QIcon window_icon()
{
    QStringList paths;
    for (const int size : kWindowIconSizes)
        paths.append(QString(":/icons/simple-dovrant-%1.png").arg(size));
    return png_icon(paths);
}
