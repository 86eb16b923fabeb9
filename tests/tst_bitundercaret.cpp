// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/TEdit.h"
#include "panel/BinaryNumber.h"
#include "panel/BitUnderCaret.h"
#include "panel/Unit1.h"
#include "tests/testsupport.h"

#include <QApplication>
#include <QClipboard>
#include <QRegularExpression>
#include <QTest>
#include <QToolTip>

#include <memory>

namespace {

// What the panel told a screen reader, every notification in turn.
QStringList said;

// The BitUnderCaret is a child of the field it serves. The result is used unchecked, so the field
// passed in must have one.
bool bitPending(const TEdit *edit)
{
    return edit->findChild<BitUnderCaret *>()->isPending();
}

// Waits until what the caret's last move says has been said, and forgets what was said.
void settle(const TEdit *edit)
{
    QTRY_VERIFY(!bitPending(edit));
    said.clear();
}

// With times at 0 no key is sent, which saidAsTheCaretMoves counts on for caret 0.
void press(QWidget *widget, QKeyCombination key, int times = 1)
{
    for (int time = 0; time < times; ++time)
        QTest::keyClick(widget, key.key(), key.keyboardModifiers());
}

} // namespace

// Checks which bit the caret stands on, first through the free function bitAtCaret, then through
// what the panel says and what its hint shows. The spoken bit comes with a delay, so the tests
// first settle the field, then make one move or edit and look both at what is pending and at what
// was said.
class tst_BitUnderCaret : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void bitAtCaret_data();
    void bitAtCaret();
    void saidAsTheCaretMoves_data();
    void saidAsTheCaretMoves();
    void saidAtAClick();
    void notSaidWhileEditing_data();
    void notSaidWhileEditing();
    void shownInTheHint_data();
    void shownInTheHint();
    void hintFollowsTheCaret();

private:
    // The name must be that of a field on the form, as the callers use the pointer without a
    // check. It is good until cleanup.
    TEdit *field(const QString &name) const { return form->findChild<TEdit *>(name); }

    std::unique_ptr<TForm1> form;
};

void tst_BitUnderCaret::init()
{
    failOnUnexpectedWarnings();
    form = std::make_unique<TForm1>();
    QVERIFY(showActive(form.get()));
    // The panel makes its notification at the first thing it says.
    form->readReport();
    // From here on said gathers the panel's words. It has to start empty, because saidAtAClick
    // compares the whole list without settling first.
    QVERIFY(collectAnnouncements(*form, said));
}

void tst_BitUnderCaret::cleanup()
{
    // The hint tests leave the tooltip up, and as it is shared by the whole application it would
    // outlive the form.
    QToolTip::hideText();
    form.reset();
}

void tst_BitUnderCaret::bitAtCaret_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("bit"); // -1: none

    for (const int width : {8, 16}) {
        // Half ones and half zeros, "11110000" for width 8, so both digits are met under the
        // caret.
        const QString digits = QString(width / 2, QLatin1Char('1')) + QString(width / 2, QLatin1Char('0'));
        // In a field of 8, caret 0 is bit 7 and caret 7 is bit 0.
        for (int caret = 0; caret < width; ++caret)
            QTest::addRow("%d: caret at %d", width, caret) << digits << width << caret << width - 1 - caret;
        // A caret equal to the width stands after the last digit, with no bit under it.
        QTest::addRow("%d: caret at the end", width) << digits << width << width << -1;
        // The text must have exactly the given width: with 7 or 9 digits for 8, even caret 0 has
        // no bit.
        QTest::addRow("%d: a digit short", width) << digits.left(width - 1) << width << 0 << -1;
        QTest::addRow("%d: a digit long", width) << digits + "1" << width << 0 << -1;
        // The caret is on a digit, but one letter anywhere makes the whole text no binary number.
        QTest::addRow("%d: a letter among them", width) << "x" + digits.mid(1) << width << 1 << -1;
    }
    QTest::newRow("empty") << "" << 8 << 0 << -1;
    QTest::newRow("caret before the text") << "00001111" << 8 << -1 << -1;
}

void tst_BitUnderCaret::bitAtCaret()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(int, caret);
    QFETCH(int, bit);

    // The leading colons reach the free function, which the test slot of the same name hides here.
    const auto found = ::bitAtCaret(text, width, caret);
    // An empty result becomes -1, the rows' sign for no bit.
    QCOMPARE(found.value_or(-1), bit);
}

void tst_BitUnderCaret::saidAsTheCaretMoves_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QStringList>("words"); // said by the caret's last move

    for (const auto &[name, width] : {std::pair{QStringLiteral("nmeBreg"), 8}, {QStringLiteral("nmeBCreg"), 16}}) {
        const QString digits = QString(width, QLatin1Char('0'));
        for (int caret = 0; caret < width; ++caret) {
            QTest::addRow("%s: caret to %d", qPrintable(name), caret)
                << name << digits << caret << QStringList{QStringLiteral("bit %1").arg(width - 1 - caret)};
        }
        // An empty list means that the move must say nothing.
        QTest::addRow("%s: caret to the end", qPrintable(name)) << name << digits << width << QStringList();
    }
    QTest::newRow("short text") << "nmeBreg" << "0101" << 1 << QStringList();
    QTest::newRow("long text") << "nmeBreg" << "000011110" << 1 << QStringList();
    QTest::newRow("letters") << "nmeBreg" << "abcdefgh" << 1 << QStringList();
}

