// SPDX-License-Identifier: GPL-3.0-or-later
#include "Announcer.h"
#include "ChangedCharacters.h"
#include "PanelHistory.h"
#include "Unit1.h"
#include "testsupport.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>
#include <QToolTip>

#include <functional>
#include <memory>

using Texts = QStringList; // the thirteen texts in panel order
using Action = std::function<void(TForm1 *)>;
Q_DECLARE_METATYPE(Action)

namespace {

constexpr qsizetype mebibyte = qsizetype(1) << 20;

// The start texts, or thirteen texts of one kind.
Texts startTexts()
{
    Texts texts;
    for (const auto &[name, width] : registerFieldWidths)
        texts << QString(width, QLatin1Char('0'));
    return texts;
}

Texts textsOf(const std::function<QString(int)> &make)
{
    Texts texts;
    for (int i = 0; i < registerFieldWidths.size(); ++i)
        texts << make(i);
    return texts;
}

TEdit *field(TForm1 *form, const QString &name)
{
    return form->findChild<TEdit *>(name);
}

Texts shown(TForm1 *form)
{
    Texts texts;
    for (const QString &name : registerFieldNames())
        texts << field(form, name)->text();
    return texts;
}

void setTexts(TForm1 *form, const Texts &texts)
{
    const QStringList names = registerFieldNames();
    for (int i = 0; i < names.size(); ++i)
        field(form, names[i])->setText(texts[i]);
}

// A key as the user presses it, to whatever has the focus.
void press(const QKeySequence &key)
{
    const QKeyCombination combination = key[0];
    QTest::keyClick(QApplication::focusWidget(), combination.key(), combination.keyboardModifiers());
}

const QKeySequence undoKey(Qt::CTRL | Qt::Key_Z);
const QKeySequence redoKey(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
const QKeySequence otherRedoKey(Qt::CTRL | Qt::Key_Y);

// A control operated from the keyboard: Return on a button, Space on a radio button.
Action pressing(const QString &control, Qt::Key key = Qt::Key_Return)
{
    return [control, key](TForm1 *form) {
        auto *widget = form->findChild<QWidget *>(control);
        widget->setFocus(Qt::TabFocusReason);
        QTest::keyClick(widget, key);
    };
}

Action clickingInto(const QString &name)
{
    return [name](TForm1 *form) { QTest::mouseClick(field(form, name), Qt::LeftButton); };
}

QString announced(TForm1 *form)
{
    auto *announcer = form->findChild<Announcer *>();
    return announcer ? QAccessible::queryAccessibleInterface(announcer)->text(QAccessible::Name) : QString();
}

void typeInto(TForm1 *form, const QString &name, const QString &typed)
{
    TEdit *edit = field(form, name);
    if (QApplication::focusWidget() != edit)
        edit->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(edit, typed);
}

} // namespace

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
    void undoAndRedoSaid_data();
    void undoAndRedoSaid();

    void changedCharacters_data();
    void changedCharacters();
    void changedBitsMarked();
    void marksDrawn();
    void marksLeaveTheFieldsAStepLeftAlone_data();
    void marksLeaveTheFieldsAStepLeftAlone();
    void marksWithTheText_data();
    void marksWithTheText();

    void report_data();
    void report();
    void copiedAndRead();
    void hintFromTheKeyboard();

private:
    std::unique_ptr<TForm1> form;
};

void tst_History::init()
{
    // Every warning fails, but the offscreen platform's about a context menu's or tip's grabs.
    QTest::failOnWarning(QRegularExpression(
        R"(^(?!This plugin does not support (raise\(\)|grabbing the keyboard)$))"));
    form = std::make_unique<TForm1>();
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
    const Texts unicode = textsOf([](int i) { return QStringLiteral("Ω😀é\u0301%1").arg(i); });
    const Texts empty = textsOf([](int) { return QString(); });
    const Texts binary = textsOf([](int i) { return QString::number(i * 37 + 5, 2); });
    const Texts huge = textsOf([](int i) { return QString(mebibyte, QLatin1Char(i % 2 ? '1' : 'x')); });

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
        for (const auto &command : commands) {
            QTest::addRow("%s, %s", command.name, start.name) << start.texts << command.command << redoKey;
        }
    }
    QTest::newRow("RESET, 1 MiB texts") << huge << pressing("RESET") << otherRedoKey;
    QTest::newRow("CLEAR, 1 MiB texts") << huge << pressing("CLEAR") << redoKey;
    QTest::newRow("Apply_PC, 1 MiB texts") << huge << pressing("Apply_PC_to_Address") << redoKey;
}

