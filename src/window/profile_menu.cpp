// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// The profile selector's menu, and what its items do.

#include "window/profile_menu.h"

#include "core/text/sentence.h"
#include "window/folder_opening.h"
#include "window/message_box.h"
#include "window/profile_bar.h"
#include "window/quoted_text.h"
#include "window/window_text.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QMenu>

namespace {

// Why an entry could not be made or removed, in the program's language where the words are
// the program's own, else as the system words it.
QString failure_reason(const ShortcutProblem &problem)
{
    switch (problem.kind) {
    case ShortcutProblem::Taken:
        return WindowText::tr("a shortcut of another program has that name");
    case ShortcutProblem::NotPlain:
        return WindowText::tr("a profile whose name holds \\ or : cannot be started from outside "
                              "the window; rename it first");
    case ShortcutProblem::System:
        break;
    }
    return problem.reason;
}

QString problem_text(const ShortcutProblem &problem)
{
    const bool menu = problem.place == ShortcutPlace::ApplicationsMenu;
    const QString text =
        problem.adding
            ? (menu ? WindowText::tr("Could not add the menu entry of profile '%1': %2.")
                    : WindowText::tr("Could not add the login entry of profile '%1': %2."))
            : (menu ? WindowText::tr("Could not remove the menu entry of profile '%1': %2.")
                    : WindowText::tr("Could not remove the login entry of profile '%1': %2."));
    return text.arg(quoted_text(problem.name), inside_sentence(failure_reason(problem)));
}

} // namespace

void tell_shortcut_problems(QWidget *window, const QList<ShortcutProblem> &problems)
{
    for (const ShortcutProblem &problem : problems)
        message_box::warning(window, WindowText::tr("Shortcut Failed"), problem_text(problem));
}

ProfileMenu::ProfileMenu(QWidget *window, QComboBox *combo, const ProfileStore *store,
                         ProfileBar *bar)
    : QObject(window), window_(window), combo_(combo), store_(store), bar_(bar)
{
}

bool ProfileMenu::take_menu_key(QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Menu &&
        !(key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier))
        return false;
    emit combo_->customContextMenuRequested(QPoint(0, combo_->height()));
    return true;
}

void ProfileMenu::show(const QPoint &pos)
{
    // The platform may turn the Menu key into a context-menu request too: one menu is enough.
    if (menu_ && menu_->isVisible())
        return;
    const QString name = combo_->currentText();
    const bool has_profile = !name.isEmpty();

    // Deleted once closed. Its items act from the event loop, after the menu has finished
    // handling the click or key that chose them: a dialog they open runs an event loop of its
    // own, which would delete the menu under that handler.
    auto *menu = new QMenu(window_);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const struct {
        const char *text;
        ShortcutPlace place;
    } entries[] = {
        {applications_menu_is_start_menu()
             ? QT_TRANSLATE_NOOP("MultiProfileLauncher", "Add to Start Menu")
             : QT_TRANSLATE_NOOP("MultiProfileLauncher", "Add to Applications Menu"),
         ShortcutPlace::ApplicationsMenu},
        {QT_TRANSLATE_NOOP("MultiProfileLauncher", "Start at Login"), ShortcutPlace::Login},
    };
    for (const auto &entry : entries) {
        QAction *action = menu->addAction(WindowText::tr(entry.text));
        action->setCheckable(true);
        action->setEnabled(has_profile);
        // Whether the entry is there now: the user may have removed it by other means.
        action->setChecked(has_profile && shortcut_exists(entry.place, name.toStdString()));
        const ShortcutPlace place = entry.place;
        connect(
            action, &QAction::triggered, window_,
            [this, place](bool checked) { set_profile_shortcut(place, checked); },
            Qt::QueuedConnection);
    }
    menu->addSeparator();
    QAction *rename = menu->addAction(WindowText::tr("Rename Profile..."));
    rename->setEnabled(has_profile);
    connect(
        rename, &QAction::triggered, window_, [this]() { bar_->rename_profile(); },
        Qt::QueuedConnection);
    QAction *open_folder = menu->addAction(WindowText::tr("Open Profiles Folder"));
    connect(
        open_folder, &QAction::triggered, window_, [this]() { open_profiles_folder(); },
        Qt::QueuedConnection);

    menu_ = menu;
    menu->popup(combo_->mapToGlobal(pos));
}

void ProfileMenu::set_profile_shortcut(ShortcutPlace place, bool present)
{
    const QString name = combo_->currentText();
    if (name.isEmpty())
        return;
    tell_shortcut_problems(window_, present ? store_->add_shortcut(place, name)
                                            : store_->remove_shortcut(place, name));
}

void ProfileMenu::open_profiles_folder()
{
    // No reason is known: it fails when no file manager could be found or started (neither the
    // desktop's default handler nor xdg-open).
    const QString folder = QDir(store_->dir()).absolutePath();
    const QString shown = QDir::toNativeSeparators(folder);
    if (!open_folder(folder))
        message_box::warning(window_, WindowText::tr("Open Folder Failed"),
                             WindowText::tr("Could not open the profiles folder '%1': no file "
                                            "manager could be started.")
                                 .arg(shown));
}