// Home, then Right to the caret's place: each move onto a digit says its bit.
void tst_BitUnderCaret::saidAsTheCaretMoves()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(QStringList, words);

    TEdit *edit = field(name);
    edit->setText(text);
    edit->setFocus(Qt::TabFocusReason);
    // Focus by Tab selects the whole text in a line edit; Home drops the selection and gives a
    // known start.
    press(edit, Qt::Key_Home);
    press(edit, Qt::Key_Right, caret);
    QCOMPARE(edit->cursorPosition(), caret);
    // The moves so far have their own words, which must be out and forgotten before the move under
    // test.
    settle(edit);
    // The last step again, from the other side where it was the first.
    if (caret > 0) {
        // For caret 3 this goes to 2 and back, and the return must say "bit 4". Caret 0 has
        // nothing to its left, so it is reached from 1.
        press(edit, Qt::Key_Left);
        settle(edit);
        press(edit, Qt::Key_Right);
    } else {
        press(edit, Qt::Key_Right);
        settle(edit);
        press(edit, Qt::Key_Left);
    }
    // Said a moment after the move, once the screen reader has said the character.
    QVERIFY(said.isEmpty());
    // Where no words are expected, the comparison below passes at once; that nothing is pending
    // shows that none will follow.
    QCOMPARE(bitPending(edit), !words.isEmpty());
    QTRY_COMPARE(said, words);
}

// A click places the caret too: onto a digit, it says that digit's bit; in the program counter
// the click's own command follows.
void tst_BitUnderCaret::saidAtAClick()
{
    TEdit *b = field("nmeBreg");
    b->setText("00001111");
    // Which digit lies a third of the way along depends on the font, so the caret is read back and
    // the bit worked out from it: caret 3 gives bit 4.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 3, b->height() / 2));
    QVERIFY(b->hasFocus());
    const int caret = b->cursorPosition();
    QVERIFY(caret > 0 && caret < 8);
    QTRY_COMPARE(said, QStringList{QStringLiteral("bit %1").arg(7 - caret)});
}

// Each row carries its edit as a function. The length of the text expected afterwards also chooses
// the field: 16 for the program counter, 8 for the B register.
void tst_BitUnderCaret::notSaidWhileEditing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<std::function<void(TEdit *)>>("edit");
    QTest::addColumn<QString>("after");

    // Each edit leaves a register's eight digits, or the program counter's sixteen, and the
    // caret on one of them.
    QTest::newRow("typing") << "0000111" << 3 << std::function([](TEdit *edit) { QTest::keyClicks(edit, "1"); })
                            << "00010111";
    // Backspace takes the character at index 4 and Delete the one at index 5. Both are ones, so
    // the two rows end in the same text with the caret at different places.
    QTest::newRow("backspace") << "000011110" << 5 << std::function([](TEdit *edit) { press(edit, Qt::Key_Backspace); })
                               << "00001110";
    QTest::newRow("delete") << "000011110" << 5 << std::function([](TEdit *edit) { press(edit, Qt::Key_Delete); })
                            << "00001110";
    // Two digits pasted into six at index 3 make eight: 000, 11, 011.
    QTest::newRow("paste") << "000011" << 3 << std::function([](TEdit *edit) {
        QGuiApplication::clipboard()->setText("11");
        press(edit, QKeySequence(QKeySequence::Paste)[0]);
    }) << "00011011";
    // The program counter keeps its limit of 16 by inserting pastes itself.
    QTest::newRow("paste within a limit") << "0000000000000" << 3 << std::function([](TEdit *edit) {
        // Thirteen digits and three pasted make 16, exactly the limit.
        QGuiApplication::clipboard()->setText("111");
        press(edit, QKeySequence(QKeySequence::Paste)[0]);
    }) << "0001110000000000";
    // Typing makes nine digits and the undo brings back eight, so the caret comes to stand on a
    // bit through the undo itself.
    QTest::newRow("undo") << "00001111" << 3 << std::function([](TEdit *edit) {
        QTest::keyClicks(edit, "1");
        press(edit, QKeySequence(QKeySequence::Undo)[0]);
    }) << "00001111";
    QTest::newRow("redo") << "0000111" << 3 << std::function([](TEdit *edit) {
        QTest::keyClicks(edit, "1");
        press(edit, QKeySequence(QKeySequence::Undo)[0]);
        press(edit, Qt::CTRL | Qt::Key_Y);
    }) << "00010111";
}

