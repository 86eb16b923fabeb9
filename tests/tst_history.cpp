// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility/Announcer.h"
#include "history/ChangeMarks.h"
#include "history/ChangedCharacters.h"
#include "history/PanelHistory.h"
#include "panel/Unit1.h"
#include "tests/testsupport.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QTest>
#include <QToolTip>

#include <functional>
#include <memory>

using Action = std::function<void(TForm1 *)>;
// Lets an Action travel through a test's data table, which stores its cells as QVariant. QFETCH
// then gives back a callable copy.
Q_DECLARE_METATYPE(Action)

namespace {

// The cast comes before the shift, so the arithmetic is done in the type that string sizes use.
constexpr qsizetype mebibyte = qsizetype(1) << 20;
// Long texts, and the bound's tests at a sixteenth of its size, texts and bound alike: Qt lays
// out a long text slowly. The texts are still longer than a line edit takes by default (32767).
constexpr qsizetype scaledBound = PanelHistory::defaultByteLimit / 16;
// Counted in characters, while the bound is counted in bytes. At two bytes a QChar, these 65,536
// characters take 128 KiB.
constexpr qsizetype scaledText = mebibyte / 16;

// Thirteen texts in panel order, one for each field.
Texts inPanelOrder(const QStringList &texts)
{
    // Joins names and texts by their index. A list that is too short gives empty texts for the
    // rest, because value() answers past the end with an empty string; texts beyond the last name
    // are ignored.
    Texts named;
    const QStringList names = registerFieldNames();
    for (int i = 0; i < names.size(); ++i)
        named.insert(names[i], texts.value(i));
    return named;
}

// The start texts, or thirteen texts of one kind.
Texts startTexts()
{
    // Each field starts with as many zeros as it is wide, which is also what RESET leaves, so
    // tests compare with this after undoing everything.
    QStringList texts;
    for (const auto &[name, width] : registerFieldWidths)
        texts << QString(width, QLatin1Char('0'));
    return inPanelOrder(texts);
}

// Calls make once for each place in the panel, from 0 to 12, so a test can vary the text by field,
// as with i % 2. It relies on the widths and the names being in the same order.
Texts textsOf(const std::function<QString(int)> &make)
{
    QStringList texts;
    for (int i = 0; i < registerFieldWidths.size(); ++i)
        texts << make(i);
    return inPanelOrder(texts);
}

// Writes as the program does, not as a user: setText leaves no step in the history. A test can
// thus prepare any texts and still expect exactly one step from the command that follows.
void setTexts(TForm1 *form, const Texts &texts)
{
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        field(form, it.key())->setText(it.value());
}

// A key as the user presses it, to whatever has the focus.
void press(const QKeySequence &key)
{
    // Uses the first key combination of the sequence alone, which is enough for the single
    // shortcuts here. Something in the form must have the focus, hence the active window that init
    // insists on.
    const QKeyCombination combination = key[0];
    QTest::keyClick(QApplication::focusWidget(), combination.key(), combination.keyboardModifiers());
}

// The keys are pressed on whatever has the focus, so the tests also show that the panel takes them
// from fields, buttons and radio buttons alike. Redo has two shortcuts, and both are used.
const QKeySequence undoKey(Qt::CTRL | Qt::Key_Z);
const QKeySequence redoKey(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
const QKeySequence otherRedoKey(Qt::CTRL | Qt::Key_Y);

// A control operated from the keyboard: Return on a button, Space on a radio button.
Action pressing(const QString &control, Qt::Key key = Qt::Key_Return)
{
    // Captures by value, since the closure is stored in a data table and runs only later, on the
    // form of its own row. It leaves the focus on the control, where the next press() will arrive.
    return [control, key](TForm1 *form) {
        auto *widget = form->findChild<QWidget *>(control);
        widget->setFocus(Qt::TabFocusReason);
        QTest::keyClick(widget, key);
    };
}

// A click into the program counter is a command of the panel, not just a way to place the caret:
// it copies the text to the address lines.
Action clickingInto(const QString &name)
{
    return [name](TForm1 *form) { QTest::mouseClick(field(form, name), Qt::LeftButton); };
}

// Arriving by Tab selects the whole text, so the first character replaces it: 101 typed into a
// fresh B gives 101, not eight zeros and 101. A field that already has the focus is left alone,
// because focusing it again could end the typing under test.
void typeInto(TForm1 *form, const QString &name, const QString &typed)
{
    TEdit *edit = field(form, name);
    if (QApplication::focusWidget() != edit)
        edit->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(edit, typed);
}

} // namespace

// Drives the panel's undo history from outside: a test changes fields by key, mouse, menu,
// clipboard or handler, then compares the thirteen texts, the number of steps, the marks and the
// last announcement. Undo and redo go through the form, so the shortcuts and the history are
// tested together. Every row has its own form, whose history starts empty.
class tst_History : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void commandUndoneAndRedone_data();
    void commandUndoneAndRedone();
    void stepsUndoInOrder();
    void everyUndoGoesBackOneStep();
    void typingBursts_data();
    void typingBursts();
    void noChangeNoStep_data();
    void noChangeNoStep();
    void redoBranchDropped();
    void typingAfterTheProgramWrote_data();
    void typingAfterTheProgramWrote();
    void contextMenuUsesTheHistory();
    void thousandSteps();
    void boundedByBytes();
    void newestStepKeptWhateverItsSize();
    void stepsDroppedToTheByte_data();
    void stepsDroppedToTheByte();
    void typingAtTheBoundOneStep();
    void endedTypingStaysEndedAtTheBound();
    void undoAndRedoSaid_data();
    void undoAndRedoSaid();

    void changedCharacters_data();
    void changedCharacters();
    void changedBitsMarked();
    void undoneDeletionMarksItsCharacter();
    void caretWhereTheChangeWas_data();
    void caretWhereTheChangeWas();
    void marksDrawn();
    void marksLeaveTheFieldsAStepLeftAlone_data();
    void marksLeaveTheFieldsAStepLeftAlone();
    void marksWithTheText_data();
    void marksWithTheText();

    void report_data();
    void report();
    void copiedAndRead();
    void pastedBack_data();
    void pastedBack();
    void pasteIsOneStepSaid();
    void pasteTakesTheNamesOfTheMoment();
    void badPasteChangesNothing_data();
    void badPasteChangesNothing();
    void hintFromTheKeyboard();
    void shownHintFollowsTheText_data();
    void shownHintFollowsTheText();

private:
    // Owns the panel and, through it, the history and marks the tests look at. Pointers taken from
    // it last until cleanup.
    std::unique_ptr<TForm1> form;
};

// The program's own interfaces, as a screen reader meets them.
void tst_History::init()
{
    failOnUnexpectedWarnings();
    form = std::make_unique<TForm1>();
    // Shown and active, or the row does not run: most tests send keys to the focused widget, and
    // there is none in an inactive window.
    QVERIFY(showActive(form.get()));
}

void tst_History::cleanup()
{
    form.reset();
}

// Every command, on texts of every kind, is one step: undone, the thirteen texts it found come
// back exactly; redone, those it left.
void tst_History::commandUndoneAndRedone_data()
{
    QTest::addColumn<Texts>("before");
    QTest::addColumn<Action>("command");
    QTest::addColumn<QKeySequence>("redo");

    const Texts letters = textsOf([](int i) { return QStringLiteral("ab%1c").arg(i); });
    // A surrogate pair and a combining accent, so that undo has to give back characters that take
    // more than one code unit.
    const Texts unicode = textsOf([](int i) { return QStringLiteral("Ω😀é\u0301%1").arg(i); });
    const Texts empty = textsOf([](int) { return QString(); });
    // Numbers of different lengths, from 101 for the first field up. B is at place 4 and gets 4 *
    // 37 + 5 = 153, 10011001, which Increment can count on.
    const Texts binary = textsOf([](int i) { return QString::number(i * 37 + 5, 2); });
    const Texts huge = textsOf([](int i) { return QString(scaledText, QLatin1Char(i % 2 ? '1' : 'x')); });

    const struct
    {
        const char *name;
        Action command;
    } commands[] = {
        {"RESET", pressing("RESET")},
        {"CLEAR", pressing("CLEAR")},
        {"Apply_PC", pressing("Apply_PC_to_Address")},
        {"click into PC", clickingInto("nmePC")},
        {"Apply_BC", pressing("Apply_BC_to_Address")},
        {"Apply_DE", pressing("Apply_DE_to_Address")},
        {"Apply_HL", pressing("Apply_HL_to_Address")},
        {"Modify C", [](TForm1 *f) {
             // Modify acts on the checked radio button, so the choice has to come first. Choosing
             // leaves no step, which is why the pair still counts as one.
             pressing("btnModC", Qt::Key_Space)(f);
             pressing("Modify")(f);
         }},
        {"Increment B", pressing("btnIncB", Qt::Key_Space)},
        {"Decrement HL", pressing("btnDecHL", Qt::Key_Space)},
    };
    const struct
    {
        const char *name;
        Texts texts;
    } starts[] = {{"start", startTexts()}, {"letters", letters}, {"unicode", unicode},
                  {"empty", empty}, {"binary", binary}};
    for (const auto &start : starts) {
        // Every command meets every kind of text: five starts by ten commands. Some pairs change
        // nothing, such as RESET on the start texts, and the test has a branch for them.
        for (const auto &command : commands) {
            QTest::addRow("%s, %s", command.name, start.name) << start.texts << command.command << redoKey;
        }
    }
    QTest::newRow("RESET, 64 Ki texts") << huge << pressing("RESET") << otherRedoKey;
    QTest::newRow("CLEAR, 64 Ki texts") << huge << pressing("CLEAR") << redoKey;
    QTest::newRow("Apply_PC, 64 Ki texts") << huge << pressing("Apply_PC_to_Address") << redoKey;
}

