// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility/Announcer.h"
#include "controls/TEdit.h"
#include "panel/Unit1.h"
#include "tests/testsupport.h"

#include <QAccessible>
#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QTest>
#include <QToolTip>

#include <memory>

namespace {

// Stands for Qt's AT-SPI bridge, which takes every key press the window system delivers from
// an application event filter and, unless the screen reader keeps it (Orca its modifier, a
// lone Insert), sends a copy on to the control it was for.
class ScreenReaderKeys : public QObject
{
public:
    // The filter covers the whole application from here on. QObject's destructor takes it out
    // again, so one made on the stack of a test ends with that test.
    explicit ScreenReaderKeys(bool keepsInsert) : keepsInsert(keepsInsert) { qApp->installEventFilter(this); }
    int heard = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only spontaneous presses count, those from the window system or from QTest. The copy
        // sent below is not spontaneous and comes through this same filter, so without the check
        // it would be caught and sent again without end.
        if (event->type() != QEvent::KeyPress || !event->spontaneous())
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        ++heard;
        if (key->key() == Qt::Key_Insert && keepsInsert)
            return true;
        QKeyEvent passed(key->type(), key->key(), key->modifiers(), key->text());
        // The control gets this copy in place of the original, which the return below stops.
        // Letting both through would give it one press twice.
        QCoreApplication::sendEvent(watched, &passed);
        return true;
    }

private:
    bool keepsInsert;
};

} // namespace

// Each test, and each row of a table, runs on a new form that is shown, active and still
// inserting. The usual path is prepare(), switchToOverwrite(), input sent to the field, then a
// look at its text, its caret or what was announced.
class tst_Overwrite : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void insertingAtStart();
    void insertSwitches();
    void screenReaderFirst_data();
    void screenReaderFirst();
    void typed_data();
    void typed();
    void committed_data();
    void committed();
    void oneStepOfTyping();
    void sameCharactersTypedOver_data();
    void sameCharactersTypedOver();
    void blockCaret();

private:
    TEdit *field(const QString &name) const { return form->findChild<TEdit *>(name); }
    // The field with the focus, its text and caret, a run of it selected where `selected` > 0.
    TEdit *prepare(const QString &name, const QString &text, int caret, int selected = 0);
    void switchToOverwrite();

    std::unique_ptr<TForm1> form;
};

void tst_Overwrite::init()
{
    failOnUnexpectedWarnings();
    form = std::make_unique<TForm1>();
    QVERIFY(showActive(form.get()));
}

void tst_Overwrite::cleanup()
{
    // insertingAtStart() ends with its tip still up, and QToolTip serves the whole application, so
    // the tip is dismissed here rather than left for the next test to find.
    QToolTip::hideText();
    form.reset();
}

// The order matters: setting the text moves the caret to the end, and focus arriving by Tab
// selects the whole text, so the caret or the selection is set last. A selection of 3 from caret 2
// covers characters 2 to 4 and leaves the caret at 5.
TEdit *tst_Overwrite::prepare(const QString &name, const QString &text, int caret, int selected)
{
    TEdit *edit = field(name);
    edit->setText(text);
    edit->setFocus(Qt::TabFocusReason);
    if (selected > 0)
        edit->setSelection(caret, selected);
    else
        edit->setCursorPosition(caret);
    return edit;
}

// Needs a focus widget and a panel that is still inserting: Insert toggles, so a second call would
// hear "insert" and fail. A failing QCOMPARE here returns from this helper alone; the test counts
// as failed, but its remaining lines still run.
void tst_Overwrite::switchToOverwrite()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert);
    QCOMPARE(announced(*form), "overwrite");
}

void tst_Overwrite::insertingAtStart()
{
    TEdit *b = prepare("nmeBreg", "00001111", 4);
    QTest::keyClicks(b, "1");
    // The 1 goes in at 4 and the text grows from 8 to 9 digits; overwriting would have left 8.
    QCOMPARE(b->text(), "000011111");
    QTest::keyClick(b, Qt::Key_F1, Qt::ControlModifier);
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY2(QToolTip::text().endsWith("Typing inserts; Ins switches to overwriting.\nCtrl+click on a digit flips its bit."), qPrintable(QToolTip::text()));
}

