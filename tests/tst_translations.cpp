// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// The program's languages: which one the system's languages choose, that every translation is
// complete and current, that no text the window, its boxes, its menu and the command line show
// is left untranslated (a pseudo language that wraps every text in "⟦…⟧"), and that the window's
// controls fit their texts in every language.

#include "core/language/translations.h"
#include "launcher_window.h"
#include "os/desktop_shortcut.h"
#include "test_support.h"
#include "window/start_options_dialog.h"
#include "window/start_options_text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSpinBox>
#include <QStyle>
#include <QUrl>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtTest>

#include <memory>

using namespace test_support;

namespace {

// Name of the environment variable that hands a compiled translation file to the code under test.
// installPseudo sets it in this process and cleanup takes it away again;
// commandLineShowsNoUntranslatedText puts it into the environment of the program it starts
// instead.
constexpr char kTestTranslation[] = "DOVRANT_TEST_TRANSLATION";

// One message of a .ts file.
struct Message {
    QString context;
    QString source;
    QString comment;
    // When true, translations gets one item per numerusform element, and readTs adds the message
    // at the end of its translation element; otherwise translations gets a single item.
    bool numerus = false;
    QString type; // the translation's type attribute: "", "unfinished", "vanished", "obsolete"
    QStringList translations; // one, or a form per plural
};

// The messages of the .ts file path, and its language; false when it is not a .ts file.
bool readTs(const QString &path, QList<Message> *messages, QString *language)
{
    // The file is read in one pass. A context's name comes before its messages, so context keeps
    // the last name read and is copied into the messages that follow. The lists behind messages
    // and language are filled as reading goes on, so on false they may hold part of a file;
    // callers test the result before they use them.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        // This test stands before the filter for start elements because it needs an end element.
        // With two forms "a" and "b", both numerusform elements are read first, then the closing
        // translation element adds the message once, with the list {a, b}. A message without
        // plurals is added further down, where its text is read.
        xml.readNext();
        // The plural forms of a message end with its translation.
        if (xml.isEndElement() && xml.name() == "translation" && message.numerus)
            messages->append(message);
        if (!xml.isStartElement())
            continue;
        const QStringRef name = xml.name();
        if (name == "TS") {
            *language = xml.attributes().value("language").toString();
        } else if (name == "name") {
            context = xml.readElementText();
        } else if (name == "message") {
            // Starts from an empty message, since not each one has a comment element or a type
            // attribute. Without the reset, the comment and the plural forms of the message before
            // would stay in this one.
            message = Message();
            message.context = context;
            message.numerus = xml.attributes().value("numerus") == "yes";
        } else if (name == "source") {
            message.source = xml.readElementText();
        } else if (name == "comment") {
            message.comment = xml.readElementText();
        } else if (name == "translation") {
            message.type = xml.attributes().value("type").toString();
            // readElementText treats a child element as an error by default, so it must not be
            // called on a translation that holds numerusform elements. Those are collected by the
            // branch below.
            if (!message.numerus) {
                message.translations = QStringList(xml.readElementText());
                messages->append(message);
            }
        } else if (name == "numerusform") {
            message.translations.append(xml.readElementText());
        }
    }
    // Malformed XML counts as failure, and so does a file with no language attribute on its TS
    // element. The second check relies on callers passing in an empty language.
    return !xml.hasError() && !language->isEmpty();
}

QStringList tsFiles()
{
    // The order by name matters: everyTranslationIsShippedAndInstalls compares this list, item by
    // item, with shipped_languages(), and initTestCase takes the first file as the source of the
    // pseudo language.
    return QDir(DOVRANT_SOURCE_DIR "/translations")
        .entryList({"simple-dovrant_*.ts"}, QDir::Files, QDir::Name);
}

// The language a .ts file is named for: "simple-dovrant_pt_BR.ts" gives "pt_BR".
QString languageOf(const QString &file)
{
    // sizeof counts the terminating null character, hence the 1 taken off: 16 - 1 = 15 characters
    // are skipped. completeBaseName drops just the last suffix, so "simple-dovrant_pt_BR" is left
    // before the cut and "pt_BR" after it.
    return QFileInfo(file).completeBaseName().mid(int(sizeof "simple-dovrant_") - 1);
}

// The placeholders of text (%1, %2, %n), sorted, each once.
QStringList placeholders(const QString &text)
{
    // Sorting and dropping repeats lets a translation change the order of its placeholders or use
    // one twice: "%2 of %1, %2" and "%1: %2" both give {"%1", "%2"}. Leaving one out or inventing
    // another still makes a difference.
    QStringList found;
    QRegularExpressionMatchIterator it = QRegularExpression("%(\\d+|n)").globalMatch(text);
    while (it.hasNext())
        found.append(it.next().captured());
    found.removeDuplicates();
    found.sort();
    return found;
}

// Neither bracket is a letter, so one that ends up outside a marked run does not count as
// untranslated text. Tests also count the opening bracket to learn how many translated texts a box
// is made of.
constexpr QChar kOpen(0x27E6);  // ⟦
constexpr QChar kClose(0x27E7); // ⟧

QString marked(const QString &text)
{
    // Must build the same string that writePseudoTs writes as a translation: besides making that
    // file, tests use it to find buttons and fields by the text they show under the pseudo
    // language.
    return kOpen + text + kClose;
}

// text with every marked run (nested ones too) taken out, and with each of data taken out: what
// is shown in English, untranslated.
QString outsideMarkers(const QString &text, const QStringList &data = {})
{
    // Runs nest when one translated text is put into the placeholder of another. For "⟦a ⟦b⟧ c⟧ d"
    // the depth goes 1, 2, 1, 0 and " d" is left. A plain search for the first closing bracket
    // would wrongly leave " c" as well.
    QString outside;
    int depth = 0;
    for (const QChar c : text) {
        if (c == kOpen)
            ++depth;
        else if (c == kClose)
            depth = qMax(0, depth - 1);
        else if (depth == 0)
            outside += c;
    }
    // Items are taken out one after another, as plain substrings and wherever they occur, so the
    // order of data matters. A longer item has to come before one that it contains: with "Work"
    // taken out first, "Work stuff" would no longer be found and "stuff" would be left.
    for (const QString &item : data)
        outside.remove(item);
    return outside;
}

// Whether text holds a letter outside its markers (and data): a text left in English.
bool hasUntranslated(const QString &text, const QStringList &data = {})
{
    // Digits, spaces and punctuation may stand outside the markers, as they do between joined
    // texts: "⟦Delay⟧: 5" passes, while "⟦Delay⟧ of 5" does not, for the letters of "of". An empty
    // text passes too, so callers that need some text must check for it themselves.
    const QString outside = outsideMarkers(text, data);
    return std::any_of(outside.begin(), outside.end(), [](QChar c) { return c.isLetter(); });
}