void tst_History::commandUndoneAndRedone()
{
    QFETCH(Texts, before);
    QFETCH(Action, command);
    QFETCH(QKeySequence, redo);

    setTexts(form.get(), before);
    // Incrementing letters changes nothing: that is no step, checked apart.
    command(form.get());
    const Texts after = shown(form.get());
    if (after == before) {
        QVERIFY(!form->history()->stack()->canUndo());
        return;
    }
    QCOMPARE(form->history()->stack()->count(), 1);

    press(undoKey);
    QCOMPARE(shown(form.get()), before);
    press(redo);
    QCOMPARE(shown(form.get()), after);
    press(undoKey);
    QCOMPARE(shown(form.get()), before);
}

// Typing and commands across fields undo one by one, latest first, wherever the focus is.
void tst_History::stepsUndoInOrder()
{
    const Texts start = shown(form.get());
    typeInto(form.get(), "nmeBreg", "101");
    const Texts typedB = shown(form.get());
    typeInto(form.get(), "nmeDreg", "11");
    const Texts typedD = shown(form.get());
    pressing("btnIncB", Qt::Key_Space)(form.get());
    const Texts incremented = shown(form.get());
    QCOMPARE(field(form.get(), "nmeBreg")->text(), "00000110");
    typeInto(form.get(), "nmeACC", "1");
    pressing("CLEAR")(form.get());
    QCOMPARE(shown(form.get()), textsOf([](int) { return QString(); }));

    // The focus is on CLEAR, a button.
    press(undoKey);
    QCOMPARE(field(form.get(), "nmeACC")->text(), "1");
    press(undoKey);
    QCOMPARE(shown(form.get()), incremented);
    // From a radio button and from a field, the same history.
    form->findChild<QWidget *>("btnIncB")->setFocus();
    press(undoKey);
    QCOMPARE(shown(form.get()), typedD);
    field(form.get(), "nmeHLreg")->setFocus();
    press(undoKey);
    QCOMPARE(shown(form.get()), typedB);
    press(undoKey);
    QCOMPARE(shown(form.get()), start);
    press(undoKey);
    QCOMPARE(shown(form.get()), start);
    QCOMPARE(announced(form.get()), "nothing to undo");

    for (const Texts &next : {typedB, typedD, incremented}) {
        press(otherRedoKey);
        QCOMPARE(shown(form.get()), next);
    }
}

