// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#include "core/text/standard_text.h"

#include <QByteArray>
#include <QString>

#include <cstddef>

// Encodes the text in one piece and passes write_standard's result straight back.
bool write_standard_text(StandardStream stream, const QString &text)
{
    const QByteArray bytes = standard_streams_take_utf8() ? text.toUtf8() : text.toLocal8Bit();
    // The size counts encoded bytes, not characters: "é" is two in UTF-8.
    return write_standard(stream, bytes.constData(), static_cast<std::size_t>(bytes.size()));
}