void tst_History::commandUndoneAndRedone()
{
    QFETCH(Texts, before);
    QFETCH(Action, command);
    QFETCH(QKeySequence, redo);

    // These texts are the state that undo must return to, though no step of the history wrote
    // them.
    setTexts(form.get(), before);
    // Incrementing letters changes nothing: that is no step, checked apart.
    command(form.get());
    const Texts after = fieldTexts(form.get());
    if (after == before) {
        QVERIFY(!form->history()->stack()->canUndo());
        return;
    }
    // One step, however many of the fields the command wrote.
    QCOMPARE(form->history()->stack()->count(), 1);

    press(undoKey);
    QCOMPARE(fieldTexts(form.get()), before);
    press(redo);
    QCOMPARE(fieldTexts(form.get()), after);
    // Undone a second time, to show that the redo left the stored earlier texts as they were.
    press(undoKey);
    QCOMPARE(fieldTexts(form.get()), before);
}

// Typing and commands across fields undo one by one, latest first, wherever the focus is.
void tst_History::stepsUndoInOrder()
{
    const Texts start = fieldTexts(form.get());
    typeInto(form.get(), "nmeBreg", "101");
    const Texts typedB = fieldTexts(form.get());
    // Moving to another field ends the typing in B, so this is a second step even though no pause
    // lies between.
    typeInto(form.get(), "nmeDreg", "11");
    const Texts typedD = fieldTexts(form.get());
    pressing("btnIncB", Qt::Key_Space)(form.get());
    const Texts incremented = fieldTexts(form.get());
    // 101 is 5, and one more is 6, written at full width.
    QCOMPARE(field(form.get(), "nmeBreg")->text(), "00000110");
    typeInto(form.get(), "nmeACC", "1");
    pressing("CLEAR")(form.get());
    QCOMPARE(fieldTexts(form.get()), textsOf([](int) { return QString(); }));

    // The focus is on CLEAR, a button.
    press(undoKey);
    QCOMPARE(field(form.get(), "nmeACC")->text(), "1");
    press(undoKey);
    QCOMPARE(fieldTexts(form.get()), incremented);
    // From a radio button and from a field, the same history.
    form->findChild<QWidget *>("btnIncB")->setFocus();
    press(undoKey);
    QCOMPARE(fieldTexts(form.get()), typedD);
    field(form.get(), "nmeHLreg")->setFocus();
    press(undoKey);
    QCOMPARE(fieldTexts(form.get()), typedB);
    press(undoKey);
    QCOMPARE(fieldTexts(form.get()), start);
    // Five steps were made and five undone. The sixth press finds nothing, leaves the panel alone
    // and says so.
    press(undoKey);
    QCOMPARE(fieldTexts(form.get()), start);
    QCOMPARE(announced(*form), "nothing to undo");

    // The undone steps come back in the order in which they were made, each giving the state noted
    // after it.
    for (const Texts &next : {typedB, typedD, incremented}) {
        press(otherRedoKey);
        QCOMPARE(fieldTexts(form.get()), next);
    }
}

// In the program counter: type 1010, Ctrl+A, BackSpace, paste 0110; each Ctrl+Z goes back
// one step, through the empty text.
void tst_History::everyUndoGoesBackOneStep()
{
    TEdit *pc = field(form.get(), "nmePC");
    // Filled before the typing starts, so that nothing comes between the typed steps and the
    // paste.
    QGuiApplication::clipboard()->setText("0110");
    typeInto(form.get(), "nmePC", "1010");
    // Selecting ends the typing, so the BackSpace that follows is a step of its own and not the
    // tail of 1010.
    QTest::keyClick(pc, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(pc, Qt::Key_Backspace);
    QCOMPARE(pc->text(), QString());
    QTest::keyClick(pc, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(pc->text(), "0110");

    // Three steps, newest first: the paste goes and leaves the empty text, the deletion gives 1010
    // back, and the typing gives the zeros.
    for (const QString &expected : {QString(), QStringLiteral("1010"), QStringLiteral("0000000000000000")}) {
        press(undoKey);
        QCOMPARE(pc->text(), expected);
    }
}

// Typing in one field is one step until a pause, a move of the caret, a selection, a move of
// the focus or the redo key, even with nothing to redo; pasting is a step of its own.
void tst_History::typingBursts_data()
{
    // What happens between two stretches of typing, and the number of steps the whole must make.
    // One means that the typing went on unbroken.
    QTest::addColumn<std::function<void(TEdit *)>>("between");
    QTest::addColumn<int>("steps");

    QTest::newRow("nothing") << std::function<void(TEdit *)>([](TEdit *) {}) << 1;
    // Waits a little longer than the pause itself, so that the timer has surely run out.
    QTest::newRow("a pause") << std::function<void(TEdit *)>([](TEdit *) {
        QTest::qWait(PanelHistory::typingPauseMs + 200);
    }) << 2;
    QTest::newRow("caret moved") << std::function<void(TEdit *)>([](TEdit *edit) {
        QTest::keyClick(edit, Qt::Key_Left);
    }) << 2;
    // The caret ends where it was, so comparing positions would not notice the move; the typing
    // must end all the same.
    QTest::newRow("caret moved and back") << std::function<void(TEdit *)>([](TEdit *edit) {
        QTest::keyClick(edit, Qt::Key_Left);
        QTest::keyClick(edit, Qt::Key_Right);
    }) << 2;
    QTest::newRow("selection") << std::function<void(TEdit *)>([](TEdit *edit) {
        QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier);
    }) << 2;
    // Focus by mouse reason does not select the text as Tab would, and end(false) puts the caret
    // last without selecting. The next characters are therefore added and do not replace what is
    // there.
    QTest::newRow("focus away and back") << std::function<void(TEdit *)>([](TEdit *edit) {
        edit->window()->findChild<QWidget *>("RESET")->setFocus();
        edit->setFocus(Qt::MouseFocusReason);
        edit->end(false);
    }) << 2;
    // Three steps: the typing before, the paste, and the typing after it, which may not join
    // either of them.
    QTest::newRow("a paste") << std::function<void(TEdit *)>([](TEdit *edit) {
        QGuiApplication::clipboard()->setText("1");
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    }) << 3;
    QTest::newRow("a redo with nothing to redo") << std::function<void(TEdit *)>([](TEdit *edit) {
        QTest::keySequence(edit, redoKey);
    }) << 2;
}

void tst_History::typingBursts()
{
    QFETCH(std::function<void(TEdit *)>, between);
    QFETCH(int, steps);

    TEdit *b = field(form.get(), "nmeBreg");
    typeInto(form.get(), "nmeBreg", "10");
    // BackSpace belongs to the burst as much as the digits do: 10, 1 and 11 are still one step.
    QTest::keyClick(b, Qt::Key_Backspace);
    QTest::keyClick(b, Qt::Key_1);
    between(b);
    QTest::keyClicks(b, "01");
    QCOMPARE(form->history()->stack()->count(), steps);
    for (int i = 0; i < steps; ++i)
        press(undoKey);
    // After as many undos as there were steps the start text is back, so no step is missing and
    // none holds too little.
    QCOMPARE(b->text(), "00000000");
}

// A change that changes nothing leaves no step behind.
void tst_History::noChangeNoStep_data()
{
    QTest::addColumn<Action>("action");

    QTest::newRow("RESET at zeros") << pressing("RESET");
    // The first CLEAR does change the panel, so its step is removed from the stack and only the
    // second one is judged.
    QTest::newRow("CLEAR twice") << Action([](TForm1 *f) {
        pressing("CLEAR")(f);
        f->history()->stack()->clear();
        pressing("CLEAR")(f);
    });
    // Both fields start as sixteen zeros, so the copy writes what is already there.
    QTest::newRow("Apply_PC of the same text") << pressing("Apply_PC_to_Address");
    QTest::newRow("increment of letters") << Action([](TForm1 *f) {
        field(f, "nmeBreg")->setText("abc");
        pressing("btnIncB", Qt::Key_Space)(f);
    });
    // The field holds its sixteen characters and nothing is selected, so the key has no room. A
    // selection would be replaced and make a step, hence the mouse reason and end(false).
    QTest::newRow("typing into a full program counter") << Action([](TForm1 *f) {
        TEdit *pc = field(f, "nmePC");
        pc->setFocus(Qt::MouseFocusReason);
        pc->end(false);
        QTest::keyClick(pc, Qt::Key_1);
    });
    // The burst ends with the text it began with, so the step that the first key opened has to
    // vanish again.
    QTest::newRow("typed and taken back") << Action([](TForm1 *f) {
        TEdit *b = field(f, "nmeBreg");
        b->setFocus(Qt::MouseFocusReason);
        b->end(false);
        QTest::keyClick(b, Qt::Key_1);
        QTest::keyClick(b, Qt::Key_Backspace);
    });
}

void tst_History::noChangeNoStep()
{
    QFETCH(Action, action);
    const Texts before = fieldTexts(form.get());
    action(form.get());
    QVERIFY(!form->history()->stack()->canUndo());
    QCOMPARE(form->history()->stack()->count(), 0);
    const Texts after = fieldTexts(form.get());
    // Undo on an empty history must leave the texts alone, including those the action wrote
    // outside it.
    press(undoKey);
    QCOMPARE(fieldTexts(form.get()), after);
    Q_UNUSED(before);
}

// A new step after an undo drops what could have been redone. Two increments and one undo leave B
// at 1; incrementing C replaces the second increment, so redo finds nothing and two undos reach
// the start.
void tst_History::redoBranchDropped()
{
    pressing("btnIncB", Qt::Key_Space)(form.get());
    pressing("btnIncB", Qt::Key_Space)(form.get());
    press(undoKey);
    QCOMPARE(field(form.get(), "nmeBreg")->text(), "00000001");
    pressing("btnIncC", Qt::Key_Space)(form.get());
    const Texts now = fieldTexts(form.get());
    press(redoKey);
    QCOMPARE(fieldTexts(form.get()), now);
    QCOMPARE(announced(*form), "nothing to redo");
    press(undoKey);
    press(undoKey);
    QCOMPARE(fieldTexts(form.get()), startTexts());
}

// Typing starts from the text the field shows, whoever wrote it there: a command, or the
// program itself. Undone, the typing gives that text back.
void tst_History::typingAfterTheProgramWrote_data()
{
    QTest::addColumn<Action>("write");
    QTest::addColumn<QString>("name");

    // Each row writes the field by another route, and the text it leaves is the one undo must give
    // back: 00000001 here, sixteen ones when HL wraps below zero, the empty text after CLEAR.
    QTest::newRow("Increment B") << pressing("btnIncB", Qt::Key_Space) << "nmeBreg";
    QTest::newRow("Decrement HL") << pressing("btnDecHL", Qt::Key_Space) << "nmeHLreg";
    QTest::newRow("CLEAR") << pressing("CLEAR") << "nmeACC";
    QTest::newRow("the program's own text") << Action([](TForm1 *f) { field(f, "nmeDreg")->setText("1010"); })
                                            << "nmeDreg";
}

void tst_History::typingAfterTheProgramWrote()
{
    QFETCH(Action, write);
    QFETCH(QString, name);
    const QString start = field(form.get(), name)->text();
    write(form.get());
    const QString written = field(form.get(), name)->text();
    // Without a real change by the writer, giving back the written text and giving back the start
    // text would look the same.
    QVERIFY(written != start);
    // The writer has left the focus elsewhere or nowhere in this field, so Tab selects the text
    // and the 1 replaces it.
    typeInto(form.get(), name, "1");
    QCOMPARE(field(form.get(), name)->text(), "1");
    press(undoKey);
    QCOMPARE(field(form.get(), name)->text(), written);
}

// The Undo and Redo of a field's menu act on the panel's history, enabled as it allows.
void tst_History::contextMenuUsesTheHistory()
{
    // At zeros this leaves no step. The history then holds the typing in B and the CLEAR.
    pressing("RESET")(form.get());
    typeInto(form.get(), "nmeBreg", "1");
    pressing("CLEAR")(form.get());
    // The menu is opened on a field that was never typed into: its Undo must still act on the
    // latest step of the whole panel.
    TEdit *l = field(form.get(), "nmeLreg");
    l->setFocus(Qt::TabFocusReason);

    // The first two entries, as in every field's menu.
    const auto menuAction = [&](const char *name, int place) {
        QTest::keyClick(l, Qt::Key_F10, Qt::ShiftModifier);
        QMenu *menu = nullptr;
        // QTRY_VERIFY contains a plain return, which does not fit a lambda that returns a pair, so
        // it stands in a small lambda of its own. A failure leaves that one alone, and menu may
        // still be null below.
        [&] { QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget()))); }();
        QAction *action = menu ? menu->actions().value(place) : nullptr;
        // An entry with another title at this place counts as not found, and the caller's check
        // then fails.
        if (action && !action->text().startsWith(name))
            action = nullptr;
        return std::make_pair(menu, action);
    };
    auto [menu, undo] = menuAction("&Undo", 0);
    QVERIFY(undo);
    QVERIFY(undo->isEnabled());
    // Triggering an action from code does not close its menu, so that is done apart, before the
    // fields are looked at.
    undo->trigger();
    menu->close();
    QCOMPARE(field(form.get(), "nmeBreg")->text(), "1");
    QCOMPARE(field(form.get(), "nmeLreg")->text(), "00000000");

    auto [again, redo] = menuAction("&Redo", 1);
    QVERIFY(redo);
    QVERIFY(redo->isEnabled());
    redo->trigger();
    again->close();
    QCOMPARE(fieldTexts(form.get()), textsOf([](int) { return QString(); }));

    auto [last, redoNone] = menuAction("&Redo", 1);
    // The only undone step has just been redone, so the entry is there but disabled.
    QVERIFY(!redoNone->isEnabled());
    last->close();
}