// In the program counter: type 1010, Ctrl+A, BackSpace, paste 0110; each Ctrl+Z goes back
// one step, through the empty text.
void tst_History::everyUndoGoesBackOneStep()
{
    TEdit *pc = field(form.get(), "nmePC");
    QGuiApplication::clipboard()->setText("0110");
    typeInto(form.get(), "nmePC", "1010");
    QTest::keyClick(pc, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(pc, Qt::Key_Backspace);
    QCOMPARE(pc->text(), QString());
    QTest::keyClick(pc, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(pc->text(), "0110");

    for (const QString &expected : {QString(), QStringLiteral("1010"), QStringLiteral("0000000000000000")}) {
        press(undoKey);
        QCOMPARE(pc->text(), expected);
    }
}

// Typing in one field is one step until a pause, a move of the caret, a selection or a move
// of the focus; pasting is a step of its own.
void tst_History::typingBursts_data()
{
    QTest::addColumn<std::function<void(TEdit *)>>("between");
    QTest::addColumn<int>("steps");

    QTest::newRow("nothing") << std::function<void(TEdit *)>([](TEdit *) {}) << 1;
    QTest::newRow("a pause") << std::function<void(TEdit *)>([](TEdit *) {
        QTest::qWait(PanelHistory::typingPauseMs + 200);
    }) << 2;
    QTest::newRow("caret moved") << std::function<void(TEdit *)>([](TEdit *edit) {
        QTest::keyClick(edit, Qt::Key_Left);
    }) << 2;
    QTest::newRow("caret moved and back") << std::function<void(TEdit *)>([](TEdit *edit) {
        QTest::keyClick(edit, Qt::Key_Left);
        QTest::keyClick(edit, Qt::Key_Right);
    }) << 2;
    QTest::newRow("selection") << std::function<void(TEdit *)>([](TEdit *edit) {
        QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier);
    }) << 2;
    QTest::newRow("focus away and back") << std::function<void(TEdit *)>([](TEdit *edit) {
        edit->window()->findChild<QWidget *>("RESET")->setFocus();
        edit->setFocus(Qt::MouseFocusReason);
        edit->end(false);
    }) << 2;
    QTest::newRow("a paste") << std::function<void(TEdit *)>([](TEdit *edit) {
        QGuiApplication::clipboard()->setText("1");
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    }) << 3;
}

void tst_History::typingBursts()
{
    QFETCH(std::function<void(TEdit *)>, between);
    QFETCH(int, steps);

    TEdit *b = field(form.get(), "nmeBreg");
    typeInto(form.get(), "nmeBreg", "10");
    QTest::keyClick(b, Qt::Key_Backspace);
    QTest::keyClick(b, Qt::Key_1);
    between(b);
    QTest::keyClicks(b, "01");
    QCOMPARE(form->history()->stack()->count(), steps);
    for (int i = 0; i < steps; ++i)
        press(undoKey);
    QCOMPARE(b->text(), "00000000");
}

// A change that changes nothing leaves no step behind.
void tst_History::noChangeNoStep_data()
{
    QTest::addColumn<Action>("action");

    QTest::newRow("RESET at zeros") << pressing("RESET");
    QTest::newRow("CLEAR twice") << Action([](TForm1 *f) {
        pressing("CLEAR")(f);
        f->history()->stack()->clear();
        pressing("CLEAR")(f);
    });
    QTest::newRow("Apply_PC of the same text") << pressing("Apply_PC_to_Address");
    QTest::newRow("increment of letters") << Action([](TForm1 *f) {
        field(f, "nmeBreg")->setText("abc");
        pressing("btnIncB", Qt::Key_Space)(f);
    });
    QTest::newRow("typing into a full program counter") << Action([](TForm1 *f) {
        TEdit *pc = field(f, "nmePC");
        pc->setFocus(Qt::MouseFocusReason);
        pc->end(false);
        QTest::keyClick(pc, Qt::Key_1);
    });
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
    const Texts before = shown(form.get());
    action(form.get());
    QVERIFY(!form->history()->stack()->canUndo());
    QCOMPARE(form->history()->stack()->count(), 0);
    const Texts after = shown(form.get());
    press(undoKey);
    QCOMPARE(shown(form.get()), after);
    Q_UNUSED(before);
}

void tst_History::redoBranchDropped()
{
    pressing("btnIncB", Qt::Key_Space)(form.get());
    pressing("btnIncB", Qt::Key_Space)(form.get());
    press(undoKey);
    QCOMPARE(field(form.get(), "nmeBreg")->text(), "00000001");
    pressing("btnIncC", Qt::Key_Space)(form.get());
    const Texts now = shown(form.get());
    press(redoKey);
    QCOMPARE(shown(form.get()), now);
    QCOMPARE(announced(form.get()), "nothing to redo");
    press(undoKey);
    press(undoKey);
    QCOMPARE(shown(form.get()), startTexts());
}

// Typing starts from the text the field shows, whoever wrote it there: a command, or the
// program itself. Undone, the typing gives that text back.
void tst_History::typingAfterTheProgramWrote_data()
{
    QTest::addColumn<Action>("write");
    QTest::addColumn<QString>("name");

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
    QVERIFY(written != start);
    typeInto(form.get(), name, "1");
    QCOMPARE(field(form.get(), name)->text(), "1");
    press(undoKey);
    QCOMPARE(field(form.get(), name)->text(), written);
}

// The Undo and Redo of a field's menu act on the panel's history, enabled as it allows.
void tst_History::contextMenuUsesTheHistory()
{
    pressing("RESET")(form.get());
    typeInto(form.get(), "nmeBreg", "1");
    pressing("CLEAR")(form.get());
    TEdit *l = field(form.get(), "nmeLreg");
    l->setFocus(Qt::TabFocusReason);

    // The first two entries, as in every field's menu.
    const auto menuAction = [&](const char *name, int place) {
        QTest::keyClick(l, Qt::Key_F10, Qt::ShiftModifier);
        QMenu *menu = nullptr;
        [&] { QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget()))); }();
        QAction *action = menu ? menu->actions().value(place) : nullptr;
        if (action && !action->text().startsWith(name))
            action = nullptr;
        return std::make_pair(menu, action);
    };
    auto [menu, undo] = menuAction("&Undo", 0);
    QVERIFY(undo);
    QVERIFY(undo->isEnabled());
    undo->trigger();
    menu->close();
    QCOMPARE(field(form.get(), "nmeBreg")->text(), "1");
    QCOMPARE(field(form.get(), "nmeLreg")->text(), "00000000");

    auto [again, redo] = menuAction("&Redo", 1);
    QVERIFY(redo);
    QVERIFY(redo->isEnabled());
    redo->trigger();
    again->close();
    QCOMPARE(shown(form.get()), textsOf([](int) { return QString(); }));

    auto [last, redoNone] = menuAction("&Redo", 1);
    QVERIFY(!redoNone->isEnabled());
    last->close();
}