// Writes the pseudo language: every message of the .ts file from, translated as "⟦source⟧"
// (each plural form too), into the .ts file to. The layout direction stays left to right.
bool writePseudoTs(const QString &from, const QString &to)
{
    // Just the context, source, comment and plural flag of the messages are used, not their
    // translations or type. So the input may be in any language and need not be finished.
    QList<Message> messages;
    QString language;
    if (!readTs(from, &messages, &language))
        return false;
    QFile file(to);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement("TS");
    xml.writeAttribute("version", "2.1");
    // The language tells lrelease how many plural forms a message has. It has to agree with the
    // two numerusform elements written below for a message with plurals.
    xml.writeAttribute("language", "de_DE"); // two plural forms
    xml.writeAttribute("sourcelanguage", "en");
    for (const Message &message : messages) {
        // A context element is opened for each message, even when the one before had the same
        // name. Contexts may repeat in a .ts file, so the messages need no grouping first.
        xml.writeStartElement("context");
        xml.writeTextElement("name", message.context);
        xml.writeStartElement("message");
        if (message.numerus)
            xml.writeAttribute("numerus", "yes");
        // Qt looks a translation up by context, source text and comment together. The three are
        // copied unchanged, because a difference in one of them would make the lookup miss and
        // show the English text.
        xml.writeTextElement("source", message.source);
        if (!message.comment.isEmpty())
            xml.writeTextElement("comment", message.comment);
        // Qt reads the layout direction from the translation of this message. It is a keyword and
        // not a text to show, so it is written plain, without the markers.
        const QString translation =
            message.source == "QT_LAYOUT_DIRECTION" ? "LTR" : marked(message.source);
        if (message.numerus) {
            xml.writeStartElement("translation");
            xml.writeTextElement("numerusform", translation);
            xml.writeTextElement("numerusform", translation);
            xml.writeEndElement();
        } else {
            xml.writeTextElement("translation", translation);
        }
        xml.writeEndElement();
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return !xml.hasError();
}

// Runs program with arguments; its exit status, or -1 when it did not run to its end.
int runTool(const QString &program, const QStringList &arguments, QString *output)
{
    // Error output is merged into the normal output, so that what a tool complains about is in the
    // text the caller can show when its check fails.
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // Waits up to 300000 ms, five minutes. A program that could not be started also ends up here,
    // since there is nothing to wait for. In both cases the result is -1 and output keeps what it
    // held before; a crash gives -1 as well, but with the output filled in.
    if (!process.waitForFinished(300000))
        return -1;
    *output = QString::fromLocal8Bit(process.readAll());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// The texts a person reads in window: its title, each label, button and accessible name.
QStringList windowTexts(QWidget *window)
{
    // The search goes through children at any depth. Labels and buttons without text add empty
    // strings, which callers skip or which pass as having no letters. Placeholders, accessible
    // descriptions and the texts of spin boxes are not collected here;
    // startOptionsShowNoUntranslatedText adds those itself.
    QStringList texts{window->windowTitle()};
    for (QLabel *label : window->findChildren<QLabel *>())
        texts.append(label->text());
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
        texts.append(button->text());
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->accessibleName().isEmpty())
            texts.append(widget->accessibleName());
    }
    return texts;
}

} // namespace

// The tests work in two ways. The pseudo language, built once in initTestCase, shows up texts that
// bypass translation: a letter outside the markers did not come from a translation. The shipped
// languages are then installed one at a time to check their files and to measure widgets. A
// language has to be installed before the window or dialog is made, as the tests here do, and
// cleanup returns to English so that no test depends on the one before it.
class TranslationsTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test runs this once before the tests, and init and cleanup around each test function,
    // once per data row. A slot whose name ends in _data fills the table of rows for the slot of
    // the same name without that ending.
    void initTestCase();
    void init();
    void cleanup();

    void languageIsTheFirstShippedOfTheSystems_data();
    void languageIsTheFirstShippedOfTheSystems();
    void everyTranslationIsShippedAndInstalls();
    void translationsAreComplete_data();
    void translationsAreComplete();
    void translationsAreCurrent();

    void windowShowsNoUntranslatedText();
    void boxesShowNoUntranslatedText();
    void stopButtonShowsNoUntranslatedText();
    void startOptionsShowNoUntranslatedText();
    void commandLineShowsNoUntranslatedText_data();
    void commandLineShowsNoUntranslatedText();

    void controlsFitTheirTextsInEveryLanguage_data();
    void controlsFitTheirTextsInEveryLanguage();
    void nameDialogsFitTheirTitlesInEveryLanguage_data();
    void nameDialogsFitTheirTitlesInEveryLanguage();
    void startOptionsFitTheirTextsInEveryLanguage_data();
    void startOptionsFitTheirTextsInEveryLanguage();

  private:
    std::unique_ptr<MultiProfileLauncher> makeWindow();
    bool installPseudo();

    // Lives as long as the test object, unlike scratch_, because the compiled pseudo language in
    // it is loaded by several tests and by the programs they start.
    QTemporaryDir pseudo_dir_;
    QString pseudo_qm_;
    // Made anew by init and released by cleanup, so files left by one row are not there for the
    // next.
    std::unique_ptr<ScratchDir> scratch_;
    // Boxes are announced to it before the action that opens them, since a modal box holds up the
    // test's own code until it is closed. The action itself is then run through DRIVE or run().
    ModalDriver driver_;
};

void TranslationsTest::initTestCase()
{
    QVERIFY(pseudo_dir_.isValid());
    // The pseudo language, from the messages of a translation, which are the sources' (the
    // check translationsAreCurrent makes sure of that).
    const QStringList files = tsFiles();
    // files.first() below needs at least one entry, and a wrong source directory would give an
    // empty list.
    QVERIFY(!files.isEmpty());
    const QString ts = pseudo_dir_.filePath("pseudo.ts");
    QVERIFY(writePseudoTs(DOVRANT_SOURCE_DIR "/translations/" + files.first(), ts));
    pseudo_qm_ = pseudo_dir_.filePath("pseudo.qm");
    QString output;
    // lrelease turns the .ts file into the binary .qm form that Qt loads. Its output is kept to
    // explain the check after this one, where an exit status of 0 is not taken as proof that
    // something was written.
    QCOMPARE(runTool(DOVRANT_LRELEASE, {"-silent", ts, "-qm", pseudo_qm_}, &output), 0);
    QVERIFY2(QFileInfo(pseudo_qm_).size() > 0, qPrintable(output));
}

void TranslationsTest::init()
{
    scratch_ = std::make_unique<ScratchDir>();
    QVERIFY(scratch_->isValid());
}

void TranslationsTest::cleanup()
{
    // Qt Test calls cleanup after a failed test too, so the pseudo language or a shipped one is
    // taken out even when a check ended the test halfway.
    qunsetenv(kTestTranslation);
    install_language(QString());
    scratch_.reset();
}

