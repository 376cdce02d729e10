// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#include "core/language/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <optional>

// Registers the resource of the static Core library, which is registered only when asked for.
// Outside any namespace, as Q_INIT_RESOURCE declares the function it calls where it stands.
static void register_translations()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(translations);
        return true;
    }();
    (void)registered;
}

namespace {

constexpr char kFolder[] = ":/translations";
constexpr char kPrefix[] = "simple-dovrant_";
constexpr char kTestTranslation[] = "DOVRANT_TEST_TRANSLATION";

// Qt mirrors the window when this message of its own reads "RTL" in the translations
// installed: each translation of the program says so for its language (Arabic).
[[maybe_unused]] const struct {
    const char *source;
    const char *comment;
} kLayoutDirection = QT_TRANSLATE_NOOP3(
    "QGuiApplication", "QT_LAYOUT_DIRECTION",
    "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in "
    "right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.");

// The translators install_language() installed: the program's and Qt's. Owned by the
// application, which deletes them with itself; QPointer notices.
QPointer<QTranslator> program_translator;
QPointer<QTranslator> qt_translator;

// Installs file, found in folder as QTranslator::load finds it, into the application as
// *kept, removing the one kept before; false, and nothing installed, when it cannot be loaded.
bool install_file(QPointer<QTranslator> *kept, const QString &file, const QString &folder)
{
    if (*kept) {
        QCoreApplication::removeTranslator(*kept);
        delete kept->data();
    }
    if (file.isEmpty())
        return false;
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(file, folder) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    *kept = translator;
    return true;
}

// The names under which language may be carried, the most precise first: "de-DE" gives
// "de_DE" and "de"; "zh-Hans-CN" gives "zh_Hans_CN", "zh_CN" (QLocale's name for it), "zh_Hans"
// and "zh"; a bare "pt" also gives "pt_BR", the territory QLocale takes for it.
QStringList candidates(const QString &language)
{
    QString name = language;
    name.replace('-', '_');
    QStringList names{name, QLocale(name).name()};
    while (name.contains('_')) {
        name.truncate(name.lastIndexOf('_'));
        names.append(name);
    }
    names.removeDuplicates();
    return names;
}

} // namespace

QStringList shipped_languages()
{
    register_translations();
    // The names compared by hand: a name filter would compile a regular expression, a part of
    // every start-up to be had for nothing.
    QStringList languages;
    const QStringList files = QDir(kFolder).entryList(QDir::Files, QDir::Name);
    for (const QString &file : files) {
        if (file.startsWith(QLatin1String(kPrefix)) && file.endsWith(QLatin1String(".qm")))
            languages.append(file.mid(int(sizeof kPrefix) - 1).chopped(3));
    }
    return languages;
}

QString shipped_language_for(const QStringList &ui_languages)
{
    // Listed only when a language other than English comes first, not at every start in
    // English.
    std::optional<QStringList> shipped;
    for (const QString &language : ui_languages) {
        const QStringList names = candidates(language);
        // English, of any country, is the program's own language; C asks for no translation.
        if (names.contains(QLatin1String("en")) || names.contains(QLatin1String("C")))
            return QString();
        if (!shipped)
            shipped = shipped_languages();
        for (const QString &name : names) {
            if (shipped->contains(name))
                return name;
        }
    }
    return QString();
}

bool install_language(const QString &language)
{
    register_translations();
    const bool shipped = !language.isEmpty() && shipped_languages().contains(language);
    // Qt's own first, so that the program's, searched first, wins where both have a text.
    install_file(&qt_translator, shipped ? "qtbase_" + language : QString(),
                 QLibraryInfo::location(QLibraryInfo::TranslationsPath));
    return install_file(&program_translator, shipped ? kPrefix + language : QString(), kFolder);
}

QString install_translations()
{
    register_translations();
    if (qEnvironmentVariableIsSet(kTestTranslation)) {
        const QString file = qEnvironmentVariable(kTestTranslation);
        return install_file(&program_translator, file, QString()) ? file : QString();
    }
    const QString language = shipped_language_for(QLocale::system().uiLanguages());
    install_language(language);
    return language;
}
