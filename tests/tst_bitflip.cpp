// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/TEdit.h"
#include "history/ChangeMarks.h"
#include "history/PanelHistory.h"
#include "panel/BitFlipClick.h"
#include "panel/Unit1.h"
#include "tests/testsupport.h"

#include <QRegularExpression>
#include <QTest>
#include <QToolTip>

#include <memory>

namespace {

// What the panel told a screen reader, every notification in turn.
QStringList said;

// The text comes by value, so the caller's copy stays as it was. Index 4 of "00000000" gives
// "00001000". The index must lie inside the text, and a character other than '0' becomes '0'.
QString flipped(QString text, int index)
{
    text[index] = text[index] == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

} // namespace

// Clicks with Ctrl on the digits of the panel's binary fields and checks four things together: the
// text, the undo stack, the change marks and the words announced. Qt Test runs init and cleanup
// around every data row, so no row sees another's form.
class tst_BitFlip : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void flipsTheDigitClicked_data();
    void flipsTheDigitClicked();
    void nothingElseFlips_data();
    void nothingElseFlips();
    void programCounterClickFollows();
    void undoneWhole();
    void doubleClickFlipsTwice();

private:
    // Looks the field up by object name. The tests use the result unchecked, so a name in a row
    // must match a field of the form, and the pointer is good only until cleanup.
    TEdit *field(const QString &name) const { return form->findChild<TEdit *>(name); }

    std::unique_ptr<TForm1> form;
};

void tst_BitFlip::init()
{
    failOnUnexpectedWarnings();
    form = std::make_unique<TForm1>();
    QVERIFY(showActive(form.get()));
    // Something has to be said before collectAnnouncements can find the panel's notification. The
    // tests compare said with whole lists, so it must be empty when init ends.
    form->readReport();
    QVERIFY(collectAnnouncements(*form, said));
}

void tst_BitFlip::cleanup()
{
    // The tooltip belongs to the application, not to the form, and would otherwise stay up into
    // the next row.
    QToolTip::hideText();
    form.reset();
}

void tst_BitFlip::flipsTheDigitClicked_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("words");

    // All zeros and all ones for each width, so that every bit is once set and once cleared.
    const struct
    {
        const char *name;
        const char *spoken;
        QString text;
    } fields[] = {{"nmeBreg", "B Register", "00000000"},
                  {"nmeBreg", "B Register", "11111111"},
                  {"nmeBCreg", "BC Register", "0000000000000000"},
                  {"nmeBCreg", "BC Register", "1111111111111111"}};
    for (const auto &[name, spoken, text] : fields) {
        const int width = int(text.size());
        for (int index = 0; index < width; ++index) {
            const QString after = flipped(text, index);
            // Characters count from the left and bits from the right: index 4 of 8 is bit 3, index
            // 0 is bit 7.
            const int bit = width - 1 - index;
            const QString how = after[index] == QLatin1Char('1') ? "set" : "cleared";
            // The expected words are built from the flipped text. Clearing bit 7 of "11111111"
            // gives "B Register bit 7 cleared, 01111111, 127".
            QTest::addRow("%s %s: bit %d", name, qPrintable(text), bit)
                << name << text << index
                << QStringLiteral("%1 bit %2 %3, %4, %5").arg(spoken).arg(bit).arg(how, after).arg(after.toULongLong(nullptr, 2));
        }
    }
    // Two rows with their words written out, so that the wording is also held without the formula
    // above.
    QTest::newRow("B: bit 3 set") << "nmeBreg" << "00000000" << 4 << "B Register bit 3 set, 00001000, 8";
    QTest::newRow("ACC: bit 0 cleared") << "nmeACC" << "10000001" << 7 << "Accumulator bit 0 cleared, 10000000, 128";
}