std::unique_ptr<MultiProfileLauncher> TranslationsTest::makeWindow()
{
    // The constructor runs under the driver because loading the profiles may open a box, which
    // would otherwise block the test. Failures are returned as a null pointer, since QVERIFY
    // contains a plain return and does not compile in a function with a result. Callers check the
    // pointer with QVERIFY.
    std::unique_ptr<MultiProfileLauncher> window;
    if (!driver_.run([&]() { window = std::make_unique<MultiProfileLauncher>(); })) {
        qWarning("%s", qPrintable(driver_.report()));
        return nullptr;
    }
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    return window;
}

bool TranslationsTest::installPseudo()
{
    // The path returned shows which file was chosen, and the lookup after it shows that its texts
    // are really in use. Without the second check, tests that follow could fail for a translation
    // that never took effect, far from the cause.
    qputenv(kTestTranslation, pseudo_qm_.toLocal8Bit());
    return install_translations() == pseudo_qm_ &&
           QCoreApplication::translate("MultiProfileLauncher", "New Profile") ==
               marked("New Profile");
}

void TranslationsTest::languageIsTheFirstShippedOfTheSystems_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("language");

    // An empty result stands for English, the language of the sources, which needs no translation.
    QTest::newRow("none") << QStringList() << QString();
    QTest::newRow("C") << QStringList{"C"} << QString();
    QTest::newRow("English") << QStringList{"en-US"} << QString();
    // English ends the search although it has no translation file: someone who prefers English to
    // German gets English, not the first translation that happens to exist.
    QTest::newRow("English first") << QStringList{"en-GB", "de-DE"} << QString();
    QTest::newRow("German") << QStringList{"de-DE"} << "de";
    QTest::newRow("Austrian German") << QStringList{"de_AT"} << "de";
    QTest::newRow("bare language") << QStringList{"fr"} << "fr";
    // Dutch is passed over, French of France falls back to plain French, and the search ends
    // there: the German further down the list is not reached.
    QTest::newRow("unshipped first") << QStringList{"nl-NL", "fr-FR", "de"} << "fr";
    QTest::newRow("only unshipped") << QStringList{"nl-NL", "sv"} << QString();
    QTest::newRow("Brazil") << QStringList{"pt-BR"} << "pt_BR";
    // The Brazilian translation does not stand in for European Portuguese, whereas German and
    // Arabic, shipped without a country, serve any country, as the rows for Austria and Egypt
    // show.
    QTest::newRow("Portugal") << QStringList{"pt-PT"} << QString();
    QTest::newRow("Chinese by script") << QStringList{"zh-Hans-CN"} << "zh_CN";
    QTest::newRow("Arabic of Egypt") << QStringList{"ar-EG"} << "ar";
}

void TranslationsTest::languageIsTheFirstShippedOfTheSystems()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, language);
    QCOMPARE(shipped_language_for(uiLanguages), language);
}