// Calls the click handler itself, without focus and key events. Equal commands in a row are not
// joined: a thousand increments are a thousand steps, and BC holds 1000 in sixteen binary digits.
void tst_History::thousandSteps()
{
    for (int i = 0; i < 1000; ++i)
        form->btnIncBCClick(nullptr);
    QCOMPARE(field(form.get(), "nmeBCreg")->text(), QString::number(1000, 2).rightJustified(16, '0'));
    QCOMPARE(form->history()->stack()->count(), 1000);
    for (int i = 0; i < 1000; ++i)
        form->undoStep();
    QCOMPARE(fieldTexts(form.get()), startTexts());
}

// Thirteen long texts pasted in again and again: the history never holds more than its
// bound, drops its oldest steps first, and the newest still undo exactly.
void tst_History::boundedByBytes()
{
    PanelHistory *history = form->history();
    history->setByteLimit(scaledBound);
    const auto pasteEverywhere = [&](QChar digit) {
        QGuiApplication::clipboard()->setText(QString(scaledText, digit));
        for (const QString &name : registerFieldNames()) {
            TEdit *edit = field(form.get(), name);
            // Focus by Tab selects the old text, so each paste replaces it and the field does not
            // grow. The program counter takes only sixteen characters of it.
            edit->setFocus(Qt::TabFocusReason);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            // Checked after each paste and not just at the end, since the bound has to hold at
            // every step.
            QVERIFY(history->heldBytes() <= history->byteLimit());
        }
    };
    pasteEverywhere(QLatin1Char('1'));
    for (int pair = 0; pair < 200; ++pair) {
        form->RESETClick(nullptr);
        QVERIFY(history->heldBytes() <= history->byteLimit());
        form->CLEARClick(nullptr);
        QVERIFY(history->heldBytes() <= history->byteLimit());
    }
    // Thirteen pastes and two hundred pairs of RESET and CLEAR: nothing has been dropped so far,
    // so the later loss comes from the pastes that follow.
    QCOMPARE(history->stack()->count(), 13 + 400);
    pasteEverywhere(QLatin1Char('0'));
    const Texts zeros = fieldTexts(form.get());
    pasteEverywhere(QLatin1Char('1'));
    // Every paste holds twice its text, the texts it found and left: the bound cannot keep
    // all of them.
    QVERIFY(history->stack()->count() < 13 + 400 + 26);
    // Only as much goes as the bound demands. Emptying the history would satisfy the bound too,
    // but not this.
    QVERIFY(history->heldBytes() > history->byteLimit() / 2);

    // The thirteen newest steps are the pastes of ones, and undoing them must give the zeros
    // before them exactly.
    for (int i = 0; i < 13; ++i)
        form->undoStep();
    QCOMPARE(fieldTexts(form.get()), zeros);
    while (history->stack()->canUndo())
        form->undoStep();
    // The oldest steps are gone: the panel stops short of its start.
    QVERIFY(fieldTexts(form.get()) != startTexts());
}

// CLEAR over thirteen texts that together hold more than the bound: the steps before it go,
// CLEAR itself stays undoable and says so, and Ctrl+Z brings every text back.
void tst_History::newestStepKeptWhateverItsSize()
{
    PanelHistory *history = form->history();
    history->setByteLimit(scaledBound);
    // A small step that the bound can drop once CLEAR comes.
    pressing("btnIncB", Qt::Key_Space)(form.get());
    // The bound in characters shared among thirteen fields, and 1024 more for each. With 4 MiB
    // that is 161,319 + 1024 = 162,343 characters a field, or 4,220,918 bytes for all, just over
    // the 4,194,304 allowed.
    const qsizetype each = scaledBound / qsizetype(sizeof(QChar)) / 13 + 1024;
    const Texts large = textsOf([each](int i) { return QString(each, QLatin1Char(i % 2 ? '1' : '0')); });
    setTexts(form.get(), large);
    pressing("CLEAR")(form.get());
    QCOMPARE(announced(*form), "all 13 registers cleared");
    // The increment has gone and CLEAR alone is left, though it is over the bound by itself: the
    // newest step is exempt.
    QCOMPARE(history->stack()->count(), 1);
    QVERIFY(history->heldBytes() > history->byteLimit());

    press(undoKey);
    QCOMPARE(announced(*form), "undid CLEAR, 13 registers back");
    QCOMPARE(fieldTexts(form.get()), large);
    press(redoKey);
    QCOMPARE(fieldTexts(form.get()), textsOf([](int) { return QString(); }));
    // The next step brings the bound back: the large one is the oldest now, and goes.
    pressing("RESET")(form.get());
    QVERIFY(history->heldBytes() <= history->byteLimit());
    QCOMPARE(history->stack()->count(), 1);
    // RESET's own step is intact: it found the fields empty and gives them back so. The large
    // texts can no longer be reached.
    press(undoKey);
    QCOMPARE(fieldTexts(form.get()), textsOf([](int) { return QString(); }));
}

