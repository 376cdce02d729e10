// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// Writing a file whole or not at all, for every file the program writes: the profiles and
// their desktop entries.

#include <QByteArray>
#include <QString>

// Writes bytes to a temporary file beside path and renames it over path once every byte has
// reached the file; on any failure (a full disk among them) the file at path stays as it was,
// the temporary file is removed, and reason (when given) says why, as the system words it.
bool write_whole_file(const QString &path, const QByteArray &bytes, QString *reason = nullptr);