void TranslationsTest::everyTranslationIsShippedAndInstalls()
{
    QStringList languages;
    for (const QString &file : tsFiles())
        languages.append(languageOf(file));
    // Compares order as well as content, so a .ts file that is not built into the program, or a
    // language listed without a file, fails here.
    QCOMPARE(shipped_languages(), languages);
    // Two empty lists would compare equal above; the fixed number rules that out. It has to be
    // changed when a translation is added or removed.
    QCOMPARE(languages.size(), 12);
    const QStringList unfinished = QString(DOVRANT_UNFINISHED_LANGUAGES).split(' ');
    for (const QString &language : languages) {
        // A translation with no text yet does not even load.
        if (unfinished.contains(language))
            continue;
        // The name of the language is the message on failure, since this loop has no data rows
        // that would tell which one it was.
        QVERIFY2(install_language(language), qPrintable(language));
        // Qt's own texts come along where the system has them (qttranslations5-l10n).
        const QString qt =
            QLibraryInfo::location(QLibraryInfo::TranslationsPath) + "/qtbase_" + language + ".qm";
        if (QFileInfo::exists(qt))
            QVERIFY2(QCoreApplication::translate("QPlatformTheme", "Cancel") != "Cancel",
                     qPrintable(language));
    }
    // For no language the result is false, as nothing was installed. The comparisons after it
    // check that the last language of the loop is gone, both for the program's own texts and for
    // Qt's.
    QVERIFY(!install_language(QString()));
    QCOMPARE(QCoreApplication::translate("MultiProfileLauncher", "New Profile"),
             QString("New Profile"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Cancel"));
}

void TranslationsTest::translationsAreComplete_data()
{
    QTest::addColumn<QString>("file");
    const QStringList unfinished = QString(DOVRANT_UNFINISHED_LANGUAGES).split(' ');
    // Unfinished languages get no row here, though they still count as shipped in
    // everyTranslationIsShippedAndInstalls.
    for (const QString &file : tsFiles()) {
        if (!unfinished.contains(languageOf(file)))
            QTest::newRow(qPrintable(languageOf(file))) << file;
    }
}

void TranslationsTest::translationsAreComplete()
{
    QFETCH(QString, file);
    QList<Message> messages;
    QString language;
    QVERIFY(readTs(DOVRANT_SOURCE_DIR "/translations/" + file, &messages, &language));
    QVERIFY(!messages.isEmpty());
    // Compares just the part before the underscore: for the file of "pt_BR" the language written
    // inside must start with "pt". This catches a file copied from another language whose
    // attribute was not changed.
    QVERIFY2(language.startsWith(languageOf(file).section('_', 0, 0)), qPrintable(language));
    for (const Message &message : messages) {
        const QString where = message.context + ": " + message.source;
        // A finished translation has no type attribute, so whatever value it has is a failure, be
        // it a text still to translate or one whose source is gone.
        QVERIFY2(message.type.isEmpty(), qPrintable(message.type + " " + where));
        // For a message with plurals this goes through its forms one by one, so the placeholders,
        // line breaks and ending must be right in each of them and not just in the first.
        for (const QString &translation : message.translations) {
            QVERIFY2(!translation.isEmpty(), qPrintable("empty " + where));
            QCOMPARE(placeholders(translation), placeholders(message.source));
            QCOMPARE(translation.count('\n'), message.source.count('\n'));
            // A sentence's end stays its end, written as the language writes it (Chinese and
            // Japanese full-width, the Arabic question mark); "..." may become "…".
            const struct {
                QChar end;
                QString ends;
            } sentence_ends[] = {
                {QChar('.'), QString::fromUtf8(".\u3002")},
                {QChar(':'), QString::fromUtf8(":\uff1a")},
                {QChar('?'), QString::fromUtf8("?\uff1f\u061f")},
            };
            // For the source "Enter profile name:" the second row applies, and the translation has
            // to end in ":" or in the full-width colon. A source ending in "..." also ends in ".",
            // so it is left out here and has its own check below.
            for (const auto &sentence : sentence_ends) {
                if (message.source.endsWith(sentence.end) && !message.source.endsWith("..."))
                    QVERIFY2(!translation.isEmpty() && sentence.ends.contains(translation.back()),
                             qPrintable(translation));
            }
            if (message.source.endsWith("..."))
                QVERIFY2(translation.endsWith("...") || translation.endsWith(QChar(0x2026)),
                         qPrintable(translation));
        }
        // The layout direction is a keyword that Qt compares, not a text to translate freely.
        // Arabic is the one language here that is written from right to left; the others must say
        // "LTR".
        if (message.source == "QT_LAYOUT_DIRECTION")
            QCOMPARE(message.translations.first(),
                     QString(language.startsWith("ar") ? "RTL" : "LTR"));
    }
}

void TranslationsTest::translationsAreCurrent()
{
    // lupdate over today's sources, into copies: a text added, changed or dropped in the code
    // and not in the translations changes a copy.
    const QString copies = scratch_->filePath("translations");
    QVERIFY(QDir().mkpath(copies));
    QStringList targets;
    // lupdate rewrites the files it is given, so it works on copies and the source tree stays as
    // it is.
    for (const QString &file : tsFiles()) {
        const QString copy = copies + '/' + file;
        QVERIFY(QFile::copy(DOVRANT_SOURCE_DIR "/translations/" + file, copy));
        targets.append(copy);
    }
    QString output;
    // "-no-obsolete" drops messages whose text has left the sources, so that a removed text
    // changes the copy too. "-locations none" keeps file names and line numbers out, so that
    // moving code about is not taken for a change in the texts.
    QCOMPARE(runTool(DOVRANT_LUPDATE,
                     QStringList{"-silent", "-no-obsolete", "-locations", "none",
                                 "-source-language", "en", DOVRANT_SOURCE_DIR "/src", "-ts"} +
                         targets,
                     &output),
             0);
    for (const QString &file : tsFiles()) {
        // The comparison is byte by byte, so a file edited by hand into a layout that lupdate
        // would write differently fails as well, even with the same messages.
        const QByteArray before = readFile(DOVRANT_SOURCE_DIR "/translations/" + file);
        const QByteArray after = readFile(copies + '/' + file);
        QVERIFY2(before == after,
                 qPrintable(file + " is not current: run ./scripts/translations.sh and "
                                   "translate what it adds"));
    }
}

void TranslationsTest::windowShowsNoUntranslatedText()
{
    QVERIFY(installPseudo());
    QVERIFY(writeFile("profiles/Work.txt", touch(scratch_->filePath("apps/a")).toUtf8() + "\n"));
    auto window = makeWindow();
    QVERIFY(window);
    for (const QString &text : windowTexts(window.get())) {
        // The profile's name is data and the same in any language.
        if (text == "Work" || text.isEmpty())
            continue;
        QVERIFY2(!hasUntranslated(text), qPrintable(text));
    }
    // The selector's menu.
    QComboBox *combo = profileCombo(window.get());
    combo->setFocus();
    // The menu has to be open when keyClick returns, since the next line asks for the active
    // popup. It therefore depends on the window showing the menu without waiting for a choice.
    QTest::keyClick(combo, Qt::Key_Menu);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    int items = 0;
    for (QAction *action : menu->actions()) {
        if (action->isSeparator())
            continue;
        ++items;
        QVERIFY2(!hasUntranslated(action->text()), qPrintable(action->text()));
    }
    // A menu with few or no entries would pass the loop above without having shown much; this
    // makes sure there was something to check.
    QVERIFY(items >= 4);
    menu->close();
    // The file dialog's title and filters.
    driver_.expect("the file dialog", [](QWidget *dialog, QStringList *failures) {
        auto *chooser = qobject_cast<QFileDialog *>(dialog);
        if (!chooser) {
            // Problems are added to a list and not checked with QVERIFY: this function runs while
            // the dialog is open, and QVERIFY would return from it alone, with the dialog left
            // open and the click below still waiting.
            failures->append("no file dialog: " + ModalDriver::describe(dialog));
            return;
        }
        for (const QString &text : QStringList{chooser->windowTitle()} + chooser->nameFilters()) {
            if (hasUntranslated(text))
                failures->append("untranslated: " + text);
        }
        // Closes the dialog without a choice, which lets the click that opened it return.
        chooser->reject();
    });
    DRIVE(driver_, button(window.get(), marked("Add EXE(s)"))->click());
}

void TranslationsTest::boxesShowNoUntranslatedText()
{
    QVERIFY(installPseudo());
    using Box = QMessageBox;
    // Gives the texts as the pseudo language has them, markers included. A box that shows its text
    // in plain English therefore does not match what is expected of it.
    const auto tr = [](const char *text) {
        return QCoreApplication::translate("MultiProfileLauncher", text);
    };
    // The profile loaded at start is a plain one; the others come once the window is open.
    QVERIFY(writeFile("profiles/Aaa.txt", ""));
    auto window = makeWindow();
    QVERIFY(window);
    // The byte E9 is "é" in Latin-1. In UTF-8 it starts a sequence of three bytes, and the line
    // break after it cannot continue one, so the file is not valid UTF-8. The next line makes a
    // folder with a profile's name, which is listed but cannot be read as a file.
    QVERIFY(writeFile("profiles/Latin.txt", "/opt/caf\xE9\n"));
    QVERIFY(QDir().mkpath("profiles/Folder.txt"));
    window->follow_profiles_on_disk();
    QComboBox *combo = profileCombo(window.get());
    QCOMPARE(combo->count(), 3);

    // The boxes of a profile that is read but kept, and one that cannot be read.
    const QString unreadable = tr("Could not read profile '%1': %2.");
    // The reason in place of %2 comes from the system and is not known here, so the text is cut
    // before it. "⟦Could not read profile '%1': %2.⟧" becomes "⟦Could not read profile 'Folder':
    // ", which is compared with the start of the box.
    driver_.expectMessageStartingWith(Box::Warning, tr("Read Failed"),
                                      unreadable.left(unreadable.indexOf("%2")).arg("Folder"));
    DRIVE(driver_, combo->setCurrentText("Folder"));
    driver_.expectMessage(
        Box::Warning, tr("Not UTF-8 Text"),
        tr("Profile '%1' is not UTF-8 text; it is shown but not changed.").arg("Latin"));
    DRIVE(driver_, combo->setCurrentText("Latin"));
    driver_.expectMessage(Box::Warning, tr("Not Saved"),
                          tr("Profile '%1' was not saved: it is not UTF-8 text.").arg("Latin"));
    // The edit comes first so that there is something to save; the box then tells that the file
    // keeps its old bytes.
    DRIVE(driver_, putEntries(window.get(), {"/x"}); window->save_profile());
    // (Gone again before New Profile, which loads the first profile on its way to the new one.)
    QVERIFY(QDir().rmdir("profiles/Folder.txt"));
    window->follow_profiles_on_disk();

    // New Profile: its dialog, a name refused, one that exists, each asked for again.
    driver_.expectInput(tr("New Profile"), tr("Enter profile name:"), QString("a/b"));
    // The boxes are listed in the order they must come: "a/b" is refused, "Latin" exists already,
    // "Empty" is accepted. The last argument of the second and third dialog is the name refused
    // just before, which the dialog offers again for correction.
    driver_.expectMessage(Box::Warning, tr("Invalid Name"),
                          tr("A profile name cannot contain path separators, colons or line "
                             "breaks, and cannot be \".\" or \"..\"."));
    driver_.expectInput(tr("New Profile"), tr("Enter profile name:"), QString("Latin"), "a/b");
    driver_.expectMessage(Box::Warning, tr("Exists"), tr("Profile already exists."));
    driver_.expectInput(tr("New Profile"), tr("Enter profile name:"), QString("Empty"), "Latin");
    DRIVE(driver_, button(window.get(), tr("New Profile"))->click());
    QCOMPARE(combo->currentText(), QString("Empty"));

    // Files dropped that are listed already, or no files: one "Not Added" box.
    const QString listed = touch(scratch_->filePath("apps/listed"));
    // The first drop adds the file, and no box is expected for it. The second drop below brings
    // the same file again together with a folder, so nothing in it can be added.
    DRIVE(driver_, window->add_dropped_files(0, {QUrl::fromLocalFile(listed)}));
    QCOMPARE(listEntries(window.get()), QStringList{listed});
    // The box joins several translated texts, with the paths as data. Counting four opening
    // brackets, nested ones included, makes sure that no part is missing, which the search for
    // untranslated letters alone would not notice.
    driver_.expect("the Not Added box", [=](QWidget *dialog, QStringList *failures) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        if (!box || box->windowTitle() != tr("Not Added") ||
            hasUntranslated(box->text(), {listed, scratch_->path()}) ||
            box->text().count(kOpen) != 4)
            failures->append("untranslated: " + ModalDriver::describe(dialog));
        if (box)
            box->accept();
    });
    DRIVE(driver_, window->add_dropped_files(
                       0, {QUrl::fromLocalFile(listed), QUrl::fromLocalFile(scratch_->path())}));
    clearEntries(window.get());

    // Running nothing; running a program that cannot start.
    driver_.expectMessage(Box::Warning, tr("No Files"), tr("Please add EXE files first."));
    DRIVE(driver_, button(window.get(), tr("Run EXEs with Delay"))->click());
    // A profile whose programs are all missing says so.
    QVERIFY(writeFile("profiles/Empty.txt", "gone.exe\n"));
    DRIVE(driver_, window->load_profile());
    // section("%1", 0, 0) gives the text before the placeholder, so just the beginning, "⟦None of
    // the programs of profile '", is compared. The rest of the box is covered by the search for
    // untranslated letters, with the profile's name as data.
    driver_.expect("the all-missing box", [=](QWidget *dialog, QStringList *failures) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        if (!box || box->windowTitle() != tr("No Files") ||
            hasUntranslated(box->text(), {"Empty"}) ||
            !box->text().startsWith(
                tr("None of the programs of profile '%1' is there.").section("%1", 0, 0)))
            failures->append("untranslated: " + ModalDriver::describe(dialog));
        if (box)
            box->accept();
    });
    DRIVE(driver_, button(window.get(), tr("Run EXEs with Delay"))->click());
    clearEntries(window.get());
    // A file that is there but no program.
    const QString missing = scratch_->filePath("not a program");
    QVERIFY(writeFile(missing, "text\n"));
    putEntries(window.get(), {missing});
    driver_.expect("the failure box", [=](QWidget *dialog, QStringList *failures) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        if (!box || box->windowTitle() != tr("Error") || hasUntranslated(box->text(), {missing}) ||
            !box->text().startsWith(tr("Failed to start %1\n%2.").section("%1", 0, 0)))
            failures->append("untranslated: " + ModalDriver::describe(dialog));
        if (box)
            box->accept();
    });
    window->findChild<QSpinBox *>()->setValue(0);
    DRIVE(driver_, button(window.get(), tr("Run EXEs with Delay"))->click());

    // Rename, refused; the menu entry of a name that no entry can hold.
    driver_.expectInput(tr("Rename Profile"), tr("Enter new profile name:"), QString(".."),
                        "Empty");
    // ".." is refused, and the dialog comes back with it filled in. The std::nullopt below stands
    // where the new name would be: no name is given this time, so the profile stays "Empty".
    driver_.expectMessage(Box::Warning, tr("Invalid Name"),
                          tr("A profile name cannot contain path separators, colons or line "
                             "breaks, and cannot be \".\" or \"..\"."));
    driver_.expectInput(tr("Rename Profile"), tr("Enter new profile name:"), std::nullopt, "..");
    DRIVE(driver_, window->rename_profile());
    QVERIFY(writeFile("profiles/Tab\there.txt", ""));
    window->load_profiles();
    combo->setCurrentText("Tab\there");
    QCOMPARE(combo->currentText(), QString("Tab\there"));
    // Entries of the applications menu belong under this directory by the desktop standards.
    // Pointing it at the scratch directory keeps the test away from the menu of the person who
    // runs it.
    qputenv("XDG_DATA_HOME", scratch_->filePath("data").toLocal8Bit());
    driver_.expect("the shortcut's box", [=](QWidget *dialog, QStringList *failures) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        if (!box || box->windowTitle() != tr("Shortcut Failed") ||
            hasUntranslated(box->text(), {"Tab\there"}))
            failures->append("untranslated: " + ModalDriver::describe(dialog));
        if (box)
            box->accept();
    });
    DRIVE(driver_, window->set_profile_shortcut(ShortcutPlace::ApplicationsMenu, true));

    // Delete: the question (its Yes and No are Qt's own), and the profile gone.
    driver_.expectMessage(Box::Question, tr("Delete Profile"),
                          tr("Move profile '%1' to the Trash?").arg("Tab\there"), Box::Yes);
    DRIVE(driver_, button(window.get(), tr("Delete Profile"))->click());
    // The box alone does not prove that the answer was acted on, so the file is looked for as
    // well.
    QVERIFY(!QFileInfo::exists("profiles/Tab\there.txt"));
}