void tst_History::thousandSteps()
{
    for (int i = 0; i < 1000; ++i)
        form->btnIncBCClick(nullptr);
    QCOMPARE(field(form.get(), "nmeBCreg")->text(), QString::number(1000, 2).rightJustified(16, '0'));
    QCOMPARE(form->history()->stack()->count(), 1000);
    for (int i = 0; i < 1000; ++i)
        form->undoStep();
    QCOMPARE(shown(form.get()), startTexts());
}

// Thirteen 1 MiB texts pasted in again and again: the history never holds more than its
// bound, drops its oldest steps first, and the newest still undo exactly.
void tst_History::boundedByBytes()
{
    PanelHistory *history = form->history();
    const auto pasteEverywhere = [&](QChar digit) {
        QGuiApplication::clipboard()->setText(QString(mebibyte, digit));
        for (const QString &name : registerFieldNames()) {
            TEdit *edit = field(form.get(), name);
            edit->setFocus(Qt::TabFocusReason);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            QVERIFY(history->heldBytes() <= PanelHistory::byteLimit);
        }
    };
    pasteEverywhere(QLatin1Char('1'));
    for (int pair = 0; pair < 200; ++pair) {
        form->RESETClick(nullptr);
        QVERIFY(history->heldBytes() <= PanelHistory::byteLimit);
        form->CLEARClick(nullptr);
        QVERIFY(history->heldBytes() <= PanelHistory::byteLimit);
    }
    QCOMPARE(history->stack()->count(), 13 + 400);
    pasteEverywhere(QLatin1Char('0'));
    const Texts zeros = shown(form.get());
    pasteEverywhere(QLatin1Char('1'));
    // Every paste of a 1 MiB text holds 2 MiB, the texts it found and left: the bound
    // cannot keep all of them.
    QVERIFY(history->stack()->count() < 13 + 400 + 26);
    QVERIFY(history->heldBytes() > PanelHistory::byteLimit / 2);

    for (int i = 0; i < 13; ++i)
        form->undoStep();
    QCOMPARE(shown(form.get()), zeros);
    while (history->stack()->canUndo())
        form->undoStep();
    // The oldest steps are gone: the panel stops short of its start.
    QVERIFY(shown(form.get()) != startTexts());
}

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
    QTest::newRow("undo increment") << Action([](TForm1 *f) {
        field(f, "nmeBreg")->setText("00001111");
        pressing("btnIncB", Qt::Key_Space)(f);
        press(undoKey);
    }) << "undid Increment, B Register 00010000 to 00001111, 16 to 15, hexadecimal 10 to 0F";
    QTest::newRow("undo typing") << Action([](TForm1 *f) {
        typeInto(f, "nmeACC", "1x");
        press(undoKey);
    }) << "undid typing, Accumulator 1x to 00000000";
    QTest::newRow("CLEAR") << pressing("CLEAR") << "all 13 registers cleared";
    QTest::newRow("RESET at zeros") << pressing("RESET") << "all registers already reset";
}