void tst_BitFlip::flipsTheDigitClicked()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(int, index);
    QFETCH(QString, words);

    TEdit *edit = field(name);
    edit->setText(text);
    // Counted after setText, so that the difference below is the click's alone.
    const int steps = form->history()->stack()->count();
    QTest::mouseClick(edit, Qt::LeftButton, Qt::ControlModifier, characterMiddle(edit, index));
    QCOMPARE(edit->text(), flipped(text, index));
    QCOMPARE(form->history()->stack()->count(), steps + 1);
    // One run, starting at the flipped character and one character long.
    QCOMPARE(form->history()->marks()->of(edit), (QList<CharacterRun>{{index, 1}}));
    QCOMPARE(said, QStringList{words});
    // The caret stays by the digit clicked.
    QVERIFY2(edit->cursorPosition() == index || edit->cursorPosition() == index + 1,
             qPrintable(QString::number(edit->cursorPosition())));
}

// Each row gives a click that must leave the text as it is, because of its place, the field's
// content or the modifiers held.
void tst_BitFlip::nothingElseFlips_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("where"); // "past", "before", or the index of a character
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    QTest::newRow("past the digits") << "nmeBreg" << "00001111" << "past" << ctrl;
    QTest::newRow("before the digits") << "nmeBreg" << "00001111" << "before" << ctrl;
    QTest::newRow("pair, past the digits") << "nmeBCreg" << "0000111100001111" << "past" << ctrl;
    // Seven or nine digits in an eight-bit field: the click lands on a digit, but the length is
    // wrong.
    QTest::newRow("a digit short") << "nmeBreg" << "0000111" << "2" << ctrl;
    QTest::newRow("a digit long") << "nmeBreg" << "000011110" << "2" << ctrl;
    QTest::newRow("a letter among the digits") << "nmeBreg" << "0000x111" << "2" << ctrl;
    QTest::newRow("on the letter") << "nmeBreg" << "0000x111" << "4" << ctrl;
    QTest::newRow("letters") << "nmeBreg" << "abcdefgh" << "2" << ctrl;
    // Eight digits, a space and seven digits make 16 characters, so the length fits the pair and
    // only the space rules the flip out.
    QTest::newRow("digits with a space") << "nmeBCreg" << "00001111 0000111" << "2" << ctrl;
    QTest::newRow("empty") << "nmeBreg" << "" << "past" << ctrl;
    // Eight digits are enough for nmeBreg but not for nmeBCreg, which needs 16.
    QTest::newRow("a register's width in a pair") << "nmeBCreg" << "00001111" << "2" << ctrl;
    QTest::newRow("without Ctrl") << "nmeBreg" << "00001111" << "2" << Qt::KeyboardModifiers();
    // Ctrl has to be the only modifier; with Shift or Alt added, the click flips nothing.
    QTest::newRow("Ctrl+Shift") << "nmeBreg" << "00001111" << "2" << (ctrl | Qt::ShiftModifier);
    QTest::newRow("Ctrl+Alt") << "nmeBreg" << "00001111" << "2" << (ctrl | Qt::AltModifier);
}

void tst_BitFlip::nothingElseFlips()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, where);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    TEdit *edit = field(name);
    edit->setText(text);
    const int steps = form->history()->stack()->count();
    // "past" lands 4 pixels from the right edge and "before" 1 pixel from the left; anything else
    // is read as a character index.
    QPoint at;
    if (where == "past")
        at = QPoint(edit->width() - 4, edit->height() / 2);
    else if (where == "before")
        at = QPoint(1, edit->height() / 2);
    else
        at = characterMiddle(edit, where.toInt());
    QTest::mouseClick(edit, Qt::LeftButton, modifiers, at);
    QCOMPARE(edit->text(), text);
    QCOMPARE(form->history()->stack()->count(), steps);
    // Other announcements may come with the click, so only the wording of a flip is looked for.
    QVERIFY2(said.filter(QRegularExpression(" (set|cleared), ")).isEmpty(), qPrintable(said.join('|')));
    // The click is a click still: it placed the caret.
    QVERIFY(edit->hasFocus());
}