void TranslationsTest::stopButtonShowsNoUntranslatedText()
{
    QVERIFY(installPseudo());
    QVERIFY(writeFile("profiles/P.txt", "/bin/true\n/bin/true\n"));
    auto window = makeWindow();
    QVERIFY(window);
    // With two programs and a delay of one second between them there is a time in which the button
    // shows its running texts. With one program, or no delay, it could be over before a text was
    // read.
    window->findChild<QSpinBox *>()->setValue(1);
    QAbstractButton *run = button(window.get(), marked("Run EXEs with Delay"));
    QVERIFY(run);
    QStringList shown;
    // The timers are set before the click because the run goes on inside click(), which handles
    // events meanwhile. The first reads the text as soon as events are handled, the second 300 ms
    // later, well within the delay of one second.
    QTimer::singleShot(0, this, [&]() {
        shown.append(run->text());
        QTimer::singleShot(300, this, [&]() { shown.append(run->text()); });
    });
    run->click();
    QVERIFY(shown.size() >= 1);
    for (const QString &text : shown) {
        // The button's usual text is marked too and would pass the check below, so it is ruled out
        // first: the texts must be those of a run in progress.
        QVERIFY2(text != marked("Run EXEs with Delay"), qPrintable(text));
        QVERIFY2(!hasUntranslated(text), qPrintable(text));
    }
}