void tst_BitUnderCaret::notSaidWhileEditing()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(std::function<void(TEdit *)>, edit);
    QFETCH(QString, after);

    const bool wide = after.size() == 16;
    TEdit *b = field(wide ? "nmePC" : "nmeBreg");
    b->setText(text);
    b->setFocus(Qt::TabFocusReason);
    b->setCursorPosition(caret);
    // Placing the caret by code can leave a bit to be said too. In the undo row, whose text is
    // complete from the start, it would otherwise be taken for the edit's.
    settle(b);
    edit(b);
    QCOMPARE(b->text(), after);
    // No bit said, nor to be said.
    QVERIFY(!bitPending(b));
    // Makes sure that the caret does stand on a bit after the edit, so the silence is due to the
    // editing and not to a lack of anything to say.
    QVERIFY(::bitAtCaret(b->text(), int(after.size()), b->cursorPosition()));
    // The edit may be announced in other words; only those beginning with "bit " are ruled out.
    for (const QString &words : std::as_const(said))
        QVERIFY2(!words.startsWith("bit "), qPrintable(said.join(" | ")));
}

void tst_BitUnderCaret::shownInTheHint_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("rows"); // -: no bit rows
    QTest::addColumn<QString>("spoken");

    // The tail shared by every expected announcement. The caret's bit, where there is one, comes
    // just before it.
    const QString keys = " Ctrl+Z undoes the last change in the panel; Ctrl+F1 shows this hint. "
                         "Typing inserts; Ins switches to overwriting. Ctrl+click on a digit flips its bit.";
    // Caret 2 of 8 is bit 5, so two spaces put the ^ under the third digit.
    QTest::newRow("B, bit 5") << "nmeBreg" << "00001111" << 2 << "76543210\n00001111\n  ^"
                              << "B_Register: 0x0F = 15 signed 15, octal 017, ASCII SI bit 5" + keys;
    QTest::newRow("B, bit 0") << "nmeBreg" << "00001111" << 7 << "76543210\n00001111\n       ^"
                              << "B_Register: 0x0F = 15 signed 15, octal 017, ASCII SI bit 0" + keys;
    // Sixteen bits need two rows of numbers, tens over ones. The tens row is blank below bit 10
    // but keeps its full width.
    QTest::newRow("BC, bit 15") << "nmeBCreg" << "1000000000000001" << 0
                                << "111111          \n5432109876543210\n1000000000000001\n^"
                                << "BC_Register: 0x8001 = 32769 signed -32767, octal 100001, split octal 200 001 bit 15"
            + keys;
    // Bit 10 is the last with a tens digit, at caret 5.
    QTest::newRow("BC, bit 10") << "nmeBCreg" << "1000000000000001" << 5
                                << "111111          \n5432109876543210\n1000000000000001\n     ^"
                                << "BC_Register: 0x8001 = 32769 signed -32767, octal 100001, split octal 200 001 bit 10"
            + keys;
    // After the last digit the values are still given, but neither the rows nor the bit.
    QTest::newRow("B, at the end") << "nmeBreg" << "00001111" << 8 << "-"
                                   << "B_Register: 0x0F = 15 signed 15, octal 017, ASCII SI" + keys;
    // Seven digits still have a value, 15, but no signed reading and no bit rows.
    QTest::newRow("B, short") << "nmeBreg" << "0001111" << 2 << "-" << "B_Register: 0x0F = 15 octal 017, ASCII SI" + keys;
}

// Ctrl+F1 shows the bit numbers over the digits in a fixed-width font and says the caret's bit.
void tst_BitUnderCaret::shownInTheHint()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(QString, rows);
    QFETCH(QString, spoken);

    TEdit *edit = field(name);
    edit->setText(text);
    edit->setFocus(Qt::TabFocusReason);
    edit->setCursorPosition(caret);
    press(edit, Qt::CTRL | Qt::Key_F1);
    QTRY_VERIFY(QToolTip::isVisible());
    const QString hint = QToolTip::text();
    if (rows == "-")
        QVERIFY2(!hint.contains("<pre>"), qPrintable(hint));
    else
        QVERIFY2(hint.contains("<pre>" + rows + "</pre>"), qPrintable(hint));
    // Focus and the caret may have led to words before, so only the last announcement is compared.
    QCOMPARE(said.value(said.size() - 1), spoken);
}

void tst_BitUnderCaret::hintFollowsTheCaret()
{
    TEdit *b = field("nmeBreg");
    b->setText("00001111");
    b->setFocus(Qt::TabFocusReason);
    b->setCursorPosition(0);
    press(b, Qt::CTRL | Qt::Key_F1);
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY2(QToolTip::text().contains("<pre>76543210\n00001111\n^</pre>"), qPrintable(QToolTip::text()));
    // From caret 0, three steps lead to bit 4. The hint must stay up through the key presses and
    // move its ^ along.
    press(b, Qt::Key_Right, 3);
    QVERIFY(QToolTip::isVisible());
    QVERIFY2(QToolTip::text().contains("<pre>76543210\n00001111\n   ^</pre>"), qPrintable(QToolTip::text()));
    // The line break after the number ties the match to the end of the hint's line.
    QVERIFY(QToolTip::text().contains("bit 4<br>"));
}

PROGRAM_TEST_MAIN(tst_BitUnderCaret)
#include "tst_bitundercaret.moc"