// Three increments of B, each step as large as the other: with the bound at what two of them
// hold, the third drops the oldest alone; a byte less, and the one before it goes too.
void tst_History::stepsDroppedToTheByte_data()
{
    // Added to what two steps hold when measured, so the rows do not depend on how the history
    // counts a step's bytes.
    QTest::addColumn<qsizetype>("toSpare");
    QTest::addColumn<int>("kept");
    QTest::newRow("the bound exactly two steps") << qsizetype(0) << 2;
    QTest::newRow("a byte short of two steps") << qsizetype(-1) << 1;
}

void tst_History::stepsDroppedToTheByte()
{
    QFETCH(qsizetype, toSpare);
    QFETCH(int, kept);
    PanelHistory *history = form->history();
    const Action increment = pressing("btnIncB", Qt::Key_Space);
    increment(form.get());
    increment(form.get());
    QCOMPARE(history->stack()->count(), 2);
    // Measured after two steps and before the third, which alone can push the history over the
    // bound.
    history->setByteLimit(history->heldBytes() + toSpare);
    increment(form.get());
    QCOMPARE(field(form.get(), "nmeBreg")->text(), "00000011");
    QCOMPARE(history->stack()->count(), kept);
    QVERIFY(history->heldBytes() <= history->byteLimit());
    for (int step = 0; step < kept; ++step)
        form->undoStep();
    // B stands at 3 after three increments. With two steps kept, undo goes back to 1; with one
    // kept, only to 2.
    QCOMPARE(field(form.get(), "nmeBreg")->text(), kept == 2 ? "00000001" : "00000010");
}

// Over its bound the history takes its steps again after each new one; the typing still open
// stays open through that, and goes on as one step.
void tst_History::typingAtTheBoundOneStep()
{
    PanelHistory *history = form->history();
    // No step fits into one byte, so every key press puts the history over its bound. The three
    // digits must still join into one step.
    history->setByteLimit(1);
    typeInto(form.get(), "nmeBreg", "101");
    QCOMPARE(field(form.get(), "nmeBreg")->text(), "101");
    QCOMPARE(history->stack()->count(), 1);
    form->undoStep();
    QCOMPARE(field(form.get(), "nmeBreg")->text(), "00000000");
}

// A burst of typing that a move of the caret ended stays ended when the history takes its steps
// again over the bound: the typing after the move is a step of its own.
void tst_History::endedTypingStaysEndedAtTheBound()
{
    PanelHistory *history = form->history();
    TEdit *b = field(form.get(), "nmeBreg");
    pressing("btnIncB", Qt::Key_Space)(form.get());
    typeInto(form.get(), "nmeBreg", "1");
    // The increment's step, larger than the next, is the one the bound drops.
    history->setByteLimit(history->heldBytes());
    // Ends the burst and puts the caret before the 1, so the 0 is inserted there and the text
    // becomes 01.
    QTest::keyClick(b, Qt::Key_Left);
    QTest::keyClicks(b, "0");
    QCOMPARE(b->text(), "01");
    // The two bursts remain, and undo takes back the second alone. Had the first been opened
    // again, a single undo would have gone past the 1 to the text before it.
    QCOMPARE(history->stack()->count(), 2);
    form->undoStep();
    QCOMPARE(b->text(), "1");
}

// The announcement expected after each action: the last one made, so a row that ends with undo
// hears about the undo and not about the command before it.
void tst_History::undoAndRedoSaid_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("said");

    QTest::newRow("undo CLEAR") << Action([](TForm1 *f) {
        pressing("CLEAR")(f);
        press(undoKey);
    }) << "undid CLEAR, 13 registers back";
    QTest::newRow("redo CLEAR") << Action([](TForm1 *f) {
        pressing("CLEAR")(f);
        press(undoKey);
        press(redoKey);
    }) << "redid CLEAR, 13 registers changed";
    // Undo names both texts and their values in the direction it went, from 16 back to 15. The
    // further readings describe the value that is there now.
    QTest::newRow("undo increment") << Action([](TForm1 *f) {
        field(f, "nmeBreg")->setText("00001111");
        pressing("btnIncB", Qt::Key_Space)(f);
        press(undoKey);
    }) << "undid Increment, B Register 00010000 to 00001111, 16 to 15, hexadecimal 10 to 0F, "
          "signed 15, octal 017, ASCII SI";
    // With a text that is no binary number, only the two texts are said, without values.
    QTest::newRow("undo typing") << Action([](TForm1 *f) {
        typeInto(f, "nmeACC", "1x");
        press(undoKey);
    }) << "undid typing, Accumulator 1x to 00000000";
    // Sets the text outside the history, then focuses by Tab so that all of it is selected. A
    // paste therefore replaces it and a cut takes the whole.
    const auto accumulator = [](TForm1 *f, const QString &text) {
        TEdit *acc = field(f, "nmeACC");
        acc->setText(text);
        acc->setFocus(Qt::TabFocusReason);
        return acc;
    };
    QTest::newRow("undo paste") << Action([accumulator](TForm1 *f) {
        accumulator(f, "00000000");
        QGuiApplication::clipboard()->setText("ab");
        press(QKeySequence(Qt::CTRL | Qt::Key_V));
        press(undoKey);
    }) << "undid paste, Accumulator ab to 00000000";
    QTest::newRow("undo cut") << Action([accumulator](TForm1 *f) {
        accumulator(f, "ab");
        press(QKeySequence(Qt::CTRL | Qt::Key_X));
        press(undoKey);
    }) << "undid cut, Accumulator empty to ab";
    QTest::newRow("undo drop") << Action([accumulator](TForm1 *f) {
        TEdit *acc = accumulator(f, QString());
        QMimeData data;
        data.setText("ab");
        const QPoint at = acc->rect().center();
        // The enter event has to come first: it makes the field the target of the drag, and Qt
        // delivers the drop to that target.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(acc, &enter);
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(acc, &dropped);
        press(undoKey);
    }) << "undid drop, Accumulator ab to empty";
    // Assistive software edits through the accessibility interface, past the keyboard. The change
    // is a step all the same, and is named after its source.
    QTest::newRow("undo a screen reader's insertion") << Action([accumulator](TForm1 *f) {
        TEdit *acc = accumulator(f, QString());
        QAccessible::queryAccessibleInterface(acc)->editableTextInterface()->insertText(0, "ab");
        press(undoKey);
    }) << "undid screen reader's insertion, Accumulator ab to empty";
    QTest::newRow("undo a screen reader's deletion") << Action([accumulator](TForm1 *f) {
        TEdit *acc = accumulator(f, "ab");
        QAccessible::queryAccessibleInterface(acc)->editableTextInterface()->deleteText(0, 2);
        press(undoKey);
    }) << "undid screen reader's deletion, Accumulator empty to ab";
    // Opens the field's own menu and triggers the entry whose title starts as given. The shortcut
    // that may follow the title is thereby ignored.
    const auto fromTheMenu = [accumulator](const QString &text, const QString &entry) {
        return Action([=](TForm1 *f) {
            TEdit *acc = accumulator(f, text);
            QGuiApplication::clipboard()->setText("ab");
            QTest::keyClick(acc, Qt::Key_F10, Qt::ShiftModifier);
            QMenu *menu = nullptr;
            QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
            for (QAction *action : menu->actions()) {
                if (action->text().startsWith(entry))
                    action->trigger();
            }
            // The menu is closed before the undo key is pressed, so that the key reaches the
            // field.
            menu->close();
            press(undoKey);
        });
    };
    QTest::newRow("undo the menu's Paste") << fromTheMenu("00000000", "&Paste") << "undid paste, Accumulator ab to 00000000";
    QTest::newRow("undo the menu's Cut") << fromTheMenu("ab", "Cu&t") << "undid cut, Accumulator empty to ab";
    QTest::newRow("undo the menu's Delete") << fromTheMenu("ab", "Delete") << "undid delete, Accumulator empty to ab";
    QTest::newRow("CLEAR") << pressing("CLEAR") << "all 13 registers cleared";
    // A command that changes nothing leaves no step, yet it is not silent: it says why nothing
    // happened.
    QTest::newRow("RESET at zeros") << pressing("RESET") << "all registers already reset";
    QTest::newRow("Apply_PC of the same address") << pressing("Apply_PC_to_Address")
                                                  << "Address Lines already 0000000000000000";
    // Past the digits, so that the caret the click places is on no bit, which it would say.
    QTest::newRow("click into PC of the same address: nothing") << Action([](TForm1 *f) {
        // Leaves a known announcement. The click that follows must add none, so RESET's is still
        // the last one.
        pressing("RESET")(f);
        TEdit *pc = field(f, "nmePC");
        QTest::mouseClick(pc, Qt::LeftButton, {}, QPoint(pc->width() - 3, pc->height() / 2));
        // Confirms that the click landed behind the last of the sixteen digits.
        QCOMPARE(pc->cursorPosition(), 16);
    }) << "all registers already reset";
    // The address lines take the text as it is, though 1x is not a number.
    QTest::newRow("click into PC of another address") << Action([](TForm1 *f) {
        field(f, "nmePC")->setText("1x");
        clickingInto("nmePC")(f);
    }) << "Address Lines 0000000000000000 to 1x";
}

