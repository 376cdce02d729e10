// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

// The progress of a run as the accessible description of the control that shows it (the Stop
// button), for a screen reader: its description reads the progress, and each change is told
// with the new text as its value.
//
// Qt 5's AT-SPI bridge tells a description change with the object itself as the value, never
// the text, so on the freedesktop.org desktops (run_progress_description_atspi.cpp) the text is
// given as the control's tool tip, which Qt reads as the description of a control that has none
// of its own, and the change is sent to the AT-SPI bus as AT-SPI has it, from the bridge's own
// connection. Elsewhere (run_progress_description_qt.cpp) it is the control's accessible
// description, whose change Qt tells.
class RunProgressDescription {
  public:
    // Keeps what control has, to give it back.
    explicit RunProgressDescription(QWidget *control);
    ~RunProgressDescription();
    RunProgressDescription(const RunProgressDescription &) = delete;
    RunProgressDescription &operator=(const RunProgressDescription &) = delete;

    // The control's description reads text, and a screen reader is told.
    void set(const QString &text);
    // The control has its own description and tool tip again.
    void restore();

  private:
    QPointer<QWidget> control_;
    QString description_;
    QString tool_tip_;
    QString shown_;
};
