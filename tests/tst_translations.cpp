// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility/Announcer.h"
#include "controls/TEdit.h"
#include "panel/Unit1.h"
#include "tests/testsupport.h"
#include "translations/ProgramLanguage.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QToolTip>

#include <functional>
#include <memory>

// With each translation, what the panel says and shows comes out in that language: no English
// word is left but the layout's own names, which stay as they stand in every language.
class tst_Translations : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void languageFromTheLocale_data();
    void languageFromTheLocale();
    void announcements_data();
    void announcements();
    void tooltips_data();
    void tooltips();
    void fieldHints_data();
    void fieldHints();
    void captionsStay_data();
    void captionsStay();
    void contextMenuInQtsWords_data();
    void contextMenuInQtsWords();
};

using Action = std::function<void(TForm1 *)>;
Q_DECLARE_METATYPE(Action)

namespace {

const QStringList languages{"de", "fr", "es", "pt_BR"};

// Words a language shares with English: its own words too, which a translator keeps.
const QHash<QString, QSet<QString>> sharedWords{
    {"de", {"Register", "Bit", "Text", "Zoom", "in", "Escape", "Tab"}},
    {"fr", {"bit", "octal", "zoom", "Ctrl", "Tab"}},
    {"es", {"bit", "octal", "hexadecimal", "decimal", "panel", "escape", "no", "Ctrl", "Tab"}},
    {"pt_BR", {"bit", "octal", "hexadecimal", "decimal", "zoom", "zeros", "escape", "Ctrl", "Tab", "Ins"}},
};

// The layout's captions, and the names they give as a screen reader hears them: the fields',
// the buttons' and the radio buttons'. A check box has no caption to show, and a translated name.
QStringList layoutNames(const TForm1 *form)
{
    QStringList names;
    for (const QWidget *control : form->findChildren<QWidget *>()) {
        if (qobject_cast<const TEdit *>(control)
            || (qobject_cast<const QAbstractButton *>(control) && !qobject_cast<const QCheckBox *>(control)))
            names << control->accessibleName();
        else if (const auto *label = qobject_cast<const QLabel *>(control))
            names << label->text();
    }
    names.removeAll(QString());
    // The longest first, so that "B Register" goes before a shorter name inside it.
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    return names;
}

// Words of a text, its names, its rich text's tags and the hexadecimal numbers (0x…) left out;
// words all in capitals are names or hexadecimal digits,
// and single letters a notation (0x) or the user's own (\\q).
QSet<QString> words(QString text, const QStringList &names)
{
    for (const QString &name : names)
        text.replace(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(name))),
                     QStringLiteral(" "));
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>|\\b0x[0-9A-F]+")));
    QSet<QString> found;
    for (const QString &word : text.split(QRegularExpression(QStringLiteral("[^\\p{L}]+")), Qt::SkipEmptyParts)) {
        if (word.size() > 1 && word != word.toUpper())
            found.insert(word.toLower());
    }
    return found;
}

QStringList englishLeft(const QString &translated, const QString &english, const QString &language,
                        const QStringList &names)
{
    QSet<QString> left = words(english, names) & words(translated, names);
    for (const QString &shared : sharedWords.value(language))
        left.remove(shared.toLower());
    QStringList sorted = left.values();
    sorted.sort();
    return sorted;
}

// What `shown` gives in English and then in `language`, and the English words left in the
// translation, the layout's names apart.
struct InBoth
{
    QString english;
    QString translated;
    QStringList englishLeft;
};

InBoth inEnglishAndIn(const QString &language, const std::function<QString()> &shown)
{
    InBoth both;
    both.english = shown();
    QStringList names;
    {
        TForm1 form;
        names = layoutNames(&form);
    }
    ProgramLanguage translation{{language}};
    translation.install();
    both.translated = shown();
    both.englishLeft = englishLeft(both.translated, both.english, language, names);
    return both;
}

void press(QKeyCombination key)
{
    QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
}

Action pressing(const QString &control, Qt::Key key)
{
    return [control, key](TForm1 *form) {
        auto *widget = form->findChild<QWidget *>(control);
        widget->setFocus(Qt::TabFocusReason);
        QTest::keyClick(widget, key);
    };
}