void tst_History::undoAndRedoSaid()
{
    QFETCH(Action, action);
    QFETCH(QString, said);
    action(form.get());
    QCOMPARE(announced(*form), said);
}

// A run is a start and a length within the new text. Removed characters are not there to be
// marked, so a neighbour of the gap stands in for them.
void tst_History::changedCharacters_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QList<CharacterRun>>("runs");

    using Runs = QList<CharacterRun>;
    // The carry changes places 3 to 7, so the run starts at 3 and is 5 long.
    QTest::newRow("carry through four bits") << "00001111" << "00010000" << Runs{{3, 5}};
    QTest::newRow("same") << "0101" << "0101" << Runs{};
    QTest::newRow("apart") << "0000" << "1001" << Runs{{0, 1}, {3, 1}};
    QTest::newRow("longer") << "01" << "0111" << Runs{{2, 2}};
    // The first 0 and the last 1 are common to both texts; the two characters between them are the
    // new ones.
    QTest::newRow("longer, last differs") << "01" << "0011" << Runs{{1, 2}};
    QTest::newRow("shorter") << "0101" << "1" << Runs{{0, 1}};
    // The deletion was at the end, so no character follows the gap and the one before it is
    // marked.
    QTest::newRow("shorter, same start: the one before the gap") << "0101" << "01" << Runs{{1, 1}};
    QTest::newRow("from empty") << "" << "abc" << Runs{{0, 3}};
    // No character is left that could carry a mark.
    QTest::newRow("to empty") << "abc" << "" << Runs{};
    QTest::newRow("every other") << "000000" << "101010" << Runs{{0, 1}, {2, 1}, {4, 1}};
    QTest::newRow("unicode") << "aΩb" << "aωb" << Runs{{1, 1}};
    QTest::newRow("first deleted, undone") << "0101010" << "10101010" << Runs{{0, 1}};
    QTest::newRow("first deleted: the one after the gap") << "10101010" << "0101010" << Runs{{0, 1}};
    // Compared place by place, everything from the third character could look different. Finding
    // the inserted 1 limits the mark to it.
    QTest::newRow("inserted inside") << "10010" << "101010" << Runs{{2, 1}};
    QTest::newRow("deleted inside") << "101010" << "10010" << Runs{{2, 1}};
    QTest::newRow("replaced and inserted apart") << "abcdef" << "aXcdeYf" << Runs{{1, 1}, {5, 1}};
    // b and e are gone. c now stands at 1 where b was, and f at 3 where e was, so these two are
    // marked.
    QTest::newRow("two deleted apart") << "abcdef" << "acdf" << Runs{{1, 1}, {3, 1}};
    QTest::newRow("a selection pasted over") << "00001111" << "0011" << Runs{{2, 1}};
    QTest::newRow("every bit turned over") << "00000000" << "11111111" << Runs{{0, 8}};
    QTest::newRow("nothing in common, longer") << "x0000y" << "x11111y" << Runs{{1, 5}};
    QTest::newRow("nothing in common, shorter") << "x00000y" << "x1111y" << Runs{{1, 4}};
    QTest::newRow("nothing in common beyond Latin-1") << "xΩΩy" << "xωωωy" << Runs{{1, 3}};
    const QString shifted = QString("10").repeated(5000);
    // Only the first character was removed and one added at the end; the 9,998 between them merely
    // moved and stay unmarked.
    QTest::newRow("shifted by one, 10,000 characters") << QString("01").repeated(5000) << shifted
                                                       << Runs{{0, 1}, {9999, 1}};

    // 300 deletions, more than the search takes on: the middles compared place by place.
    Runs everyOther;
    // Places 1, 3, 5 up to 299: where the first 300 characters of the repeated ab hold a b and the
    // new text an a.
    for (qsizetype at = 1; at < 300; at += 2)
        everyOther.append({at, 1});
    QTest::newRow("more edits than searched") << QString("ab").repeated(300) << QString(300, 'a') << everyOther;

    const QString zeros(mebibyte, '0');
    const QString alternating = QString("01").repeated(mebibyte / 2);
    QTest::newRow("1 MiB, one inserted in the middle")
        << zeros << QString(zeros).insert(mebibyte / 2, '1') << Runs{{mebibyte / 2, 1}};
    QTest::newRow("1 MiB, one deleted near the start")
        << alternating << QString(alternating).remove(10, 1) << Runs{{10, 1}};
    QTest::newRow("1 MiB, every character other") << zeros << QString(mebibyte, '1') << Runs{{0, mebibyte}};
    QString farApart = zeros;
    farApart[5] = '1';
    farApart[mebibyte - 5] = '1';
    // Equal lengths, with almost the whole text between the two replacements. That part must not
    // be marked.
    QTest::newRow("1 MiB, two replaced far apart") << zeros << farApart << Runs{{5, 1}, {mebibyte - 5, 1}};
    // Past the middle's limit the plain comparison marks everything behind the deletion.
    QString deletedAndReplaced = QString(alternating).remove(5, 1);
    // One character shorter than a mebibyte after the deletion, so the run from 5 to the end is
    // mebibyte - 1 - 5 long.
    deletedAndReplaced.back() = 'x';
    QTest::newRow("1 MiB, deleted and replaced far apart")
        << alternating << deletedAndReplaced << Runs{{5, mebibyte - 6}};
}

void tst_History::changedCharacters()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QList<CharacterRun>, runs);
    // The leading colons reach the function under test; without them the name would mean this
    // class's own slot.
    QCOMPARE(::changedCharacters(before, after), runs);
}

// The increment's carry is marked; the marks go with the next step and come back with undo,
// and the text itself is the text alone.
void tst_History::changedBitsMarked()
{
    using Runs = QList<CharacterRun>;
    TEdit *b = field(form.get(), "nmeBreg");
    b->setText("00001111");
    pressing("btnIncB", Qt::Key_Space)(form.get());
    QCOMPARE(form->history()->marks()->of(b), (Runs{{3, 5}}));
    QCOMPARE(b->text(), "00010000");
    // Screen readers get the digits alone: marking is drawing and adds nothing to the value.
    QCOMPARE(QAccessible::queryAccessibleInterface(b)->text(QAccessible::Value), "00010000");

    // RESET turns 00010000 into zeros, so one digit changed and one is marked. C held zeros
    // already and gets no mark.
    pressing("RESET")(form.get());
    QCOMPARE(form->history()->marks()->of(b), (Runs{{3, 1}}));
    QCOMPARE(form->history()->marks()->of(field(form.get(), "nmeCreg")), Runs{});
    press(undoKey);
    QCOMPARE(form->history()->marks()->of(b), (Runs{{3, 1}}));
    // The way back from 00010000 to 00001111 changes the same five places as the way there, and
    // the redo below does so again.
    press(undoKey);
    QCOMPARE(b->text(), "00001111");
    QCOMPARE(form->history()->marks()->of(b), (Runs{{3, 5}}));
    press(redoKey);
    QCOMPARE(form->history()->marks()->of(b), (Runs{{3, 5}}));

    typeInto(form.get(), "nmeCreg", "1");
    // Typing in C is a new step, so the marks in B belong to an older one and go.
    QCOMPARE(form->history()->marks()->of(b), Runs{});
}

// D holds 10101010; Home, Delete, Ctrl+Z: the one character that came back is marked, and
// redone, the one that now stands where it was.
void tst_History::undoneDeletionMarksItsCharacter()
{
    using Runs = QList<CharacterRun>;
    TEdit *d = field(form.get(), "nmeDreg");
    d->setText("10101010");
    d->setFocus(Qt::TabFocusReason);
    // Tab has selected the whole text. Home takes that selection away, or Delete would remove all
    // eight digits.
    QTest::keyClick(d, Qt::Key_Home);
    QTest::keyClick(d, Qt::Key_Delete);
    QCOMPARE(d->text(), "0101010");
    press(undoKey);
    QCOMPARE(d->text(), "10101010");
    QCOMPARE(form->history()->marks()->of(d), (Runs{{0, 1}}));
    press(redoKey);
    QCOMPARE(d->text(), "0101010");
    QCOMPARE(form->history()->marks()->of(d), (Runs{{0, 1}}));
}

