// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// The texts of an entry's start options: its tool tip's lines, the wait's reason, the split.

#include "window/start_options_text.h"

#include "os/argument_split.h"
#include "window/path_item_delegate.h"
#include "window/quoted_text.h"
#include "window/window_text.h"

#include <QListWidgetItem>
#include <QLocale>
#include <QPalette>

// Builds translated texts from start options and keeps no state between calls. The lines made here
// are joined into one text on the list item. The wait's reason and the argument preview stand
// apart from them, and the preview builds its rich and plain forms side by side. With a Broken
// line the notice comes first, and choices set in options still follow it.
QStringList start_options_lines(const EntryOptions &options, OptionsLine line)
{
    QStringList lines;
    if (line == OptionsLine::Broken)
        lines.append(WindowText::tr("Its start options cannot be read: the line is kept as it "
                                    "is, and not used."));
    // Zero is a pause of its own and gets a line, "0 s"; only a negative value, which the dialog
    // shows as "As the profile", gives none. The wait below differs: there 0 means no wait.
    if (options.pause_seconds >= 0)
        lines.append(WindowText::tr("Pause after it: %1 s").arg(options.pause_seconds));
    if (options.wait_for_window_seconds > 0)
        lines.append(WindowText::tr("Waits for its window, at most %1 s")
                         .arg(options.wait_for_window_seconds));
    if (options.skip_if_running)
        lines.append(WindowText::tr("Not started when it already runs"));
    if (!options.arguments.isEmpty())
        lines.append(WindowText::tr("Arguments: %1").arg(left_to_right_unit(options.arguments)));
    if (!options.folder.isEmpty())
        lines.append(WindowText::tr("Starts in: %1").arg(path_as_shown(options.folder)));
    return lines;
}

void show_start_options(QListWidgetItem *item, const EntryOptions &options, OptionsLine line)
{
    const QStringList lines = start_options_lines(options, line);
    // Cleared only where the role holds a value, so an item that never had lines is not written
    // to, and its list reports no change for it.
    if (!lines.isEmpty())
        item->setData(kStartOptionsRole, lines.join('\n'));
    else if (item->data(kStartOptionsRole).isValid())
        item->setData(kStartOptionsRole, QVariant());
}

QString window_wait_reason(WindowWaitSupport support)
{
    // Without a default case, a compiler that checks enum switches can point here when a value is
    // added. An available wait falls through to the empty text, on which the dialog leaves its
    // check box enabled.
    switch (support) {
    case WindowWaitSupport::available:
        break;
    case WindowWaitSupport::wayland_session:
        return WindowText::tr("Not in this session: Wayland does not tell which program a "
                              "window belongs to.");
    case WindowWaitSupport::no_display:
        return WindowText::tr("Not here: there is no display for its window.");
    }
    return QString();
}

QString arguments_as_given(const QString &text, const QPalette &palette, QString *plain)
{
    const ArgumentSplit split = split_arguments(text.toStdString());
    if (!split.ok) {
        const QString failed = WindowText::tr("These arguments cannot be split: %1")
                                   .arg(QString::fromStdString(split.error));
        if (plain)
            *plain = failed;
        // Escaped for the rich text only: in plain, an entity such as &lt; would be read out as it
        // stands.
        return "<p style=\"margin:0\">" + failed.toHtmlEscaped() + "</p>";
    }
    const int count = int(split.arguments.size());
    if (count == 0) {
        const QString none = WindowText::tr("The program gets no arguments.");
        if (plain)
            *plain = none;
        return "<p style=\"margin:0\">" + none.toHtmlEscaped() + "</p>";
    }
    const QString heading = WindowText::tr("As the program gets them (%n):", nullptr, count);
    // Each argument on a ground of its own, its spaces kept, so that where one ends and the next
    // begins shows; in the order the program gets them, left to right in every layout.
    const QString ground = palette.color(QPalette::Base).name();
    const QString ink = palette.color(QPalette::Text).name();
    QStringList shown;
    QStringList quoted;
    const QLocale locale;
    for (const std::string &argument : split.arguments) {
        const QString value = QString::fromStdString(argument);
        // The en spaces lie inside the coloured span, so even an empty argument shows as a block.
        // Escaping keeps an argument such as <b> from being taken as markup.
        shown.append(QString("<span style=\"background-color:%1; color:%2; "
                             "white-space:pre\">&#x2002;%3&#x2002;</span>")
                         .arg(ground, ink, value.toHtmlEscaped()));
        // The quotes do for a listener what the ground does for the eye: the arguments a b and c
        // become "a b" "c", in the locale's quotation marks.
        quoted.append(locale.quoteString(value));
    }
    if (plain)
        *plain = heading + ' ' + left_to_right_unit(quoted.join(' '));
    return "<p style=\"margin:0\">" + heading.toHtmlEscaped() +
           "</p><p dir=\"ltr\" style=\"margin:4px 0 0 0\">" + shown.join(' ') + "</p>";
}
