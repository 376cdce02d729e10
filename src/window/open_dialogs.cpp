// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#include "window/open_dialogs.h"

#include <QCoreApplication>
#include <QPointer>

// Counts the live Scopes in one shared object and signals when the count leaves zero or returns to
// it; nested Scopes signal nothing.
OpenDialogs *OpenDialogs::instance()
{
    static QPointer<OpenDialogs> dialogs;
    if (!dialogs)
        dialogs = new OpenDialogs(QCoreApplication::instance());
    return dialogs;
}

bool OpenDialogs::any()
{
    return instance()->open_ > 0;
}

OpenDialogs::Scope::Scope()
{
    OpenDialogs *dialogs = instance();
    if (dialogs->open_ == 0)
        emit dialogs->about_to_open();
    // Counted after the signal, so any() is still false in directly connected slots.
    ++dialogs->open_;
}

OpenDialogs::Scope::~Scope()
{
    OpenDialogs *dialogs = instance();
    if (--dialogs->open_ == 0)
        emit dialogs->all_closed();
}