// The caret goes behind the text that came: behind what undo restored, or behind what redo put in.
// A deletion at the start therefore gives 1 when undone, behind the returned digit, and 0 when
// redone.
void tst_History::caretWhereTheChangeWas_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<std::function<void(TEdit *)>>("change");
    QTest::addColumn<int>("undoneCaret");
    QTest::addColumn<int>("redoneCaret");

    // Typing inserts at 3 and adds two characters. Undone, nothing stands in their place, so the
    // caret is at 3; redone, it is behind them at 5.
    QTest::newRow("typed in the middle") << "00000000" << std::function<void(TEdit *)>([](TEdit *b) {
        QTest::keyClick(b, Qt::Key_Home);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(b, Qt::Key_Right);
        QTest::keyClicks(b, "11");
    }) << 3 << 5;
    QTest::newRow("typed at the start") << "00000000" << std::function<void(TEdit *)>([](TEdit *b) {
        QTest::keyClick(b, Qt::Key_Home);
        QTest::keyClick(b, Qt::Key_1);
    }) << 0 << 1;
    QTest::newRow("deleted at the start") << "10101010" << std::function<void(TEdit *)>([](TEdit *b) {
        QTest::keyClick(b, Qt::Key_Home);
        QTest::keyClick(b, Qt::Key_Delete);
    }) << 1 << 0;
    // Three digits from 2 on are replaced by one. Undo puts the caret behind the three at 5, redo
    // behind the one at 3.
    QTest::newRow("pasted over a selection") << "00000000" << std::function<void(TEdit *)>([](TEdit *b) {
        QGuiApplication::clipboard()->setText("1");
        b->setSelection(2, 3);
        QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier);
    }) << 5 << 3;
}

// Ctrl+Z puts the caret where the change it undid was, and so does the redo, not at the end.
void tst_History::caretWhereTheChangeWas()
{
    QFETCH(QString, start);
    QFETCH(std::function<void(TEdit *)>, change);
    QFETCH(int, undoneCaret);
    QFETCH(int, redoneCaret);

    TEdit *b = field(form.get(), "nmeBreg");
    b->setText(start);
    b->setFocus(Qt::TabFocusReason);
    change(b);
    const QString changed = b->text();
    press(undoKey);
    QCOMPARE(b->text(), start);
    QCOMPARE(b->cursorPosition(), undoneCaret);
    // The marks stay on their characters as the caret moves.
    const QImage drawn = b->grab().toImage();
    form->history()->marks()->mark(b, {});
    // The arguments run from the changed text to the start text, the direction of the undo.
    // Setting the same marks afresh, with the caret already in place, must give the same picture.
    form->history()->marks()->mark(b, ::changedCharacters(changed, start));
    QCOMPARE(b->grab().toImage(), drawn);
    press(redoKey);
    QCOMPARE(b->text(), changed);
    QCOMPARE(b->cursorPosition(), redoneCaret);
}

// Marked digits are drawn unlike unmarked ones; the rest of the field is drawn as before.
// A command's step takes the marks of the step before from every field it leaves alone, and
// so does an undo.
void tst_History::marksLeaveTheFieldsAStepLeftAlone_data()
{
    QTest::addColumn<Action>("step");
    QTest::addColumn<QString>("changed");

    QTest::newRow("Increment C") << pressing("btnIncC", Qt::Key_Space) << "nmeCreg";
    QTest::newRow("Decrement HL") << pressing("btnDecHL", Qt::Key_Space) << "nmeHLreg";
    // The undo takes back B's second increment, so B is marked again, while the older mark in C
    // must be gone.
    QTest::newRow("an undo in B after Increment C") << Action([](TForm1 *f) {
        pressing("btnIncC", Qt::Key_Space)(f);
        pressing("btnIncB", Qt::Key_Space)(f);
        press(undoKey);
    }) << "nmeBreg";
}

void tst_History::marksLeaveTheFieldsAStepLeftAlone()
{
    QFETCH(Action, step);
    QFETCH(QString, changed);
    TEdit *b = field(form.get(), "nmeBreg");
    b->setText("00001111");
    pressing("btnIncB", Qt::Key_Space)(form.get());
    // B has to be marked first, or the rows would not show that the next step takes its marks
    // away.
    QCOMPARE(form->history()->marks()->of(b), (QList<CharacterRun>{{3, 5}}));
    step(form.get());
    for (const QString &name : registerFieldNames()) {
        const bool marked = !form->history()->marks()->of(field(form.get(), name)).isEmpty();
        // Holds in both directions: the changed field must be marked and the other twelve must
        // not.
        QVERIFY2(marked == (name == changed), qPrintable(name));
    }
}

// Compares pictures of the field with and without marks, column by column. The places of the
// digits come from the caret's rectangle, so the test does not depend on a font's width.
void tst_History::marksDrawn()
{
    TEdit *b = field(form.get(), "nmeBreg");
    b->setText("00001111");
    const auto xOf = [b](int position) {
        b->setCursorPosition(position);
        return b->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    };
    const int markStart = xOf(3);
    const int textEnd = xOf(8);
    // Measured last, which leaves the caret at the start of the text.
    const int textStart = xOf(0);
    // Without the focus the field draws no caret, which could otherwise blink in one picture and
    // not in the other.
    form->findChild<QWidget *>("RESET")->setFocus();
    b->setText("00010000");
    const QImage plain = b->grab().toImage();
    form->history()->marks()->mark(b, {{3, 5}});
    const QImage marked = b->grab().toImage();
    QCOMPARE(marked.size(), plain.size());
    const auto columnsDiffer = [&](int from, int to) {
        for (int x = from; x < to; ++x) {
            for (int y = 0; y < plain.height(); ++y) {
                if (plain.pixel(x, y) != marked.pixel(x, y))
                    return true;
            }
        }
        return false;
    };
    // The columns left of the mark must be the same, but for two pixels beside it where its edge
    // may reach.
    QVERIFY(!columnsDiffer(0, std::max(textStart, markStart - 2)));
    QVERIFY(columnsDiffer(markStart, textEnd));
    form->history()->marks()->mark(b, {});
    // Taking the marks away has to restore the picture entirely, with no trace of them left.
    QCOMPARE(b->grab().toImage(), plain);
}

// A text as long as the one it replaces, or longer, is written after its marks are set, a
// shorter one before: either way they are drawn as if set after it.
void tst_History::marksWithTheText_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("programCounter");
    QTest::addColumn<QList<CharacterRun>>("marks");

    // The single 0 is the common start, and the other fifteen characters are new.
    QTest::newRow("longer") << "0" << "0000000011111111" << QList<CharacterRun>{{1, 15}};
    QTest::newRow("as long") << "0000000000000000" << "0000000011111111" << QList<CharacterRun>{{8, 8}};
    // The common start 0 and the common end 1 are all that is left, so the mark goes to the
    // character behind the gap, at 1.
    QTest::newRow("shorter") << "0000000011111111" << "01" << QList<CharacterRun>{{1, 1}};
}

void tst_History::marksWithTheText()
{
    QFETCH(QString, address);
    QFETCH(QString, programCounter);
    QFETCH(QList<CharacterRun>, marks);

    TEdit *addressLines = field(form.get(), "nmeADDR");
    addressLines->setText(address);
    field(form.get(), "nmePC")->setText(programCounter);
    pressing("Apply_PC_to_Address")(form.get());
    QCOMPARE(addressLines->text(), programCounter);
    QCOMPARE(form->history()->marks()->of(addressLines), marks);
    const QImage written = addressLines->grab().toImage();
    form->history()->marks()->mark(addressLines, {});
    // Shows that the marks were visible in the first picture; two pictures without marks would
    // match as well and prove nothing.
    QVERIFY(addressLines->grab().toImage() != written);
    form->history()->marks()->mark(addressLines, marks);
    QCOMPARE(addressLines->grab().toImage(), written);
}