namespace {

// Every choice set, as a line would have them.
EntryOptions everyChoice()
{
    // Shared by the tests for untranslated and for cut texts. The arguments hold a quoted part, so
    // they split into "--profile" and "Work stuff". startOptionsShowNoUntranslatedText lists these
    // values as data and has to be changed along with them.
    EntryOptions options;
    options.pause_seconds = 3600;
    options.wait_for_window_seconds = 600;
    options.skip_if_running = true;
    options.arguments = "--profile \"Work stuff\"";
    options.folder = "/home/me/work";
    return options;
}

} // namespace

void TranslationsTest::startOptionsShowNoUntranslatedText()
{
    QVERIFY(installPseudo());
    const QString path = touch(scratch_->filePath("apps/a"));
    QVERIFY(writeFile("profiles/Work.txt", path.toUtf8() + "\n"));
    auto window = makeWindow();
    QVERIFY(window);
    // The entry's menu item.
    QListWidget *list = launchList(window.get());
    // The menu is opened by the keyboard, so it needs a current entry and the focus on the list.
    list->setCurrentRow(0);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Menu);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QStringList items;
    for (QAction *action : menu->actions())
        items.append(action->text());
    QVERIFY2(items.contains(marked("Start &Options…")), qPrintable(items.join(" | ")));
    menu->close();

    // The dialog, with every choice set, where the wait cannot be done, for a desktop entry,
    // and its line unread; what the split shows as it changes.
    const QStringList data = {path, "/home/me/work", "--profile \"Work stuff\"", "--profile",
                              "Work stuff"};
    // The dialog takes the kind of session from the environment. Without DISPLAY and with
    // WAYLAND_DISPLAY set it explains why waiting for a window is not possible, a text that would
    // not be shown otherwise. Qt made its own connection at the start and is not affected.
    const QByteArray display = qgetenv("DISPLAY");
    qunsetenv("DISPLAY");
    qputenv("WAYLAND_DISPLAY", "wayland-0");
    // Three kinds of entry with two states of the line make six dialogs, since the texts depend on
    // both.
    for (const QString &entry : {path, QString("/x/tool.desktop"), QString("/x/tool.lnk")}) {
        for (const OptionsLine line : {OptionsLine::Read, OptionsLine::Broken}) {
            StartOptionsDialog dialog(window.get(), entry, everyChoice(), line);
            dialog.show();
            QStringList texts = windowTexts(&dialog);
            for (QWidget *widget : dialog.findChildren<QWidget *>()) {
                texts.append(widget->accessibleDescription());
                if (auto *edit = qobject_cast<QLineEdit *>(widget))
                    texts.append(edit->placeholderText());
                if (auto *spin = qobject_cast<QSpinBox *>(widget))
                    texts.append({spin->specialValueText(), spin->suffix()});
            }
            // (OK, Cancel and Close are Qt's own.)
            for (QAbstractButton *button :
                 dialog.findChildren<QDialogButtonBox *>().value(0)->buttons())
                texts.removeAll(button->text());
            for (const QString &text : texts) {
                // Texts starting with "<p" are HTML, and the letters of their tags would count as
                // untranslated. What the split of the arguments says is checked below by its
                // accessible description, which has no tags.
                if (!text.isEmpty() && text != entry && !text.startsWith("<p"))
                    QVERIFY2(!hasUntranslated(text, data + QStringList{entry, "/x/tool.desktop"}),
                             qPrintable(text));
            }
        }
    }
    StartOptionsDialog dialog(window.get(), path, EntryOptions());
    QLineEdit *arguments = nullptr;
    // Found by its accessible name, which is marked under the pseudo language like the other
    // texts; the dialog has several line edits.
    for (QLineEdit *edit : dialog.findChildren<QLineEdit *>()) {
        if (edit->accessibleName() == marked("Arguments"))
            arguments = edit;
    }
    QVERIFY(arguments);
    // No arguments, two of them, and a quote left open: the cases in which the split has something
    // different to say. setText updates the labels at once, so they can be read without handling
    // events.
    for (const QString &typed : {QString(), QString("a b"), QString("\"open")}) {
        arguments->setText(typed);
        for (QLabel *label : dialog.findChildren<QLabel *>()) {
            if (label->accessibleName() == marked("Arguments as the program gets them"))
                QVERIFY2(
                    !hasUntranslated(label->accessibleDescription(), {"“a”", "“b”", "a", "b",
                                                                      "Text ended before matching "
                                                                      "quote was found for \"",
                                                                      "(The text was “\"open”)"}),
                    qPrintable(label->accessibleDescription()));
        }
    }
    qputenv("DISPLAY", display);
    qunsetenv("WAYLAND_DISPLAY");
    // The tool tip's lines, and the reasons the wait cannot be done.
    for (const QString &line :
         start_options_lines(everyChoice(), OptionsLine::Broken) +
             QStringList{window_wait_reason(WindowWaitSupport::wayland_session),
                         window_wait_reason(WindowWaitSupport::no_display)})
        QVERIFY2(!hasUntranslated(line, data), qPrintable(line));
}

void TranslationsTest::commandLineShowsNoUntranslatedText_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("data");

    // Names of options are typed the same in any language, so the rows whose output lists them
    // count them as data.
    const QStringList options{"--run",  "--delay",   "--no-dialog", "--list",
                              "--help", "--version", "-h",          "-v"};
    QTest::newRow("--help") << QStringList{"--help"}
                            << QStringList{"simple-dovrant", "Options:", "profiles"} + options;
    QTest::newRow("/?") << QStringList{"/?"}
                        << QStringList{"simple-dovrant", "Options:", "profiles"} + options;
    // The version and the copyright line are the same in every language; the licence is not.
    QTest::newRow("--version") << QStringList{"--version"}
                               << QStringList{"simple-dovrant 1.0.0",
                                              "Copyright (C) 2026 The Simple Dovrant authors"};
    QTest::newRow("unknown option")
        << QStringList{"--bogus"} << QStringList{"simple-dovrant", "bogus"};
    QTest::newRow("unknown options")
        << QStringList{"--bogus", "-x"} << QStringList{"simple-dovrant", "bogus", "-x"};
    QTest::newRow("argument") << QStringList{"word"} << QStringList{"simple-dovrant", "word"};
    QTest::newRow("twice") << QStringList{"--run", "a", "--run", "b"}
                           << QStringList{"simple-dovrant", "run"};
    QTest::newRow("together") << QStringList{"--list", "--version"}
                              << QStringList{"simple-dovrant", "list", "version"};
    QTest::newRow("delay alone") << QStringList{"--delay", "3"}
                                 << QStringList{"simple-dovrant", "delay", "run"};
    QTest::newRow("no-dialog alone")
        << QStringList{"--no-dialog"} << QStringList{"simple-dovrant", "no-dialog", "run"};
    QTest::newRow("invalid delay")
        << QStringList{"--run", "P", "--delay", "soon"} << QStringList{"simple-dovrant", "soon"};
    QTest::newRow("nothing") << QStringList{"-platform", "offscreen", "--"}
                             << QStringList{"simple-dovrant"} + options;
    QTest::newRow("missing profile")
        << QStringList{"--run", "Gone"} << QStringList{"simple-dovrant", "Gone", "profiles"};
    QTest::newRow("profile's problems") << QStringList{"--run", "P", "--delay", "0"}
                                        << QStringList{"simple-dovrant", "apps", "missing"};
    // commandLineShowsNoUntranslatedText recognises this row by its name, in two places, and sends
    // the output to a full device. The name has to be changed there too.
    QTest::newRow("--list to a full disk")
        << QStringList{"--list"} << QStringList{"simple-dovrant"};
}