// Insert switches, whatever has the focus, and says and shows which way typing now goes.
void tst_Overwrite::insertSwitches()
{
    TEdit *b = prepare("nmeBreg", "00001111", 8);
    switchToOverwrite();
    QTest::keyClick(b, Qt::Key_F1, Qt::ControlModifier);
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY2(QToolTip::text().endsWith("Typing overwrites; Ins switches to inserting.\nCtrl+click on a digit flips its bit."), qPrintable(QToolTip::text()));
    QToolTip::hideText();

    // The mode is the panel's, not the field's: two presses on a button take it from overwriting
    // to inserting and back, and the field's text stays as it was.
    auto *reset = form->findChild<QWidget *>("RESET");
    reset->setFocus(Qt::TabFocusReason);
    QTest::keyClick(reset, Qt::Key_Insert);
    QCOMPARE(announced(*form), "insert");
    QTest::keyClick(reset, Qt::Key_Insert);
    QCOMPARE(announced(*form), "overwrite");
    QCOMPARE(b->text(), "00001111");
}

void tst_Overwrite::screenReaderFirst_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QString>("said");

    QTest::newRow("field, kept by the screen reader") << "nmeBreg" << true << "";
    QTest::newRow("field, passed on") << "nmeBreg" << false << "overwrite";
    QTest::newRow("button, kept by the screen reader") << "RESET" << true << "";
    QTest::newRow("button, passed on") << "RESET" << false << "overwrite";
    QTest::newRow("radio button, kept by the screen reader") << "btnIncB" << true << "";
    QTest::newRow("radio button, passed on") << "btnIncB" << false << "overwrite";
}

// The screen reader hears Insert before the window does: one it keeps for itself switches
// nothing, one it passes on switches once.
void tst_Overwrite::screenReaderFirst()
{
    QFETCH(QString, focus);
    QFETCH(bool, kept);
    QFETCH(QString, said);

    auto *control = form->findChild<QWidget *>(focus);
    control->setFocus(Qt::TabFocusReason);
    ScreenReaderKeys screenReader(kept);
    QTest::keyClick(control, Qt::Key_Insert);
    // One press is counted even when a copy is passed on. Were the original and the copy both to
    // switch, the two toggles would end at "insert" and the passed-on rows would fail.
    QCOMPARE(screenReader.heard, 1);
    QCOMPARE(announced(*form), said);
}

void tst_Overwrite::typed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("caretAfter");

    QTest::newRow("start") << "nmeBreg" << "00001111" << 0 << 0 << "1" << "10001111" << 1;
    // Bits count from the right, so caret 4 of 8 digits stands before bit 8 - 1 - 4 = 3.
    QTest::newRow("middle: 0 over bit 3") << "nmeBreg" << "00001111" << 4 << 0 << "0" << "00000111" << 5;
    QTest::newRow("last digit") << "nmeBreg" << "00001111" << 7 << 0 << "0" << "00001110" << 8;
    QTest::newRow("end: appends") << "nmeBreg" << "00001111" << 8 << 0 << "1" << "000011111" << 9;
    // The first two zeros replace digits 6 and 7; the third finds none to replace and is appended,
    // so 8 digits become 9.
    QTest::newRow("over the end") << "nmeBreg" << "00001111" << 6 << 0 << "000" << "000011000" << 9;
    QTest::newRow("empty field") << "nmeBreg" << "" << 0 << 0 << "10" << "10" << 2;
    // The selected 0, 0, 1 give way to the one digit typed, and the digit after them is not
    // overwritten as well: 8 digits become 6.
    QTest::newRow("over a selection: replaces it") << "nmeBreg" << "00001111" << 2 << 3 << "1" << "001111" << 3;
    QTest::newRow("any character") << "nmeDATA" << "abcd" << 1 << 0 << "XY" << "aXYd" << 3;
    QTest::newRow("program counter full, middle") << "nmePC" << "0000000000000000" << 5 << 0 << "11"
                                                  << "0000011000000000" << 7;
    QTest::newRow("program counter full, end: the limit holds") << "nmePC" << "0000000000000000" << 16 << 0 << "1"
                                                                << "0000000000000000" << 16;
    // Of 15 digits the first 1 replaces the last, the second is appended as the 16th, and the
    // third is refused.
    QTest::newRow("program counter, over its last digit and on") << "nmePC" << "000000000000000" << 14 << 0 << "111"
                                                                 << "0000000000000011" << 16;
}

void tst_Overwrite::typed()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(int, selected);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    QFETCH(int, caretAfter);

    TEdit *edit = prepare(name, text, caret, selected);
    switchToOverwrite();
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), after);
    QCOMPARE(edit->cursorPosition(), caretAfter);
}