// One line for each field, in panel order: name, quoted text, then readings. A text that is no
// number has the quotes alone, and one shorter than its field has no signed value.
void tst_History::report_data()
{
    QTest::addColumn<Texts>("texts");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("start") << startTexts()
                           << QStringList{
                                  "Address Lines: \"0000000000000000\", hexadecimal 0000, decimal 0, signed 0, octal 000000, split octal 000 000",
                                  "Program Counter: \"0000000000000000\", hexadecimal 0000, decimal 0, signed 0, octal 000000, split octal 000 000",
                                  "Data Lines: \"00000000\", hexadecimal 00, decimal 0, signed 0, octal 000, ASCII NUL",
                                  "Accumulator: \"00000000\", hexadecimal 00, decimal 0, signed 0, octal 000, ASCII NUL",
                                  "B Register: \"00000000\", hexadecimal 00, decimal 0, signed 0, octal 000, ASCII NUL",
                                  "C Register: \"00000000\", hexadecimal 00, decimal 0, signed 0, octal 000, ASCII NUL",
                                  "D Register: \"00000000\", hexadecimal 00, decimal 0, signed 0, octal 000, ASCII NUL",
                                  "E Register: \"00000000\", hexadecimal 00, decimal 0, signed 0, octal 000, ASCII NUL",
                                  "H Register: \"00000000\", hexadecimal 00, decimal 0, signed 0, octal 000, ASCII NUL",
                                  "L Register: \"00000000\", hexadecimal 00, decimal 0, signed 0, octal 000, ASCII NUL",
                                  "BC Register: \"0000000000000000\", hexadecimal 0000, decimal 0, signed 0, octal 000000, split octal 000 000",
                                  "DE Register: \"0000000000000000\", hexadecimal 0000, decimal 0, signed 0, octal 000000, split octal 000 000",
                                  "HL Register: \"0000000000000000\", hexadecimal 0000, decimal 0, signed 0, octal 000000, split octal 000 000",
                              };
    // Starts from the zeros and changes six fields, so plain lines stand between the special ones
    // and show that a line depends on its own field only.
    Texts mixed = startTexts();
    mixed["nmeADDR"] = "1111111111111111";
    mixed["nmeDATA"] = "";
    mixed["nmeBreg"] = "00001111";
    mixed["nmeCreg"] = "12ab";
    mixed["nmeDreg"] = "101";
    mixed["nmeBCreg"] = "Ω 1";
    QStringList lines{
        "Address Lines: \"1111111111111111\", hexadecimal FFFF, decimal 65535, signed -1, octal 177777, split octal 377 377",
        "Program Counter: \"0000000000000000\", hexadecimal 0000, decimal 0, signed 0, octal 000000, split octal 000 000",
        "Data Lines: \"\"",
        "Accumulator: \"00000000\", hexadecimal 00, decimal 0, signed 0, octal 000, ASCII NUL",
        "B Register: \"00001111\", hexadecimal 0F, decimal 15, signed 15, octal 017, ASCII SI",
        "C Register: \"12ab\"",
        "D Register: \"101\", hexadecimal 05, decimal 5, octal 005, ASCII ENQ",
        "E Register: \"00000000\", hexadecimal 00, decimal 0, signed 0, octal 000, ASCII NUL",
        "H Register: \"00000000\", hexadecimal 00, decimal 0, signed 0, octal 000, ASCII NUL",
        "L Register: \"00000000\", hexadecimal 00, decimal 0, signed 0, octal 000, ASCII NUL",
        "BC Register: \"Ω 1\"",
        "DE Register: \"0000000000000000\", hexadecimal 0000, decimal 0, signed 0, octal 000000, split octal 000 000",
        "HL Register: \"0000000000000000\", hexadecimal 0000, decimal 0, signed 0, octal 000000, split octal 000 000",
    };
    QTest::newRow("mixed") << mixed << lines;

    // Texts that unquoted lines would confuse: the word empty and none, a line break, quotes.
    Texts alike = startTexts();
    alike["nmeDATA"] = "empty";
    alike["nmeACC"] = "";
    alike["nmeBreg"] = "0000\n1111";
    alike["nmeCreg"] = "\"quoted\", hexadecimal 0F";
    alike["nmeDreg"] = "back\\slash\\n";
    alike["nmeEreg"] = "\t\r\u0007";
    // A character made of a proper surrogate pair stays readable, while the line separator is
    // escaped because it could break the line.
    alike["nmeHreg"] = "𝄞 \u2028";
    alike["nmeLreg"] = QString(1, QChar(0xd834));
    // The row above has its own copy of the list, so the lines can be reused here. The index is
    // the field's place in the panel; DE and HL keep their lines of zeros.
    lines[2] = "Data Lines: \"empty\"";
    lines[3] = "Accumulator: \"\"";
    lines[4] = "B Register: \"0000\\n1111\"";
    lines[5] = "C Register: \"\\\"quoted\\\", hexadecimal 0F\"";
    lines[6] = "D Register: \"back\\\\slash\\\\n\"";
    lines[7] = "E Register: \"\\t\\r\\u0007\"";
    lines[8] = "H Register: \"𝄞 \\u2028\"";
    lines[9] = "L Register: \"\\uD834\"";
    lines[10] = "BC Register: \"0000000000000000\", hexadecimal 0000, decimal 0, signed 0, octal 000000, split octal 000 000";
    lines[0] = "Address Lines: \"0000000000000000\", hexadecimal 0000, decimal 0, signed 0, octal 000000, split octal 000 000";
    QTest::newRow("texts read alike without quotes") << alike << lines;
}

void tst_History::report()
{
    QFETCH(Texts, texts);
    QFETCH(QStringList, lines);
    setTexts(form.get(), texts);
    // The last line ends with a line break too.
    QCOMPARE(form->panelText(), lines.join('\n') + '\n');
}

