// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#include "core/cli/box_platform.h"

#include "os/display_server.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QOperatingSystemVersion>
#include <QPluginLoader>
#include <QStringList>

namespace {

constexpr char kPlatformInterface[] =
    "org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface.5.3";

// Whether a platform plugin for name is installed where Qt looks for one: the folder asked
// for, then the folder "platforms" of each of Qt's plugin folders. The plugins' own metadata
// tell the names they serve ("wayland" is libqwayland-generic's); reading it loads no plugin.
bool plugin_installed(const QString &name, const QString &plugin_path)
{
    QStringList folders;
    if (!plugin_path.isEmpty())
        folders.append(plugin_path);
    for (const QString &folder : QCoreApplication::libraryPaths())
        folders.append(folder + "/platforms");
    for (const QString &folder : folders) {
        const QDir dir(folder);
        for (const QString &file : dir.entryList(QDir::Files)) {
            const QJsonObject data = QPluginLoader(dir.filePath(file)).metaData();
            if (data.value("IID").toString() != kPlatformInterface)
                continue;
            for (const QJsonValue key : data.value("MetaData").toObject().value("Keys").toArray()) {
                if (key.toString().compare(name, Qt::CaseInsensitive) == 0)
                    return true;
            }
        }
    }
    return false;
}

bool server_answers(const QString &name, const PlatformAsked &asked)
{
    if (name == "xcb") {
        const QByteArray display =
            asked.display.isEmpty() ? qgetenv("DISPLAY") : asked.display.toLocal8Bit();
        return x_server_answers(display.constData());
    }
    if (name.startsWith("wayland")) {
        return wayland_compositor_answers(qgetenv("WAYLAND_DISPLAY").constData(),
                                          qgetenv("XDG_RUNTIME_DIR").constData());
    }
    // Offscreen, minimal, VNC (which is its own server), a framebuffer: nothing to ask.
    return true;
}

// The platforms Qt would try when none is asked for, in turn.
QStringList unasked_platforms()
{
    const bool wayland_set = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    const bool x11_set = !qEnvironmentVariableIsEmpty("DISPLAY");
    const QString session = qEnvironmentVariable("XDG_SESSION_TYPE");
    // A systemd user unit, or a script that a compositor's own launcher started, may have
    // WAYLAND_DISPLAY alone: Qt would try X11 there, and find no server.
    const bool wayland_first =
        session == "wayland" || (session != "x11" && wayland_set && !x11_set);
    QStringList platforms =
        wayland_first ? QStringList{"wayland", "xcb"} : QStringList{"xcb", "wayland"};
    if (!x11_set)
        platforms.removeAll("xcb");
    if (!wayland_set && session != "wayland")
        platforms.removeAll("wayland");
    return platforms;
}

} // namespace

QString platform_for_box(const PlatformAsked &asked)
{
    const auto system = QOperatingSystemVersion::currentType();
    QStringList entries = asked.platform.split(';', Qt::SkipEmptyParts);
    if (entries.isEmpty()) {
        if (system == QOperatingSystemVersion::Windows)
            return "windows";
        if (system == QOperatingSystemVersion::MacOS)
            return "cocoa";
        entries = unasked_platforms();
    }
    const QString plugin_path = asked.plugin_path.isEmpty()
                                    ? qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH")
                                    : asked.plugin_path;
    for (const QString &entry : entries) {
        // Qt takes the name in any case; its arguments follow a ':'.
        const QString name = entry.section(':', 0, 0).toLower();
        if (system == QOperatingSystemVersion::Windows || system == QOperatingSystemVersion::MacOS)
            return entry;
        if (plugin_installed(name, plugin_path) && server_answers(name, asked))
            return entry;
    }
    return QString();
}