// A flip in the program counter is followed by the click's own command, which copies the
// flipped counter to the address lines: two steps, undone one after the other.
void tst_BitFlip::programCounterClickFollows()
{
    TEdit *pc = field("nmePC");
    TEdit *address = field("nmeADDR");
    // Ones, so that the counter's mostly zero digits show once they are copied over them.
    address->setText("1111111111111111");
    const int steps = form->history()->stack()->count();
    // Index 12 of 16 is bit 3, worth 8.
    QTest::mouseClick(pc, Qt::LeftButton, Qt::ControlModifier, characterMiddle(pc, 12));
    QCOMPARE(pc->text(), "0000000000001000");
    QCOMPARE(address->text(), "0000000000001000");
    QCOMPARE(form->history()->stack()->count(), steps + 2);
    QCOMPARE(said.value(0), "Program Counter bit 3 set, 0000000000001000, 8");

    // The first undo takes back the copy alone, and the counter keeps its flipped bit until the
    // second.
    form->undoStep();
    QCOMPARE(address->text(), "1111111111111111");
    QCOMPARE(pc->text(), "0000000000001000");
    form->undoStep();
    QCOMPARE(pc->text(), "0000000000000000");

    // Past the digits, the click changes nothing itself and still copies.
    address->setText("1111111111111111");
    // Nothing flips here, so the address lines going from ones to zeros can come only from the
    // copy.
    QTest::mouseClick(pc, Qt::LeftButton, Qt::ControlModifier, QPoint(pc->width() - 3, pc->height() / 2));
    QCOMPARE(pc->text(), "0000000000000000");
    QCOMPARE(address->text(), "0000000000000000");
}

// Takes a flip back and makes it again with the keyboard, one key press for each.
void tst_BitFlip::undoneWhole()
{
    TEdit *b = field("nmeBreg");
    b->setText("00000000");
    QTest::mouseClick(b, Qt::LeftButton, Qt::ControlModifier, characterMiddle(b, 4));
    QCOMPARE(b->text(), "00001000");
    // Drops the flip's own words, so that the first entry below is what the undo says.
    said.clear();
    QTest::keyClick(b, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(b->text(), "00000000");
    // The undo is a change as well, so the digit it put back is marked.
    QCOMPARE(form->history()->marks()->of(b), (QList<CharacterRun>{{4, 1}}));
    // The first 36 characters end after four of the register's digits; what follows them is not
    // compared.
    QCOMPARE(said.value(0).left(36), "undid flip of bit 3, B Register 0000");
    QTest::keyClick(b, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(b->text(), "00001000");
}

// The second press of a double click is a click of its own.
void tst_BitFlip::doubleClickFlipsTwice()
{
    TEdit *b = field("nmeBreg");
    b->setText("00000000");
    const QPoint at = characterMiddle(b, 4);
    // As Qt gives a double click to a widget: a press and a release, the double click in place
    // of the second press, a release.
    QTest::mouseClick(b, Qt::LeftButton, Qt::ControlModifier, at);
    // Checked between the clicks, since two flips and no flip at all would both end in zeros.
    QCOMPARE(b->text(), "00001000");
    QTest::mouseDClick(b, Qt::LeftButton, Qt::ControlModifier, at);
    QTest::mouseRelease(b, Qt::LeftButton, Qt::ControlModifier, at);
    QCOMPARE(b->text(), "00000000");
    // The field never had the double click, which would have selected the digits.
    QVERIFY(!b->hasSelectedText());
    // One announcement for each flip: bit 3 set, then bit 3 cleared.
    QCOMPARE(said.size(), 2);
    QCOMPARE(said.value(1), "B Register bit 3 cleared, 00000000, 0");
}

PROGRAM_TEST_MAIN(tst_BitFlip)
#include "tst_bitflip.moc"
