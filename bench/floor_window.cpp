// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// The floor for the start-up benchmark: a bare Qt program that builds the launcher's controls,
// in the same layout, and nothing else (no profiles directory, no profile, no connections).
// Its list shows what the launcher's shows at start-up: the files in the folder "programs" of
// the working directory (the benchmark's profile names them), each with the icon a Qt program
// gets for it, the icon theme's for a program, else the system's for the file. Like the
// launcher, it quits after its first paint when DOVRANT_QUIT_AFTER_FIRST_PAINT is set.

#include "window/startup.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char *argv[])
{
    // High-DPI scaling as the launcher has it, by the screen's own factor, fractions passed
    // through: Xvfb's 100 dpi scales both windows by 1.04.
    set_gui_attributes();
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Simple Dovrant");
    window.setGeometry(200, 200, 450, 400);

    auto *layout = new QVBoxLayout;
    auto *profile_row = new QHBoxLayout;
    profile_row->addWidget(new QLabel("Select Profile:"));
    // Sized as the launcher sizes its selector, which sets the window's smallest width.
    auto *profiles = new QComboBox;
    profiles->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    profiles->setMinimumContentsLength(8);
    profile_row->addWidget(profiles);
    profile_row->addWidget(new QPushButton("New Profile"));
    profile_row->addWidget(new QPushButton("Delete Profile"));
    layout->addLayout(profile_row);
    auto *list = new QListWidget;
    list->setUniformItemSizes(true);
    const QFileIconProvider icons;
    for (const QFileInfo &file : QDir("programs").entryInfoList(QDir::Files, QDir::Name)) {
        QIcon icon;
        if (file.isExecutable())
            icon = QIcon::fromTheme("application-x-executable");
        if (icon.isNull())
            icon = icons.icon(file);
        list->addItem(new QListWidgetItem(icon, file.absoluteFilePath()));
    }
    layout->addWidget(list);
    for (const char *text : {"Add EXE(s)", "Remove Selected EXE", "Move Up", "Move Down"})
        layout->addWidget(new QPushButton(text));
    layout->addWidget(new QLabel("Delay between launches (seconds):"));
    auto *delay = new QSpinBox;
    delay->setRange(0, 300);
    delay->setValue(5);
    layout->addWidget(delay);
    layout->addWidget(new QPushButton("Run EXEs with Delay"));
    window.setLayout(layout);

    quit_after_first_paint_if_asked(&window);
    window.show();
    return app.exec();
}