Action pressingKeys(const QString &focus, const QList<QKeyCombination> &keys)
{
    return [focus, keys](TForm1 *form) {
        form->findChild<QWidget *>(focus)->setFocus(Qt::TabFocusReason);
        for (const QKeyCombination key : keys)
            press(key);
    };
}

// A Ctrl+click on the digit at `index` of a field, which flips its bit, then the keys.
Action flippingBit(const QString &name, int index, const QList<QKeyCombination> &keys = {})
{
    return [name, index, keys](TForm1 *form) {
        auto *edit = form->findChild<TEdit *>(name);
        edit->setFocus(Qt::TabFocusReason);
        QTest::mouseClick(edit, Qt::LeftButton, Qt::ControlModifier, characterMiddle(edit, index));
        for (const QKeyCombination key : keys)
            press(key);
    };
}

Action pastingText(const QString &clipboard)
{
    return [clipboard](TForm1 *form) {
        QGuiApplication::clipboard()->setText(clipboard);
        form->findChild<QWidget *>("nmeCreg")->setFocus(Qt::TabFocusReason);
        press(Qt::CTRL | Qt::SHIFT | Qt::Key_V);
        QToolTip::hideText();
    };
}

// The hint Qt would show with the mouse resting on a control.
QString hintOf(QWidget *control)
{
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), control->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(control, &help);
    const QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return text;
}

} // namespace

// The tests drive the window, which lays out and announces as the program does.
void tst_Translations::init()
{
    failOnUnexpectedWarnings();
}

void tst_Translations::cleanup()
{
    QToolTip::hideText();
    QGuiApplication::clipboard()->clear();
}

// The language the user asks for, with its region or without, the first of several that the
// program speaks, or none it speaks.
void tst_Translations::languageFromTheLocale_data()
{
    QTest::addColumn<QStringList>("wanted");
    QTest::addColumn<QString>("loaded");

    QTest::newRow("German") << QStringList{"de"} << "de_DE";
    QTest::newRow("Austrian German") << QStringList{"de-AT"} << "de_DE";
    QTest::newRow("French of Canada") << QStringList{"fr-CA"} << "fr_FR";
    QTest::newRow("Spanish of Mexico") << QStringList{"es-MX"} << "es_ES";
    QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR"} << "pt_BR";
    QTest::newRow("Italian, then Spanish") << QStringList{"it", "es"} << "es_ES";
    QTest::newRow("no such language, then French") << QStringList{"xx", "fr"} << "fr_FR";
    QTest::newRow("English, then German") << QStringList{"en-GB", "de"} << "";
    QTest::newRow("English") << QStringList{"en-US"} << "";
    QTest::newRow("no such language") << QStringList{"xx"} << "";
    QTest::newRow("C") << QStringList{"C"} << "";
    QTest::newRow("none") << QStringList{} << "";
}

void tst_Translations::languageFromTheLocale()
{
    QFETCH(QStringList, wanted);
    QFETCH(QString, loaded);

    QCOMPARE(ProgramLanguage(wanted).name(), loaded);
}

