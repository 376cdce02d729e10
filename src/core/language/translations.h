// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// The languages the program speaks: English, in which its texts are written, and those whose
// translation it carries (translations/simple-dovrant_<language>.ts, compiled into the Core
// as the resource :/translations/). The window and the command line speak the same one: each
// installs it with install_translations() once its application object exists.

#include <QString>
#include <QStringList>

// The languages whose translation the program carries, as their files name them ("de",
// "pt_BR"), sorted.
QStringList shipped_languages();

// The language to speak for ui_languages (QLocale::uiLanguages(), the most wanted first): the
// first of them that is English or that the program carries, as its file names it ("de",
// "pt_BR"); an empty string for English, also when none of them is carried. "de-DE" and
// "de_AT" find "de"; "pt-BR" finds "pt_BR", and so does "pt" (QLocale's territory for it).
QString shipped_language_for(const QStringList &ui_languages);

// Installs into the application the program's translation for language (as shipped_languages()
// names it) and Qt's own for it, in place of those this function or install_translations()
// installed before; an empty language, or one not shipped, leaves English. Returns whether the
// program's translation for language was installed. Call once the application object exists.
bool install_language(const QString &language);

// Installs into the application the program's translation for the system's languages
// (QLocale::system().uiLanguages()) and Qt's own for the same language (qtbase_<language>.qm
// from QLibraryInfo::TranslationsPath, where there is one); nothing for English. The tests
// choose a translation file instead: the environment's DOVRANT_TEST_TRANSLATION names a .qm
// file, installed as the program's translation whatever the system's languages. Returns the
// language installed, as shipped_language_for names it (the file's path for
// DOVRANT_TEST_TRANSLATION). Call once the application object exists, and again for a new one.
QString install_translations();
