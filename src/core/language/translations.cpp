#include "core/language/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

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

// Installs the translation file path into the application; false when it cannot be loaded.
bool install_file(const QString &file, const QString &folder)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(file, folder)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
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
    QStringList languages;
    const QStringList files =
        QDir(kFolder).entryList({QString(kPrefix) + "*.qm"}, QDir::Files, QDir::Name);
    for (const QString &file : files)
        languages.append(file.mid(int(sizeof kPrefix) - 1).chopped(3));
    return languages;
}

QString shipped_language_for(const QStringList &ui_languages)
{
    const QStringList shipped = shipped_languages();
    for (const QString &language : ui_languages) {
        for (const QString &name : candidates(language)) {
            if (name == "en" || name == "C")
                return QString();
            if (shipped.contains(name))
                return name;
        }
    }
    return QString();
}

QString install_translations()
{
    register_translations();
    if (qEnvironmentVariableIsSet(kTestTranslation)) {
        const QString file = qEnvironmentVariable(kTestTranslation);
        return install_file(file, QString()) ? file : QString();
    }
    const QString language = shipped_language_for(QLocale::system().uiLanguages());
    if (language.isEmpty())
        return language;
    install_file(kPrefix + language, kFolder);
    // Qt's own texts: the buttons of its boxes, its dialogs, the command line's parser.
    install_file("qtbase_" + language, QLibraryInfo::location(QLibraryInfo::TranslationsPath));
    return language;
}
