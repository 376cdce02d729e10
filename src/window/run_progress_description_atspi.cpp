// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// The progress as the freedesktop.org desktops' screen readers hear it, through AT-SPI: the
// control's description (Qt's accessible interface of a widget without a description of its own
// reads its tool tip), and an org.a11y.atspi.Event.Object PropertyChange "accessible-description"
// signal whose value is the text, sent as Qt's bridge sends its events: on its connection to the
// accessibility bus (named "a11y"), from the object's path, with the application's root as the
// event's last argument. Qt's own DescriptionChanged event is not sent: its bridge would give
// the object as the value.

#include "window/run_progress_description.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace {

// An AT-SPI object reference, (so): the bus name of its application and its path.
struct ObjectReference {
    QString service;
    QDBusObjectPath path;
};

QDBusArgument &operator<<(QDBusArgument &argument, const ObjectReference &reference)
{
    argument.beginStructure();
    argument << reference.service << reference.path;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, ObjectReference &reference)
{
    argument.beginStructure();
    argument >> reference.service >> reference.path;
    argument.endStructure();
    return argument;
}

} // namespace

Q_DECLARE_METATYPE(ObjectReference)

namespace {

// Tells the AT-SPI bus that the description of control is now text, as Qt's bridge would if it
// gave the text. Nothing when no screen reader's bus is connected.
void send_description_change(QWidget *control, const QString &text)
{
    if (!QAccessible::isActive())
        return;
    QDBusConnection bus(QStringLiteral("a11y"));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control);
    if (!bus.isConnected() || !iface)
        return;
    static const int registered = qDBusRegisterMetaType<ObjectReference>();
    Q_UNUSED(registered)
    const QString path = QStringLiteral("/org/a11y/atspi/accessible/") +
                         QString::number(QAccessible::uniqueId(iface));
    QDBusMessage signal = QDBusMessage::createSignal(
        path, QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("PropertyChange"));
    const ObjectReference root = {
        bus.baseService(), QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"))};
    signal << QStringLiteral("accessible-description") << 0 << 0
           << QVariant::fromValue(QDBusVariant(text)) << QVariant::fromValue(root);
    bus.send(signal);
}

} // namespace

void RunProgressDescription::set(const QString &text)
{
    if (!control_ || text == shown_)
        return;
    // The tool tip is the description only while the control has none of its own.
    if (shown_.isNull() && !description_.isEmpty())
        control_->setAccessibleDescription(QString());
    shown_ = text;
    control_->setToolTip(text);
    send_description_change(control_, text);
}

void RunProgressDescription::restore()
{
    if (!control_ || shown_.isNull())
        return;
    shown_ = QString();
    control_->setToolTip(tool_tip_);
    if (!description_.isEmpty())
        control_->setAccessibleDescription(description_);
}
