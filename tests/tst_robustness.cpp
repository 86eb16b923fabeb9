// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/Unit1.h"
#include "tests/testsupport.h"

#include <QApplication>
#include <QClipboard>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Filled before main() runs, so registerFieldNames() is called while there is no application
// object yet.
const QStringList fieldNames = registerFieldNames();

// The marks at both ends show a text that was cut short, and the first one tells the texts of
// different fields apart.
QString mebibyteText(QChar first)
{
    QString text(1 << 20, QLatin1Char('1'));
    text[0] = first;
    text[text.size() - 1] = QLatin1Char('$');
    return text;
}

} // namespace

// What a careless or hurried student does to the panel, and the texts no one expects.
class tst_Robustness : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void mebibytePaste_data();
    void mebibytePaste();
    void commandsOnMebibyteTexts();
    void anyCharacterKept_data();
    void anyCharacterKept();
    void monkey();

private:
    // Gives null for a name the form does not have, and the callers use the result unchecked, so a
    // renamed control must be renamed here too.
    TEdit *edit(const QString &name) const { return form->findChild<TEdit *>(name); }
    void click(const char *button) { QTest::mouseClick(form->findChild<QAbstractButton *>(button), Qt::LeftButton); }

    std::unique_ptr<TForm1> form;
};

void tst_Robustness::init()
{
    failOnUnexpectedWarnings();
    // A new form for every row, so no text or chosen radio button carries over from the row
    // before.
    form = std::make_unique<TForm1>();
}

void tst_Robustness::cleanup()
{
    // Qt Test runs cleanup() after a failed check too, so the form is gone before the next init().
    form.reset();
}


void tst_Robustness::mebibytePaste_data()
{
    QTest::addColumn<QString>("field");
    for (const auto &name : fieldNames) {
        // monkey() holds nmePC to 16 characters under the user's input, so a paste of this size
        // cannot arrive there whole.
        if (name != "nmePC")
            QTest::newRow(qPrintable(name)) << name;
    }
}

void tst_Robustness::mebibytePaste()
{
    QFETCH(QString, field);

    // Only a field in the active window gets the keyboard focus.
    QVERIFY(showActive(form.get()));
    auto *target = edit(field);
    // Focus by the Tab key makes a QLineEdit select all its text, so the paste replaces what was
    // there and is not added to it.
    target->setFocus(Qt::TabFocusReason);
    const QString huge = mebibyteText(QLatin1Char('0'));
    QApplication::clipboard()->setText(huge);
    QTest::keySequence(target, QKeySequence::Paste);
    // The sizes are compared first because a failure then prints two numbers; the texts themselves
    // are too long to print.
    QCOMPARE(target->text().size(), huge.size());
    QVERIFY(target->text() == huge);
}

void tst_Robustness::commandsOnMebibyteTexts()
{
    QVERIFY(showActive(form.get()));
    // The fields the commands read from, and one they only reset and clear.
    const QStringList hugeFields{"nmePC", "nmeDATA", "nmeBCreg", "nmeDEreg", "nmeHLreg", "nmeACC"};
    QHash<QString, QString> texts;
    for (const auto &name : hugeFields) {
        // The size is read before the insertion, so the texts begin with A for nmePC, B for
        // nmeDATA, C for nmeBCreg and so on.
        texts.insert(name, mebibyteText(QChar(char16_t(u'A' + texts.size()))));
        edit(name)->setText(texts[name]);
    }
    // Checked in a second loop, when all are set, so that a field changed by setting another one
    // is noticed.
    for (const auto &name : hugeFields)
        QVERIFY2(edit(name)->text() == texts[name], qPrintable(name));

    const std::pair<const char *, const char *> copies[]{
        {"Apply_PC_to_Address", "nmePC"}, {"Apply_BC_to_Address", "nmeBCreg"},
        {"Apply_DE_to_Address", "nmeDEreg"}, {"Apply_HL_to_Address", "nmeHLreg"},
    };
    // Every command writes to the same field. As each source begins with its own letter, a copy
    // from the wrong one, or none at all, fails.
    for (const auto &[button, source] : copies) {
        click(button);
        QVERIFY2(edit("nmeADDR")->text() == texts[source], button);
    }
    // The radio button picks the register that Modify writes to, so it must be checked before the
    // click.
    form->findChild<TRadioButton *>("btnModE")->setChecked(true);
    click("Modify");
    QVERIFY(edit("nmeEreg")->text() == texts["nmeDATA"]);
    click("btnIncBC");
    QVERIFY2(edit("nmeBCreg")->text() == texts["nmeBCreg"], "a mebibyte is no number: left alone");

    click("CLEAR");
    for (const auto &name : fieldNames)
        QVERIFY2(edit(name)->text().isEmpty(), qPrintable(name));
    // Filled again because CLEAR has just emptied them: RESET has to replace huge texts, not only
    // fill empty fields.
    for (const auto &name : hugeFields)
        edit(name)->setText(texts[name]);
    click("RESET");
    // The expected count comes from the width on screen: a field wider than 80 pixels shows 16
    // zeros, any other 8.
    for (const auto &name : fieldNames)
        QCOMPARE(edit(name)->text(), QString(edit(name)->width() > 80 ? 16 : 8, QLatin1Char('0')));
}