void TranslationsTest::commandLineShowsNoUntranslatedText()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, data);
    // Written for each row, though just those that run or list profiles make use of it. Its two
    // programs cannot be started, each for its own reason: one file is missing, the other is there
    // but not executable.
    QVERIFY(writeFile("profiles/P.txt", (scratch_->filePath("apps/missing") + "\n" +
                                         touch(scratch_->filePath("apps/not executable")) + "\n")
                                            .toUtf8()));
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Set for the child process alone; the test's own process stays in English.
    environment.insert(kTestTranslation, pseudo_qm_);
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    program.setProcessEnvironment(environment);
    // Writing to /dev/full fails as on a disk without space, which brings out the message for that
    // case on the error output. The normal output goes to that device, so it is not read back
    // further down.
    if (QTest::currentDataTag() == QByteArray("--list to a full disk"))
        program.setStandardOutputFile("/dev/full");
    program.start(DOVRANT_PROGRAM, arguments);
    QVERIFY(program.waitForFinished(60000));
    QString output = QString::fromUtf8(program.readAllStandardError());
    if (QTest::currentDataTag() != QByteArray("--list to a full disk"))
        output += QString::fromUtf8(program.readAllStandardOutput());
    // Output that is empty, or has no letters, would pass the check below. One marker at least
    // shows that the program wrote something and took its text from the pseudo language.
    QVERIFY2(output.contains(kOpen), qPrintable(output));
    // Whole, since a text of several lines is marked once; the paths of the working directory
    // are data.
    const QStringList paths{QDir::currentPath(), scratch_->path()};
    // The paths come before the words in data, because a word such as "apps" or "profiles" may be
    // part of a path and would break it up if it were taken out first.
    QVERIFY2(!hasUntranslated(output, paths + data),
             qPrintable(outsideMarkers(output, paths + data)));
}

void TranslationsTest::controlsFitTheirTextsInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    for (const QString &language : shipped_languages())
        QTest::newRow(qPrintable(language)) << language;
}

void TranslationsTest::controlsFitTheirTextsInEveryLanguage()
{
    QFETCH(QString, language);
    // The result is not checked: it is false for the English row, and a translation without texts
    // does not load. Such a row is measured with the English texts.
    install_language(language);
    QVERIFY(writeFile("profiles/Work.txt", ""));
    auto window = makeWindow();
    QVERIFY(window);
    QApplication::processEvents();
    // Today's size, or as little wider as the texts need, and within the screen.
    const QRect screen = window->screen()->availableGeometry();
    // For example, on a screen 1280 wide, texts that need 400 pixels give a window of 450 and
    // texts that need 520 give one of 520. On a screen of 480 the same texts would be held to 480.
    QCOMPARE(window->width(), qMin(qMax(450, window->minimumSizeHint().width()), screen.width()));
    QVERIFY2(window->width() <= screen.width(), qPrintable(QString::number(window->width())));
    // A button's size hint is the room its text needs along with the style's margins, so a hint
    // wider than the button means a text cut off.
    for (QPushButton *button : window->findChildren<QPushButton *>())
        QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(button->text()));
    for (QLabel *label : window->findChildren<QLabel *>())
        QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(label->text()));
    // The Stop button's longest texts: a long profile, counting down minutes, with and without
    // failures (as many digits started and failed as there are programs, the widest case).
    QPushButton *run = window->findChildren<QPushButton *>().last();
    // The number 188 picks the plural form and fills %Ln, and arg fills the rest. In the second
    // text 100 started and 88 failed, which add up to 188 programs.
    const QStringList longest = {
        QCoreApplication::translate("MultiProfileLauncher", "Stop (%1 of %Ln started, next in %2)",
                                    nullptr, 188)
            .arg("188", "5:00"),
        QCoreApplication::translate("MultiProfileLauncher",
                                    "Stop (%1 of %Ln started, %2 failed, next in %3)", nullptr, 188)
            .arg("100", "88", "5:00"),
    };
    const QString was = run->text();
    for (const QString &text : longest) {
        // No events are handled between setting the text and measuring, so the layout has not
        // given the button more room yet. The width compared is the one the window opened with: it
        // must be enough for these texts beforehand, or the window would change size during a run.
        run->setText(text);
        QVERIFY2(run->sizeHint().width() <= run->width(),
                 qPrintable(QString("%1: %2 pixels wide, the button %3")
                                .arg(text)
                                .arg(run->sizeHint().width())
                                .arg(run->width())));
    }
    run->setText(was);
}

void TranslationsTest::nameDialogsFitTheirTitlesInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title"); // in English
    // Twelve languages and English, with two titles each, make 26 rows. The title stays in English
    // in the table, because the test uses it as the key for the translation and to choose which
    // dialog to open.
    for (const QString &language : QStringList{QString()} + shipped_languages()) {
        for (const char *title : {"New Profile", "Rename Profile"})
            QTest::addRow("%s, %s", language.isEmpty() ? "English" : qPrintable(language), title)
                << language << QString(title);
    }
}