// What a screen reader hears after a command, an undo, a zoom, a paste refused, a hint asked for.
void tst_Translations::announcements_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<Action>("action");

    const struct
    {
        const char *name;
        Action action;
    } cases[] = {
        {"Increment_B", pressing("btnIncB", Qt::Key_Space)},
        {"Decrement_HL", pressing("btnDecHL", Qt::Key_Space)},
        {"RESET", pressing("RESET", Qt::Key_Return)},
        {"CLEAR", pressing("CLEAR", Qt::Key_Return)},
        {"Apply_PC_to_Address, the same text", pressing("Apply_PC_to_Address", Qt::Key_Return)},
        {"Modify with none chosen", pressing("Modify", Qt::Key_Return)},
        {"Increment of letters", pressing("btnIncD", Qt::Key_Space)},
        {"undo of CLEAR", pressingKeys("CLEAR", {Qt::Key_Return, Qt::CTRL | Qt::Key_Z})},
        {"redo of CLEAR", pressingKeys("CLEAR", {Qt::Key_Return, Qt::CTRL | Qt::Key_Z, Qt::CTRL | Qt::Key_Y})},
        {"undo of typing", pressingKeys("nmeCreg", {Qt::Key_End, Qt::Key_1, Qt::CTRL | Qt::Key_Z})},
        {"nothing to undo", pressingKeys("nmeBreg", {Qt::CTRL | Qt::Key_Z})},
        {"nothing to redo", pressingKeys("nmeBreg", {Qt::CTRL | Qt::Key_Y})},
        {"zoom", pressingKeys("nmeBreg", {Qt::CTRL | Qt::Key_Equal})},
        {"overwrite", pressingKeys("nmeBreg", {Qt::Key_Insert})},
        {"insert", pressingKeys("nmeBreg", {Qt::Key_Insert, Qt::Key_Insert})},
        {"panel copied", pressingKeys("nmeBreg", {Qt::CTRL | Qt::SHIFT | Qt::Key_C})},
        {"panel read", pressingKeys("nmeBreg", {Qt::CTRL | Qt::SHIFT | Qt::Key_R})},
        {"hint of a field", pressingKeys("nmeBreg", {Qt::Key_Home, Qt::CTRL | Qt::Key_F1})},
        {"hint of a button", pressingKeys("RESET", {Qt::CTRL | Qt::Key_F1})},
        {"no hint", pressingKeys("CheckBox1", {Qt::CTRL | Qt::Key_F1})},
        {"panel pasted", pastingText("B Register: \"1\"\nC Register: \"10\"\n")},
        {"nothing pasted", pastingText("B Register: \"00000101\"\n")},
        {"paste of an unknown name", pastingText("B Register: \"1\"\nQ: \"1\"\n")},
        {"paste of a name twice", pastingText("B Register: \"1\"\nnmeBreg: \"1\"\n")},
        {"paste without quotes", pastingText("B Register: 1\n")},
        {"paste without a colon", pastingText("B Register\n")},
        {"paste of an unknown escape", pastingText("B Register: \"\\q\"\n")},
        {"paste too long for the program counter", pastingText("nmePC: \"00000000000000001\"\n")},
        {"paste naming nothing", pastingText("\n\n")},
        {"flip of a bit", flippingBit("nmeBreg", 4)},
        {"undo of a flip", flippingBit("nmeBreg", 4, {Qt::CTRL | Qt::Key_Z})},
        {"paste of no text", [](TForm1 *form) {
             QGuiApplication::clipboard()->clear();
             form->findChild<QWidget *>("nmeCreg")->setFocus(Qt::TabFocusReason);
             press(Qt::CTRL | Qt::SHIFT | Qt::Key_V);
         }},
    };
    for (const QString &language : languages) {
        for (const auto &[name, action] : cases)
            QTest::addRow("%s, %s", qPrintable(language), name) << language << action;
    }
}

void tst_Translations::announcements()
{
    QFETCH(QString, language);
    QFETCH(Action, action);

    const auto said = [&action] {
        TForm1 form;
        if (!showActive(&form))
            return QStringLiteral("the window never became active");
        form.findChild<TEdit *>("nmeBreg")->setText("00000101");
        form.findChild<TEdit *>("nmeDreg")->setText("a1c"); // letters, none a word
        form.findChild<TEdit *>("nmeBCreg")->setText("11");
        action(&form);
        const QString words = announced(form);
        QToolTip::hideText();
        return words;
    };
    const auto [english, translated, left] = inEnglishAndIn(language, said);
    QVERIFY(!english.isEmpty());
    QVERIFY2(translated != english, qPrintable(translated));
    QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("%1 (English: %2)").arg(translated, left.join(", "))));
}

// Every button's and radio button's tooltip, and the description a check box gives.
void tst_Translations::tooltips_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("control");

    TForm1 form;
    QStringList controls;
    for (const QWidget *control : form.findChildren<QWidget *>()) {
        if (!control->toolTip().isEmpty() || !control->accessibleDescription().isEmpty())
            controls << control->objectName();
    }
    QVERIFY(controls.size() >= 38);
    for (const QString &language : languages) {
        for (const QString &control : controls)
            QTest::addRow("%s, %s", qPrintable(language), qPrintable(control)) << language << control;
    }
}