void tst_History::undoAndRedoSaid()
{
    QFETCH(Action, action);
    QFETCH(QString, said);
    action(form.get());
    QCOMPARE(announced(form.get()), said);
}

void tst_History::changedCharacters_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QList<CharacterRun>>("runs");

    using Runs = QList<CharacterRun>;
    QTest::newRow("carry through four bits") << "00001111" << "00010000" << Runs{{3, 5}};
    QTest::newRow("same") << "0101" << "0101" << Runs{};
    QTest::newRow("apart") << "0000" << "1001" << Runs{{0, 1}, {3, 1}};
    QTest::newRow("longer") << "01" << "0111" << Runs{{2, 2}};
    QTest::newRow("longer, last differs") << "01" << "0011" << Runs{{1, 3}};
    QTest::newRow("shorter") << "0101" << "1" << Runs{{0, 1}};
    QTest::newRow("shorter, same start") << "0101" << "01" << Runs{};
    QTest::newRow("from empty") << "" << "abc" << Runs{{0, 3}};
    QTest::newRow("to empty") << "abc" << "" << Runs{};
    QTest::newRow("every other") << "000000" << "101010" << Runs{{0, 1}, {2, 1}, {4, 1}};
    QTest::newRow("unicode") << "aΩb" << "aωb" << Runs{{1, 1}};
}

void tst_History::changedCharacters()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QList<CharacterRun>, runs);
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
    QCOMPARE(b->markedCharacters(), (Runs{{3, 5}}));
    QCOMPARE(b->text(), "00010000");
    QCOMPARE(QAccessible::queryAccessibleInterface(b)->text(QAccessible::Value), "00010000");

    pressing("RESET")(form.get());
    QCOMPARE(b->markedCharacters(), (Runs{{3, 1}}));
    QCOMPARE(field(form.get(), "nmeCreg")->markedCharacters(), Runs{});
    press(undoKey);
    QCOMPARE(b->markedCharacters(), (Runs{{3, 1}}));
    press(undoKey);
    QCOMPARE(b->text(), "00001111");
    QCOMPARE(b->markedCharacters(), (Runs{{3, 5}}));
    press(redoKey);
    QCOMPARE(b->markedCharacters(), (Runs{{3, 5}}));

    typeInto(form.get(), "nmeCreg", "1");
    QCOMPARE(b->markedCharacters(), Runs{});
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
    QCOMPARE(b->markedCharacters(), (QList<CharacterRun>{{3, 5}}));
    step(form.get());
    for (const QString &name : registerFieldNames()) {
        const bool marked = !field(form.get(), name)->markedCharacters().isEmpty();
        QVERIFY2(marked == (name == changed), qPrintable(name));
    }
}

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
    const int textStart = xOf(0);
    form->findChild<QWidget *>("RESET")->setFocus();
    b->setText("00010000");
    const QImage plain = b->grab().toImage();
    b->setMarkedCharacters({{3, 5}});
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
    QVERIFY(!columnsDiffer(0, std::max(textStart, markStart - 2)));
    QVERIFY(columnsDiffer(markStart, textEnd));
    b->setMarkedCharacters({});
    QCOMPARE(b->grab().toImage(), plain);
}

// A text as long as the one it replaces, or longer, is written after its marks are set, a
// shorter one before: either way they are drawn as if set after it.
void tst_History::marksWithTheText_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("programCounter");
    QTest::addColumn<QList<CharacterRun>>("marks");

    QTest::newRow("longer") << "0" << "0000000011111111" << QList<CharacterRun>{{1, 15}};
    QTest::newRow("as long") << "0000000000000000" << "0000000011111111" << QList<CharacterRun>{{8, 8}};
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
    QCOMPARE(addressLines->markedCharacters(), marks);
    const QImage written = addressLines->grab().toImage();
    addressLines->setMarkedCharacters({});
    QVERIFY(addressLines->grab().toImage() != written);
    addressLines->setMarkedCharacters(marks);
    QCOMPARE(addressLines->grab().toImage(), written);
}