// Ctrl+Shift+C puts the whole panel on the clipboard, each text whole; Ctrl+Shift+R says it,
// long texts shortened. Both say what they did.
void tst_History::copiedAndRead()
{
    const QString long_ = QString(200, QLatin1Char('1'));
    field(form.get(), "nmeHLreg")->setText(long_);
    field(form.get(), "nmeBreg")->setFocus(Qt::TabFocusReason);
    // Emptied first, so that the text read below can only come from this key press.
    QGuiApplication::clipboard()->clear();
    press(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    const QString copied = QGuiApplication::clipboard()->text();
    QCOMPARE(copied, form->panelText());
    QVERIFY(copied.contains("HL Register: \"" + long_ + "\", hexadecimal "));
    // Too long for the field: no readings past hexadecimal and decimal.
    QVERIFY(copied.section("HL Register: ", 1).section('\n', 0, 0).contains(QRegularExpression(", decimal [0-9]+$")));
    QCOMPARE(announced(*form), "all 13 registers copied");
    // The focused field must not take the shortcut as input.
    QCOMPARE(field(form.get(), "nmeBreg")->text(), "00000000");

    press(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
    const QString said = announced(*form);
    QVERIFY2(said.startsWith("Address Lines: 0000000000000000, hexadecimal 0000, decimal 0, signed 0, octal 000000, "
                            "split octal 000 000; Program Counter: "),
             qPrintable(said));
    // Said, a long text keeps its first and last twenty characters. The copy above keeps all two
    // hundred.
    QVERIFY(said.contains("HL Register: 11111111111111111111…11111111111111111111, hexadecimal"));
    // Thirteen entries have twelve separators between them, so no field is left out.
    QCOMPARE(said.count("; "), 12);
}

// The wipe has to change the panel, or the paste would have nothing to restore. Fields that are
// all empty therefore need RESET, since CLEAR would leave them as they are.
void tst_History::pastedBack_data()
{
    QTest::addColumn<Texts>("texts");
    QTest::addColumn<Action>("wipe");

    QTest::newRow("start") << startTexts() << pressing("CLEAR");
    QTest::newRow("every field empty") << textsOf([](int) { return QString(); }) << pressing("RESET");
    // Quotes, backslashes, line breaks, control characters, lone surrogates and outer spaces, all
    // of which must survive the way through text. The last one is six plain characters that look
    // like an escape and may not come back as an A. The second goes to the program counter and
    // keeps within its sixteen.
    const Texts everyKind = inPanelOrder({
        "", "\"\\\n\r\t𝄞 x, y: z", "empty", "0000\n1111", "\"quoted\", hexadecimal 0F",
        "back\\slash\\n", "\t\r\u0007\u007f", "𝄞😀 Ωé\u0301", QString(1, QChar(0xd834)) + "1",
        "1" + QString(1, QChar(0xdd1e)), "\u2028\u2029\ufeff", "  spaces  ", "\\u0041",
    });
    QTest::newRow("every kind of text") << everyKind << pressing("CLEAR");
    QTest::newRow("line breaks") << textsOf([](int i) { return QStringLiteral("\n%1\r\n").arg(i); })
                                 << pressing("CLEAR");
    // The program counter takes no more than 16 characters from a paste.
    Texts huge = textsOf([](int i) { return QString(mebibyte, QLatin1Char(i % 2 ? '1' : '\n')); });
    // Exactly as many as the field accepts. The quotes are escaped on the clipboard, so the limit
    // must be applied to the text read back and not to its longer written form.
    huge["nmePC"] = QString(16, QLatin1Char('"'));
    QTest::newRow("a mebibyte each") << huge << pressing("CLEAR");
}

// Ctrl+Shift+C, a wipe, Ctrl+Shift+V: the thirteen texts as they were.
void tst_History::pastedBack()
{
    QFETCH(Texts, texts);
    QFETCH(Action, wipe);
    setTexts(form.get(), texts);
    field(form.get(), "nmeBreg")->setFocus(Qt::TabFocusReason);
    press(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    wipe(form.get());
    // Makes certain that the wipe did its work before the paste is judged.
    QVERIFY(fieldTexts(form.get()) != texts);
    press(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    QVERIFY(fieldTexts(form.get()) == texts); // not printed: a mebibyte each
}

// The fields named, by any of their names, set as one step, said; undone whole.
void tst_History::pasteIsOneStepSaid()
{
    // Three ways to name a field: with a space, with an underscore and by its object name. The
    // readings behind the Accumulator's quoted text are passed over; the text in quotes is what is
    // set.
    const QString pasted = "B Register: \"1\"\nC_Register: \"10\"\nnmeDreg: \"11\"\n"
                           "Accumulator: \"100\", hexadecimal 04, decimal 4\nProgram Counter: \"101\"\n";
    QGuiApplication::clipboard()->setText(pasted);
    field(form.get(), "nmeHLreg")->setFocus(Qt::TabFocusReason);
    const int steps = form->history()->stack()->count();
    press(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    Texts expected = startTexts();
    expected["nmeBreg"] = "1";
    expected["nmeCreg"] = "10";
    expected["nmeDreg"] = "11";
    expected["nmeACC"] = "100";
    expected["nmePC"] = "101";
    QCOMPARE(fieldTexts(form.get()), expected);
    QCOMPARE(announced(*form), "5 registers pasted");
    // Five fields in one step, so a single undo takes all of them back.
    QCOMPARE(form->history()->stack()->count(), steps + 1);

    press(undoKey);
    QCOMPARE(fieldTexts(form.get()), startTexts());
    QCOMPARE(announced(*form), "undid paste of the panel, 5 registers back");
    press(redoKey);
    QCOMPARE(fieldTexts(form.get()), expected);

    press(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    QCOMPARE(announced(*form), "nothing pasted: the registers already hold these texts");
    // Pasting what the fields already hold is announced but adds no step.
    QCOMPARE(form->history()->stack()->count(), steps + 1);
}

// A paste reads the fields' names as they are when it comes, though the last paste read others.
void tst_History::pasteTakesTheNamesOfTheMoment()
{
    TEdit *b = field(form.get(), "nmeBreg");
    b->setFocus(Qt::TabFocusReason);
    QGuiApplication::clipboard()->setText("B Register: \"1\"\n");
    press(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    QCOMPARE(b->text(), "1");

    // Renamed after a paste has already used the old name, so names remembered from that paste
    // would be out of date.
    b->setAccessibleName("Register B");
    // Lower case on purpose: capitals do not matter in a name.
    QGuiApplication::clipboard()->setText("register b: \"10\"\n");
    press(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    QCOMPARE(b->text(), "10");
    QGuiApplication::clipboard()->setText("B Register: \"11\"\n");
    press(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    QCOMPARE(b->text(), "10");
    // The old name is refused, and B keeps the text from the second paste.
    QCOMPARE(announced(*form), "line 1: no register named B Register");
    QToolTip::hideText();
}

// Most texts here begin with a good line for B. If lines were applied as they are read, B would
// have changed by the time the bad line is met; the whole text must be checked first. Refusals
// count lines from 1.
void tst_History::badPasteChangesNothing_data()
{
    QTest::addColumn<Action>("putOnClipboard");
    QTest::addColumn<QString>("refusal");

    const auto text = [](const QString &clip) {
        return Action([clip](TForm1 *) { QGuiApplication::clipboard()->setText(clip); });
    };
    QTest::newRow("unknown name") << text("B Register: \"1\"\nData Lines: \"\"\nQ: \"1\"")
                                  << "line 3: no register named Q";
    // The same register under two spellings, which counts as naming it twice.
    QTest::newRow("a name twice") << text("B Register: \"1\"\nData Lines: \"\"\nB_Register: \"0\"")
                                  << "line 3: B Register named twice, first on line 1";
    QTest::newRow("not a panel's line") << text("B Register: \"1\"\n00001111")
                                        << "line 2: no colon after a register's name";
    // Seventeen digits for a field that takes sixteen: refused, not cut short.
    QTest::newRow("the program counter over its limit")
        << text("B Register: \"1\"\nnmePC: \"00000000000000000\"")
        << "line 2: Program Counter takes at most 16 characters, not 17";
    // At two bytes a character, half the bound and one more is just two bytes over it.
    QTest::newRow("larger than the history's bound") << text(QString(PanelHistory::defaultByteLimit / 2 + 1, QLatin1Char(' ')))
                                                     << "the text is larger than the history's bound of 64 MiB";
    QTest::newRow("no text") << Action([](TForm1 *) {
        // The clipboard takes ownership of the data, so it is not deleted here. The bytes would
        // make a good line, but they are not offered as text.
        auto *data = new QMimeData;
        data->setData("application/octet-stream", "B Register: \"1\"");
        QGuiApplication::clipboard()->setMimeData(data);
    }) << "the clipboard holds no text";
    QTest::newRow("nothing") << Action([](TForm1 *) { QGuiApplication::clipboard()->clear(); })
                             << "the clipboard holds no text";
}

// A paste that cannot be taken whole changes nothing and says why, shown beside the focus.
void tst_History::badPasteChangesNothing()
{
    QFETCH(Action, putOnClipboard);
    QFETCH(QString, refusal);
    // Leaves a step in the history, so that the refusal can be seen to neither add nor remove one.
    typeInto(form.get(), "nmeCreg", "1");
    const Texts before = fieldTexts(form.get());
    const int steps = form->history()->stack()->count();
    putOnClipboard(form.get());
    press(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    QCOMPARE(fieldTexts(form.get()), before);
    QCOMPARE(form->history()->stack()->count(), steps);
    QCOMPARE(announced(*form), refusal);
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), refusal);
    // Hidden at the end, so that the tip is not still up when the next row looks for its own.
    QToolTip::hideText();
}

// Ctrl+F1 shows the hint of the control with the focus; Escape or a move of the focus hides it.
void tst_History::hintFromTheKeyboard()
{
    TEdit *bc = field(form.get(), "nmeBCreg");
    bc->setText("0000000010100101");
    bc->setFocus(Qt::TabFocusReason);
    press(QKeySequence(Qt::CTRL | Qt::Key_F1));
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY2(QToolTip::text().startsWith("BC_Register: 0x00A5 = 165"), qPrintable(QToolTip::text()));
    QVERIFY(QToolTip::text().contains("Ctrl+Z"));
    // Said too, for a screen reader, on one line.
    QCOMPARE(announced(*form), QToolTip::text().replace('\n', ' '));
    press(QKeySequence(Qt::Key_Escape));
    QTRY_VERIFY(!QToolTip::isVisible());
    // Escape is for the hint alone, and the field's text stays.
    QCOMPARE(bc->text(), "0000000010100101");

    auto *modB = form->findChild<QWidget *>("btnModB");
    modB->setFocus(Qt::TabFocusReason);
    press(QKeySequence(Qt::CTRL | Qt::Key_F1));
    QTRY_VERIFY(QToolTip::isVisible());
    // A control that is not a field shows its plain tooltip, without a value or the lines about
    // the keys.
    QCOMPARE(QToolTip::text(), modB->toolTip());
    bc->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(!QToolTip::isVisible());
}

// What is done before the hint opens, what changes the text while it is shown, and how the hint
// must then begin. The line break that ends each expected text keeps a longer first part from
// passing for it.
void tst_History::shownHintFollowsTheText_data()
{
    QTest::addColumn<Action>("before");
    QTest::addColumn<Action>("change");
    QTest::addColumn<QString>("hint");

    const Action nothing = [](TForm1 *) {};
    const Action typeOnes = [](TForm1 *f) { typeInto(f, "nmeBreg", "11111111"); };
    // The field got the focus by Tab before the hint opened, so its zeros are selected and the 1
    // replaces them. One digit is shorter than the register, hence no signed reading.
    QTest::newRow("typing") << nothing << Action([](TForm1 *f) { typeInto(f, "nmeBreg", "1"); })
                            << "B_Register: 0x01 = 1\noctal 001, ASCII SOH\n";
    QTest::newRow("undo") << typeOnes << Action([](TForm1 *) { press(undoKey); }) << "B_Register: 0x00 = 0\nsigned 0, octal 000, ASCII NUL\n";
    QTest::newRow("redo") << Action([typeOnes](TForm1 *f) {
        typeOnes(f);
        press(undoKey);
    }) << Action([](TForm1 *) { press(redoKey); }) << "B_Register: 0xFF = 255\nsigned -1, octal 377, ASCII none\n";
    // 11110000 is 240, and in eight bits with the top one set 240 - 256 = -16.
    QTest::newRow("paste") << nothing << Action([](TForm1 *) {
        QGuiApplication::clipboard()->setText("11110000");
        press(QKeySequence(Qt::CTRL | Qt::Key_V));
    }) << "B_Register: 0xF0 = 240\nsigned -16, octal 360, ASCII none\n";
    QTest::newRow("cut") << nothing << Action([](TForm1 *) { press(QKeySequence(Qt::CTRL | Qt::Key_X)); })
                         << "B_Register\n";
    // Calls the handler directly. Operating the button would move the focus out of the field, and
    // that hides the hint.
    QTest::newRow("a command") << nothing << Action([](TForm1 *f) { f->btnIncBClick(nullptr); })
                               << "B_Register: 0x01 = 1\nsigned 1, octal 001, ASCII SOH\n";
}

// A hint Ctrl+F1 shows says what the field holds now, by whatever route that changed, and
// stays where it was.
void tst_History::shownHintFollowsTheText()
{
    QFETCH(Action, before);
    QFETCH(Action, change);
    QFETCH(QString, hint);

    field(form.get(), "nmeBreg")->setFocus(Qt::TabFocusReason);
    before(form.get());
    press(QKeySequence(Qt::CTRL | Qt::Key_F1));
    QTRY_VERIFY(QToolTip::isVisible());
    const QString shownBefore = QToolTip::text();
    // The hint must not begin as expected before the change, or the check after it would prove
    // nothing.
    QVERIFY(!shownBefore.startsWith(hint));
    const QWidget *tip = shownTip();
    QVERIFY(tip);
    const QPoint place = tip->pos();

    change(form.get());
    // Asked at once, without waiting: the hint has to stay up through the change, not close and
    // open again later.
    QVERIFY(QToolTip::isVisible());
    QVERIFY2(QToolTip::text().startsWith(hint), qPrintable(QToolTip::text()));
    // The tip found before the change must be at the same place, though its text may now have
    // another length.
    QCOMPARE(tip->pos(), place);
    QToolTip::hideText();
}

// The moc file is included after the class for the same reason as in any source file that declares
// a Q_OBJECT class: its slots are found through the meta-object generated there.
PROGRAM_TEST_MAIN(tst_History)
#include "tst_history.moc"