void tst_Translations::tooltips()
{
    QFETCH(QString, language);
    QFETCH(QString, control);

    const auto shown = [&control] {
        TForm1 form;
        const QWidget *widget = form.findChild<QWidget *>(control);
        return QStringList{widget->toolTip(), widget->accessibleName(), widget->accessibleDescription()}.join('\n');
    };
    const auto [english, translated, left] = inEnglishAndIn(language, shown);
    QVERIFY2(translated != english, qPrintable(translated));
    QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("%1 (English: %2)").arg(translated, left.join(", "))));
}

// A field's hint where the mouse rests on it, with and without the focus, and its description.
void tst_Translations::fieldHints_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("focused");

    const struct
    {
        const char *name;
        const char *field;
        const char *text;
        bool focused;
    } cases[] = {
        {"register", "nmeBreg", "00100000", false},
        {"register with the caret", "nmeBreg", "00100000", true},
        {"register past ASCII", "nmeCreg", "10000000", false},
        {"pair", "nmeBCreg", "1111111111111111", false},
        {"program counter", "nmePC", "0000000000000001", false},
        {"empty field", "nmeDreg", "", false},
    };
    for (const QString &language : languages) {
        for (const auto &row : cases)
            QTest::addRow("%s, %s", qPrintable(language), row.name) << language << row.field << row.text << row.focused;
    }
}

void tst_Translations::fieldHints()
{
    QFETCH(QString, language);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(bool, focused);

    const auto shown = [&] {
        TForm1 form;
        if (!showActive(&form))
            return QStringLiteral("the window never became active");
        auto *edit = form.findChild<TEdit *>(field);
        edit->setText(text);
        if (focused) {
            edit->setFocus(Qt::TabFocusReason);
            edit->setCursorPosition(2);
        }
        const QString description = QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Description);
        return hintOf(edit) + QLatin1Char('\n') + description;
    };
    const auto [english, translated, left] = inEnglishAndIn(language, shown);
    QVERIFY2(translated != english, qPrintable(translated));
    QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("%1 (English: %2)").arg(translated, left.join(", "))));
}

// The layout's captions, the window's title and the names a screen reader gives the controls
// are the program's fixed texts, the same in every language.
void tst_Translations::captionsStay_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : languages)
        QTest::newRow(qPrintable(language)) << language;
}

void tst_Translations::captionsStay()
{
    QFETCH(QString, language);

    const auto captions = [] {
        TForm1 form;
        QStringList texts{form.windowTitle()};
        for (const QWidget *control : form.findChildren<QWidget *>()) {
            QString caption;
            if (const auto *button = qobject_cast<const QAbstractButton *>(control))
                caption = button->text();
            else if (const auto *label = qobject_cast<const QLabel *>(control))
                caption = label->text();
            else if (const auto *edit = qobject_cast<const QLineEdit *>(control))
                caption = edit->text() + QLatin1Char(' ') + edit->accessibleName();
            texts << control->objectName() + QLatin1String(": ") + caption;
        }
        return texts;
    };
    const QStringList english = captions();
    ProgramLanguage translation{{language}};
    translation.install();
    QCOMPARE(captions(), english);
    QCOMPARE(english.front(), "Intel 8080 CPU Registers");
}

// Qt's own words follow the program's: the entries of a field's context menu.
void tst_Translations::contextMenuInQtsWords_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("undo");

    QTest::newRow("de") << "de" << "&Rückgängig";
    QTest::newRow("fr") << "fr" << "&Annuler";
    QTest::newRow("es") << "es" << "&Deshacer";
    QTest::newRow("pt_BR") << "pt_BR" << "&Desfazer";
}

void tst_Translations::contextMenuInQtsWords()
{
    QFETCH(QString, language);
    QFETCH(QString, undo);

    ProgramLanguage translation{{language}};
    translation.install();
    TForm1 form;
    const std::unique_ptr<QMenu> menu(form.findChild<TEdit *>("nmeBreg")->createStandardContextMenu());
    QStringList entries;
    for (const QAction *action : menu->actions())
        entries << action->text().section(QLatin1Char('\t'), 0, 0);
    QVERIFY2(entries.contains(undo), qPrintable(entries.join(" | ")));
}

PROGRAM_TEST_MAIN(tst_Translations)
#include "tst_translations.moc"