void tst_History::report_data()
{
    QTest::addColumn<Texts>("texts");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("start") << startTexts()
                           << QStringList{
                                  "Address Lines: 0000000000000000, hexadecimal 0000, decimal 0",
                                  "Program Counter: 0000000000000000, hexadecimal 0000, decimal 0",
                                  "Data Lines: 00000000, hexadecimal 00, decimal 0",
                                  "Accumulator: 00000000, hexadecimal 00, decimal 0",
                                  "B Register: 00000000, hexadecimal 00, decimal 0",
                                  "C Register: 00000000, hexadecimal 00, decimal 0",
                                  "D Register: 00000000, hexadecimal 00, decimal 0",
                                  "E Register: 00000000, hexadecimal 00, decimal 0",
                                  "H Register: 00000000, hexadecimal 00, decimal 0",
                                  "L Register: 00000000, hexadecimal 00, decimal 0",
                                  "BC Register: 0000000000000000, hexadecimal 0000, decimal 0",
                                  "DE Register: 0000000000000000, hexadecimal 0000, decimal 0",
                                  "HL Register: 0000000000000000, hexadecimal 0000, decimal 0",
                              };
    Texts mixed = startTexts();
    mixed[0] = "1111111111111111";
    mixed[2] = "";
    mixed[4] = "00001111";
    mixed[5] = "12ab";
    mixed[6] = "101";
    mixed[10] = "Ω 1";
    QStringList lines{
        "Address Lines: 1111111111111111, hexadecimal FFFF, decimal 65535",
        "Program Counter: 0000000000000000, hexadecimal 0000, decimal 0",
        "Data Lines: empty",
        "Accumulator: 00000000, hexadecimal 00, decimal 0",
        "B Register: 00001111, hexadecimal 0F, decimal 15",
        "C Register: 12ab",
        "D Register: 101, hexadecimal 05, decimal 5",
        "E Register: 00000000, hexadecimal 00, decimal 0",
        "H Register: 00000000, hexadecimal 00, decimal 0",
        "L Register: 00000000, hexadecimal 00, decimal 0",
        "BC Register: Ω 1",
        "DE Register: 0000000000000000, hexadecimal 0000, decimal 0",
        "HL Register: 0000000000000000, hexadecimal 0000, decimal 0",
    };
    QTest::newRow("mixed") << mixed << lines;
}

void tst_History::report()
{
    QFETCH(Texts, texts);
    QFETCH(QStringList, lines);
    setTexts(form.get(), texts);
    QCOMPARE(form->report().split('\n'), lines);
}

// Ctrl+Shift+C puts the whole panel on the clipboard, each text whole; Ctrl+Shift+R says it,
// long texts shortened. Both say what they did.
void tst_History::copiedAndRead()
{
    const QString long_ = QString(200, QLatin1Char('1'));
    field(form.get(), "nmeHLreg")->setText(long_);
    field(form.get(), "nmeBreg")->setFocus(Qt::TabFocusReason);
    QGuiApplication::clipboard()->clear();
    press(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    const QString copied = QGuiApplication::clipboard()->text();
    QCOMPARE(copied, form->report() + '\n');
    QVERIFY(copied.contains("HL Register: " + long_ + ", hexadecimal "));
    QCOMPARE(announced(form.get()), "all 13 registers copied");
    QCOMPARE(field(form.get(), "nmeBreg")->text(), "00000000");

    press(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
    const QString said = announced(form.get());
    QVERIFY2(said.startsWith("Address Lines: 0000000000000000, hexadecimal 0000, decimal 0; Program Counter: "),
             qPrintable(said));
    QVERIFY(said.contains("HL Register: 11111111111111111111…11111111111111111111, hexadecimal"));
    QCOMPARE(said.count("; "), 12);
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
    QCOMPARE(announced(form.get()), QToolTip::text().replace('\n', ' '));
    press(QKeySequence(Qt::Key_Escape));
    QTRY_VERIFY(!QToolTip::isVisible());
    QCOMPARE(bc->text(), "0000000010100101");

    auto *modB = form->findChild<QWidget *>("btnModB");
    modB->setFocus(Qt::TabFocusReason);
    press(QKeySequence(Qt::CTRL | Qt::Key_F1));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), modB->toolTip());
    bc->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(!QToolTip::isVisible());
}

QTEST_MAIN(tst_History)
#include "tst_history.moc"