void tst_Robustness::anyCharacterKept_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("letters beyond ASCII") << u"Zähler ÆØÅ ß"_s;
    QTest::newRow("combining marks") << u"e\u0301a\u0308\u0327o\u0302\u0303"_s;
    QTest::newRow("right to left") << u"\u05E9\u05DC\u05D5\u05DD \u0645\u0631\u062D\u0628\u0627 01"_s;
    QTest::newRow("bidi controls") << u"\u202E1010\u202C\u2066x\u2069"_s;
    QTest::newRow("outside the BMP") << u"\U0001F600\U00010348\U0001D11E"_s;
    // The first two units form a pair, U+10000; the DFFF and D83D after them stand alone.
    QTest::newRow("lone surrogates") << QString(QChar(0xD800)) + QChar(0xDC00) + QChar(0xDFFF) + QChar(0xD83D);
    QTest::newRow("control characters") << QString::fromLatin1("\x01\x07\x1b[0m\x7f\t\r\n", 10);
    // The literal is in two pieces because \0 followed by 01 would be read as the single octal
    // escape \001. The length of 6 counts both NULs.
    QTest::newRow("NUL inside") << QString::fromLatin1("10\0" "01\0", 6);
    // A text of length one, which must not be taken for an empty one.
    QTest::newRow("only NUL") << QString(1, QChar(0));
}

void tst_Robustness::anyCharacterKept()
{
    QFETCH(QString, text);

    QVERIFY(showActive(form.get()));
    // Set by the program, then copied by the commands.
    edit("nmePC")->setText(text);
    click("Apply_PC_to_Address");
    QCOMPARE(edit("nmeADDR")->text(), text);
    edit("nmeDATA")->setText(text);
    form->findChild<TRadioButton *>("btnModH")->setChecked(true);
    click("Modify");
    QCOMPARE(edit("nmeHreg")->text(), text);

    // Pasted by the user.
    auto *pair = edit("nmeDEreg");
    pair->setFocus(Qt::TabFocusReason);
    QApplication::clipboard()->setText(text);
    QTest::keySequence(pair, QKeySequence::Paste);
    QCOMPARE(pair->text(), text);
    // Copies the pasted text on, so text from the user is seen to pass through a command as
    // unchanged as text set by the program.
    click("Apply_DE_to_Address");
    QCOMPARE(edit("nmeADDR")->text(), text);
}

namespace {

// Random text: digits mostly, then any character a clipboard may bring.
QString randomText(QRandomGenerator &random)
{
    static const QString sampler = u"01 x\u00e9\u05d0\u0301\t\u202e"_s + QString(1, QChar(0));
    QString text;
    // The upper bound is left out, so the length is 0 to 39 draws, and an empty text is possible.
    const int length = random.bounded(0, 40);
    for (int i = 0; i < length; ++i) {
        switch (random.bounded(4)) {
        case 0:
        case 1:
            text += QLatin1Char(random.bounded(2) ? '1' : '0');
            break;
        case 2:
            text += sampler.at(random.bounded(sampler.size()));
            break;
        default:
            // The range takes in surrogates and unassigned codes. A code above 0xFFFF adds two
            // units, so the text can be longer than the number of draws.
            text += QString::fromUcs4(std::array{char32_t(random.bounded(1, 0x10FFFF))}.data(), 1);
        }
    }
    return text;
}

} // namespace