void TranslationsTest::nameDialogsFitTheirTitlesInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    install_language(language);
    QVERIFY(writeFile("profiles/Work.txt", ""));
    auto window = makeWindow();
    QVERIFY(window);
    const auto tr = [](const QString &text) {
        return QCoreApplication::translate("MultiProfileLauncher", qPrintable(text));
    };
    // What a title bar holds at the least: the title in the title bars' font, which many a
    // window manager draws bold, beside the window's icon and three buttons (minimise,
    // maximise, close), each as wide as the bar is high.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const int bar = window->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    // Four times the height of the bar stands for the icon and the three buttons. With a title of
    // 90 pixels and a bar of 24, 90 + 4 * 24 = 186 pixels are needed.
    const int needed = QFontMetrics(font).horizontalAdvance(tr(title)) + 4 * bar;
    const int screen = window->screen()->availableGeometry().width();

    // Filled in while the dialog is open and checked after it has closed. If no dialog came, they
    // stay empty and 0, and the comparison of the title fails.
    QString shown;
    int width = 0;
    driver_.expect("the name dialog", [&](QWidget *dialog, QStringList *failures) {
        auto *input = qobject_cast<QInputDialog *>(dialog);
        if (!input) {
            failures->append("no input dialog: " + ModalDriver::describe(dialog));
            dialog->close();
            return;
        }
        shown = input->windowTitle();
        width = input->frameGeometry().width();
        // Its label and buttons fit it as well; no "?" button, which would have no help.
        for (QWidget *child : input->findChildren<QWidget *>()) {
            // Just labels and buttons are measured: a line edit scrolls its text, so its width
            // says nothing about a text cut off.
            if ((qobject_cast<QLabel *>(child) || qobject_cast<QAbstractButton *>(child)) &&
                child->sizeHint().width() > child->width())
                failures->append("cut: " + child->objectName() + " of " + shown);
        }
        if (input->windowFlags() & Qt::WindowContextHelpButtonHint)
            failures->append("a \"?\" button in the title bar of " + shown);
        input->reject();
    });
    if (title == "New Profile")
        DRIVE(driver_, button(window.get(), tr(title))->click());
    else
        DRIVE(driver_, window->rename_profile());
    QCOMPARE(shown, tr(title));
    // A title that needs more than the screen has is not held against the dialog; it must then be
    // as wide as the screen, and the next check keeps it from being wider.
    QVERIFY2(
        width >= qMin(needed, screen),
        qPrintable(
            QString("%1: %2 pixels wide, its title needs %3").arg(shown).arg(width).arg(needed)));
    QVERIFY2(width <= screen, qPrintable(QString::number(width)));
}

void TranslationsTest::startOptionsFitTheirTextsInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("waitPossible");
    // Each language gets three rows, since the dialog says different things when the wait cannot
    // be done and when the entry is a desktop entry, and either can be the one that needs the most
    // room.
    for (const QString &language : QStringList{QString()} + shipped_languages()) {
        const QByteArray name = language.isEmpty() ? "English" : language.toUtf8();
        QTest::addRow("%s", name.constData()) << language << "/opt/apps/tool" << true;
        QTest::addRow("%s, no wait", name.constData()) << language << "/opt/apps/tool" << false;
        QTest::addRow("%s, a desktop entry", name.constData())
            << language << "/usr/share/applications/org.example.Tool.desktop" << true;
    }
}

// The Start Options dialog in each language: every text whole, every field's text whole in its
// box, on the screen, and each choice with a key of its own.
void TranslationsTest::startOptionsFitTheirTextsInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, entry);
    QFETCH(bool, waitPossible);
    install_language(language);
    const QByteArray display = qgetenv("DISPLAY");
    // Imitates a session in which waiting for a window is not possible, by the same variables as
    // in startOptionsShowNoUntranslatedText. They are set before the dialog is made and put back
    // right after it is shown, before the first check that could end the test.
    if (!waitPossible) {
        qunsetenv("DISPLAY");
        qputenv("WAYLAND_DISPLAY", "wayland-0");
    }
    StartOptionsDialog dialog(nullptr, entry, everyChoice());
    dialog.show();
    qputenv("DISPLAY", display);
    qunsetenv("WAYLAND_DISPLAY");
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QApplication::processEvents();
    const QRect screen = dialog.screen()->availableGeometry();
    QVERIFY2(dialog.width() <= screen.width() && dialog.height() <= screen.height(),
             qPrintable(QString("%1 x %2").arg(dialog.width()).arg(dialog.height())));
    // Labels that wrap need more lines the narrower the dialog is, so the height is asked for at
    // the width the dialog really has and not taken from its size hint.
    QVERIFY2(dialog.height() >= dialog.layout()->totalHeightForWidth(dialog.width()),
             qPrintable(QString("%1 high, its texts need %2")
                            .arg(dialog.height())
                            .arg(dialog.layout()->totalHeightForWidth(dialog.width()))));
    for (QLabel *label : dialog.findChildren<QLabel *>()) {
        // A wrapped label is cut at the bottom and is measured by its height at its present width.
        // One that does not wrap is cut at the side and is measured by its width.
        if (label->wordWrap())
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                     qPrintable(label->text()));
        else
            QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(label->text()));
    }
    for (QAbstractButton *button : dialog.findChildren<QAbstractButton *>())
        QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(button->text()));
    // A spin box's widest texts, whole in the field it has, with room for the field's margins
    // and the cursor (QSpinBox leaves none).
    for (QSpinBox *spin : dialog.findChildren<QSpinBox *>()) {
        auto *field = spin->findChild<QLineEdit *>();
        QVERIFY(field);
        // The ends of the range are where the widest texts are to be expected: the maximum has the
        // most digits, and the minimum may show a special text in place of its number.
        for (const int value : {spin->minimum(), spin->maximum()}) {
            spin->setValue(value);
            // With a text of 60 pixels the field has to be at least 68 wide. field->text()
            // includes the suffix, so that is measured too.
            const int needed = field->fontMetrics().horizontalAdvance(field->text()) + 8;
            QVERIFY2(needed <= field->width(), qPrintable(QString("%1: %2 pixels, the field %3")
                                                              .arg(field->text())
                                                              .arg(needed)
                                                              .arg(field->width())));
        }
    }
    // Each label's key reaches its field, each check box and button has a key, and no two keys
    // are alike.
    QStringList keys;
    for (QLabel *label : dialog.findChildren<QLabel *>()) {
        // (The split's rich text has no key; its entities would read as one.)
        const QKeySequence key = label->textFormat() == Qt::RichText
                                     ? QKeySequence()
                                     : QKeySequence::mnemonic(label->text());
        if (key.isEmpty())
            continue;
        // A label's key moves the focus to its buddy. Without one, the underlined letter would be
        // shown but do nothing.
        QVERIFY2(label->buddy(), qPrintable(label->text()));
        keys.append(key.toString());
    }
    for (QAbstractButton *button : dialog.findChildren<QAbstractButton *>()) {
        const QKeySequence key = QKeySequence::mnemonic(button->text());
        // Check boxes and buttons that open something further, told by the dots at their end, must
        // have a key. Others, such as OK and Cancel, may go without, but a key they do have is
        // counted with the rest and must not clash.
        if (qobject_cast<QCheckBox *>(button) || button->text().contains("…") ||
            button->text().contains("..."))
            QVERIFY2(!key.isEmpty(), qPrintable(button->text()));
        if (!key.isEmpty())
            keys.append(key.toString());
    }
    // Seven keys are expected in each language and row, so a translation that drops the "&" from a
    // label is noticed here, although the label itself would pass unseen above. A choice added to
    // the dialog changes this number.
    QCOMPARE(keys.size(), 7);
    QStringList distinct = keys;
    // Two texts with the same letter give the same sequence, for example "Alt+F" twice: keys then
    // has 7 items and distinct 6. The message lists the keys to show which ones clash.
    distinct.removeDuplicates();
    QVERIFY2(distinct.size() == keys.size(), qPrintable(keys.join(" ")));
}

// Creates the QApplication that the widgets need and runs the slots of the class. The .moc file is
// included below because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
