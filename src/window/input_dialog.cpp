// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#include "window/input_dialog.h"

#include "window/open_dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionTitleBar>

int title_bar_width(const QWidget *window, const QString &title)
{
    // Qt's font of title bars: the system's caption font on Windows, elsewhere the desktop's
    // (the window manager's own is unknown to the program).
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics metrics(font);
    const QStyle *style = window->style();
    QStyleOptionTitleBar bar;
    bar.initFrom(window);
    bar.text = title;
    bar.fontMetrics = metrics;
    bar.titleBarFlags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint |
                        Qt::WindowContextHelpButtonHint;
    const int height =
        qMax(style->pixelMetric(QStyle::PM_TitleBarHeight, &bar, window), metrics.height());
    // A bar far wider than any title: what its label does not get is the icon's and the
    // buttons' room.
    constexpr int kWideBar = 10000;
    bar.rect = QRect(0, 0, kWideBar, height);
    const QRect label =
        style->subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarLabel, window);
    const int buttons = kWideBar - label.width();
    const int frame = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
    // Some desktops' buttons are wider than high (Windows 10's, half as wide again): another
    // bar's height of room beside the text.
    return metrics.horizontalAdvance(title) + buttons + 2 * frame + height;
}

bool ask_text(QWidget *window, const QString &title, const QString &label, const QString &filled,
              QString *typed)
{
    const OpenDialogs::Scope open;
    // As QInputDialog::getText makes it, but with no "?" button, which has no help to give.
    QInputDialog dialog(window);
    dialog.setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setTextValue(filled);
    dialog.setTextEchoMode(QLineEdit::Normal);
    // The dialog's layout sets its least width from its contents': the field's is made enough
    // for the title (within the screen).
    // (Its margins, the style's, are on either side of the field.)
    const QStyle *style = dialog.style();
    const int margins = style->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, &dialog) +
                        style->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, &dialog);
    const QScreen *screen = window ? window->screen() : QApplication::primaryScreen();
    const int widest = screen ? screen->availableGeometry().width() : QWIDGETSIZE_MAX;
    if (auto *field = dialog.findChild<QLineEdit *>())
        field->setMinimumWidth(qMin(title_bar_width(&dialog, title), widest) - margins);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (accepted)
        *typed = dialog.textValue();
    return accepted;
}