void tst_Robustness::monkey()
{
    bool given = false;
    // The flag turns false when the variable is unset or no number, and a random seed is used
    // then. A seed of 0 counts as given.
    const quint32 seed = qEnvironmentVariable("MONKEY_SEED").toUInt(&given);
    const quint32 used = given ? seed : QRandomGenerator::system()->generate();
    // Printed before the first event, so the seed is known even if the run crashes. Every later
    // choice is drawn from this one generator, so changing the order or number of draws changes
    // what an old seed replays.
    qInfo("monkey seed %u (replay with MONKEY_SEED=%u)", used, used);
    QRandomGenerator random(used);

    QVERIFY(showActive(form.get()));
    // Proof that the events reach the panel: the fields change often along the way.
    int changes = 0;
    for (const auto &name : fieldNames)
        connect(edit(name), &QLineEdit::textChanged, this, [&changes] { ++changes; });
    constexpr int events = 10000;
    const QList<Qt::Key> keys{Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Space, Qt::Key_Left, Qt::Key_Right,
                              Qt::Key_Up, Qt::Key_Down, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Backspace,
                              Qt::Key_Delete, Qt::Key_Home, Qt::Key_End, Qt::Key_0, Qt::Key_1, Qt::Key_A};
    const QList<QKeySequence::StandardKey> shortcuts{QKeySequence::SelectAll, QKeySequence::Undo,
                                                     QKeySequence::Redo, QKeySequence::Cut,
                                                     QKeySequence::Copy, QKeySequence::Paste};
    for (int i = 0; i < events; ++i) {
        // Asked again for every event, since the one before may have moved the focus. With no
        // focus anywhere the form itself gets the keys.
        QWidget *focused = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
        // Of six equal chances two are mouse clicks, two single keys, one a shortcut and one a
        // paste of new random text.
        switch (random.bounded(6)) {
        case 0:
        case 1: {
            const QPoint where(random.bounded(form->width()), random.bounded(form->height()));
            if (random.bounded(8) == 0)
                QTest::mouseDClick(form.get(), Qt::LeftButton, {}, where);
            else
                QTest::mouseClick(form.get(), Qt::LeftButton, {}, where);
            break;
        }
        case 2:
        case 3: {
            const Qt::Key key = keys.at(random.bounded(keys.size()));
            // Backtab is what Shift and Tab produce together, so the modifier goes with it.
            QTest::keyClick(focused, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            break;
        }
        case 4:
            QTest::keySequence(focused, shortcuts.at(random.bounded(shortcuts.size())));
            break;
        default:
            QApplication::clipboard()->setText(randomText(random));
            QTest::keySequence(focused, QKeySequence::Paste);
        }
        // Lets posted events and timers run now and then, on the first round and every 64th after
        // it.
        if (i % 64 == 0)
            QCoreApplication::processEvents();
        // Checked after every event, so the number in the message is that of the event that broke
        // the limit.
        QVERIFY2(edit("nmePC")->text().size() <= 16, qPrintable(u"event %1"_s.arg(i)));
    }

    // More than 500 changes in 10000 events. Without this the test would pass if the events never
    // reached a field.
    QVERIFY2(changes > events / 20, qPrintable(u"only %1 changes"_s.arg(changes)));
    int checked = 0;
    // Each checked button adds one; the choice is exclusive, but there may be none.
    for (auto *radio : form->findChildren<TRadioButton *>())
        checked += radio->isChecked();
    QVERIFY(checked <= 1);
    for (const auto &name : fieldNames)
        QVERIFY2(edit(name), qPrintable(name));

    click("RESET");
    // True of zeros in any number, even none, so the two comparisons after the loop fix the
    // lengths at 16 and 8.
    for (const auto &name : fieldNames)
        QCOMPARE(edit(name)->text().count(QLatin1Char('0')), edit(name)->text().size());
    QCOMPARE(edit("nmeADDR")->text(), u"0000000000000000"_s);
    QCOMPARE(edit("nmeDATA")->text(), u"00000000"_s);
    // After all the random input the commands must still do their plain work, and a text that is
    // no binary number, such as bc, is copied like any other.
    edit("nmePC")->setText(u"1010"_s);
    click("Apply_PC_to_Address");
    QCOMPARE(edit("nmeADDR")->text(), u"1010"_s);
    edit("nmeBCreg")->setText(u"bc"_s);
    click("Apply_BC_to_Address");
    QCOMPARE(edit("nmeADDR")->text(), u"bc"_s);
    click("CLEAR");
    for (const auto &name : fieldNames)
        QVERIFY2(edit(name)->text().isEmpty(), qPrintable(name));
}

PROGRAM_TEST_MAIN(tst_Robustness)
#include "tst_robustness.moc"
