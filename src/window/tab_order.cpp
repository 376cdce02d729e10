// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#include "window/tab_order.h"

#include <QLayout>
#include <QWidget>

namespace {

// Walks the layout tree depth first, linking each widget that takes Tab focus to the one before.
// The recursion shares previous, so the chain crosses nested layouts: A, [B, C], D links A to B, B
// to C, C to D.
void chain_tab_order(QLayout *layout, QWidget **previous)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (QLayout *inner = item->layout()) {
            chain_tab_order(inner, previous);
            continue;
        }
        QWidget *widget = item->widget();
        if (!widget || !(widget->focusPolicy() & Qt::TabFocus))
            continue;
        if (*previous)
            QWidget::setTabOrder(*previous, widget);
        *previous = widget;
    }
}

} // namespace

void set_tab_order_from_layout(QLayout *layout)
{
    QWidget *previous = nullptr;
    chain_tab_order(layout, &previous);
}