void tst_Overwrite::committed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("commit");
    QTest::addColumn<QString>("after");

    QTest::newRow("middle") << "nmeBreg" << "00001111" << 2 << "11" << "00111111";
    QTest::newRow("over the end") << "nmeBreg" << "00001111" << 7 << "00" << "000011100";
    QTest::newRow("end") << "nmeBreg" << "00001111" << 8 << "1" << "000011111";
    // The first digit replaces the last one; the second would be the 17th and is dropped without
    // taking the first with it.
    QTest::newRow("program counter at its limit") << "nmePC" << "0000000000000000" << 15 << "11"
                                                  << "0000000000000001";
}

// An input method's commit overwrites as typing does.
void tst_Overwrite::committed()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(QString, commit);
    QFETCH(QString, after);

    TEdit *edit = prepare(name, text, caret);
    switchToOverwrite();
    // The whole string arrives in one event, where typing sends a key for each character. The
    // preedit text is left empty, so the event carries nothing but the commit.
    QInputMethodEvent committing;
    committing.setCommitString(commit);
    QApplication::sendEvent(edit, &committing);
    QCOMPARE(edit->text(), after);
}

// A burst of overwriting is one step of typing in the panel's history, undone whole.
void tst_Overwrite::oneStepOfTyping()
{
    TEdit *b = prepare("nmeBreg", "00001111", 0);
    switchToOverwrite();
    QTest::keyClicks(b, "101");
    QCOMPARE(b->text(), "10101111");
    QTest::keyClick(b, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(b->text(), "00001111");
    QVERIFY2(announced(*form).startsWith("undid typing, B Register 10101111 to 00001111"), qPrintable(announced(*form)));
    // The second undo shows that the three digits made one step, and that the text set by
    // prepare() is not a step of its own.
    QTest::keyClick(b, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(announced(*form), "nothing to undo");
}

void tst_Overwrite::sameCharactersTypedOver_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("undone");

    QTest::newRow("the same at the start, then another") << "00001111" << 0 << "01" << "01001111"
                                                         << "undid typing, B Register 01001111 to 00001111";
    QTest::newRow("another, the same, another") << "00001111" << 2 << "100" << "00100111"
                                                << "undid typing, B Register 00100111 to 00001111";
    // Digits 2 to 5 go from 0011 to 1010, so the middle two are typed over by themselves. A burst
    // split there would undo to a text between the two instead of to 00001111.
    QTest::newRow("the same twice between others") << "00001111" << 2 << "1010" << "00101011"
                                                   << "undid typing, B Register 00101011 to 00001111";
    QTest::newRow("only the same: no change") << "00001111" << 2 << "0011" << "00001111" << "nothing to undo";
}

// A character typed over the same one changes nothing and keeps the typing going: the burst
// around it is one step, and a burst of such characters alone none.
void tst_Overwrite::sameCharactersTypedOver()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    QFETCH(QString, undone);

    TEdit *b = prepare("nmeBreg", text, caret);
    switchToOverwrite();
    QTest::keyClicks(b, typed);
    QCOMPARE(b->text(), after);
    // The caret moves on over an unchanged digit too: from 2, typing "0011" ends at 6.
    QCOMPARE(b->cursorPosition(), caret + int(typed.size()));
    QTest::keyClick(b, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(b->text(), text);
    QVERIFY2(announced(*form).startsWith(undone), qPrintable(announced(*form)));
}

// The caret is a block a digit wide while typing overwrites.
void tst_Overwrite::blockCaret()
{
    TEdit *b = prepare("nmeBreg", "00001111", 3);
    // The field is drawn before each reading, so the test holds whether the caret's width is
    // settled at the key press or while painting.
    b->grab();
    const int thin = b->inputMethodQuery(Qt::ImCursorRectangle).toRect().width();
    switchToOverwrite();
    b->grab();
    const int block = b->inputMethodQuery(Qt::ImCursorRectangle).toRect().width();
    // The difference is compared because the rectangle may be wider than the caret itself; a
    // margin common to both readings cancels out. With a thin caret of 1 pixel and a digit 7
    // pixels wide, the rectangle has to grow by 6.
    QCOMPARE(block - thin, b->fontMetrics().horizontalAdvance(QLatin1Char('0')) - 1);
    QTest::keyClick(b, Qt::Key_Insert);
    b->grab();
    QCOMPARE(b->inputMethodQuery(Qt::ImCursorRectangle).toRect().width(), thin);
}

// The .moc file included next holds the meta-object code of the test class, which needs it here
// because the class is defined in a .cpp file and not in a header.
PROGRAM_TEST_MAIN(tst_Overwrite)
#include "tst_overwrite.moc"
