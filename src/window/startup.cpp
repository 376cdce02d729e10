#include "window/startup.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

namespace {

constexpr char kGlIntegration[] = "QT_XCB_GL_INTEGRATION";

// Quits the application once, after the first paint of the widget it watches: the quit is
// queued, so the paint and the flush to the screen that follows it are finished first.
class QuitAfterFirstPaint : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                      Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

bool skip_unused_gl_integration()
{
    if (qEnvironmentVariableIsSet(kGlIntegration))
        return false;
    return qputenv(kGlIntegration, "none");
}

void restore_gl_integration(bool skipped)
{
    if (skipped)
        qunsetenv(kGlIntegration);
}

void quit_after_first_paint_if_asked(QWidget *window)
{
    if (!qEnvironmentVariableIsSet("DOVRANT_QUIT_AFTER_FIRST_PAINT"))
        return;
    window->installEventFilter(new QuitAfterFirstPaint(window));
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
