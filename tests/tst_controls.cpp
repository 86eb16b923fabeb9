// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/TButton.h"
#include "controls/TCheckBox.h"
#include "controls/TEdit.h"
#include "controls/TLabel.h"
#include "controls/TRadioButton.h"
#include "tests/testsupport.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// Drives edit fields, radio buttons, a check box, a button and a label with synthetic mouse, key,
// focus, clipboard and input-method events, and checks the signals, texts, selections, focus and
// geometry that result. Each test, and each row of a data-driven one, gets a fresh window from
// init() and parents its controls to it; cleanup() destroys the window and the controls together.
// Slots ending in _data fill rows that the slot of the same name reads back with QFETCH, so column
// names and types must match on both sides. Tests that depend on real focus go through
// showActive() before they move it.
class tst_Controls : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void editClick_data();
    void editClick();
    void editTakesAnyLength();
    void editUserLimit_data();
    void editUserLimit();
    void editUserLimitLeavesSetTextAlone();
    void editFocusSelection_data();
    void editFocusSelection();
    void editHideSelection_data();
    void editHideSelection();
    void editTextSettles_data();
    void editTextSettles();
    void editFormatsAfterInputMethod();

    void radioTabStopFollowsCheck();
    void radioWholeRectangleClicks();
    void radioArrowsMoveCheckOnly();
    void radioClickRaisesEvenWhenChecked_data();
    void radioClickRaisesEvenWhenChecked();
    void checkBoxWholeRectangleClicks();
    void buttonKeys_data();
    void buttonKeys();
    void labelFitsCaption();

private:

    // Parent of every control the tests make, so their plain new calls need no delete: resetting
    // the window deletes them with it.
    std::unique_ptr<QWidget> window;
};

// Qt Test calls this before each row too, so no text, focus or selection carries over from one row
// to the next.
void tst_Controls::init()
{
    failOnUnexpectedWarnings();
    window = std::make_unique<QWidget>();
    window->resize(400, 300);
}

// Runs also after a test that returned early from a failed check, so no window stays active to
// take the focus from the next one.
void tst_Controls::cleanup()
{
    window.reset();
}


void tst_Controls::editClick_data()
{
    QTest::addColumn<bool>("focusedBefore");
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("releaseOutside");
    QTest::addColumn<int>("clicks");

    QTest::newRow("click that places the caret") << false << false << Qt::LeftButton << false << 1;
    QTest::newRow("click while focused") << true << false << Qt::LeftButton << false << 1;
    // mouseClick() gives the first click; the double-click press and the release after it give the
    // second.
    QTest::newRow("double click is two clicks") << true << true << Qt::LeftButton << false << 2;
    QTest::newRow("released outside") << true << false << Qt::LeftButton << true << 0;
    QTest::newRow("right button") << true << false << Qt::RightButton << false << 0;
}

// When the field is not to have the focus, another one gets it, so the click under test must move
// the focus as well. The first row thus shows that a click which focuses the field and places the
// caret still counts as one.
void tst_Controls::editClick()
{
    QFETCH(bool, focusedBefore);
    QFETCH(bool, doubleClick);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, releaseOutside);
    QFETCH(int, clicks);

    auto *edit = new TEdit(window.get());
    edit->setGeometry(10, 10, 100, 21);
    auto *other = new TEdit(window.get());
    other->setGeometry(10, 50, 100, 21);
    QVERIFY(showActive(window.get()));
    (focusedBefore ? edit : other)->setFocus();

    // Made after the windows are shown and the focus is set, so that none of that setup can add to
    // the count.
    QSignalSpy spy(edit, &TEdit::OnClick);
    const QPoint inside(20, 10);
    if (doubleClick) {
        // As the platform delivers one: press, release, double-click press, release.
        QTest::mouseClick(edit, button, {}, inside);
        QTest::mouseDClick(edit, button, {}, inside);
        QTest::mouseRelease(edit, button, {}, inside);
    } else if (releaseOutside) {
        QTest::mousePress(edit, button, {}, inside);
        // The field is 100 wide, so x = 150 in its own coordinates lies to the right of it. The
        // event still goes to the field, as it does while the mouse is grabbed.
        QTest::mouseRelease(edit, button, {}, QPoint(150, 10));
    } else {
        QTest::mouseClick(edit, button, {}, inside);
    }
    // Where no click is expected the loop below has nothing to look at; otherwise each signal must
    // carry the clicked field as its argument.
    QCOMPARE(spy.count(), clicks);
    for (const auto &arguments : spy)
        QCOMPARE(arguments.at(0).value<TObject *>(), edit);
}

// A QLineEdit stops at 32767 characters unless told otherwise. Both lengths used here lie above
// that, one set by the program and one pasted by the user.
void tst_Controls::editTakesAnyLength()
{
    auto *edit = new TEdit(window.get());
    QVERIFY(showActive(window.get()));
    edit->setFocus();

    const QString set(100000, QLatin1Char('1'));
    edit->setText(set);
    QCOMPARE(edit->text(), set);

    const QString pasted(40000, QLatin1Char('0'));
    QApplication::clipboard()->setText(pasted);
    // With everything selected the paste replaces all 100000 characters, so the 40000 pasted ones
    // are all that is left.
    edit->selectAll();
    QTest::keySequence(edit, QKeySequence::Paste);
    QCOMPARE(edit->text(), pasted);

    // The argument false moves the caret without marking text. If it marked some, the first key
    // would replace it instead of adding to the end.
    edit->end(false);
    QTest::keyClicks(edit, "01");
    QCOMPARE(edit->text(), pasted + "01");
}

// Each row fills either typed or pasted and leaves the other empty, which makes the test skip that
// step. The expected texts follow from the limit of 16 that editUserLimit() sets.
void tst_Controls::editUserLimit_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("selectFrom");
    QTest::addColumn<int>("selectLength");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("expected");

    // One character outside the basic plane, held as a surrogate pair: it counts as two towards
    // the limit, as QString counts UTF-16 units.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");

    // Twenty keys arrive one at a time; the first sixteen are taken and the last four, all "1",
    // are refused.
    QTest::newRow("typing stops at sixteen") << "" << 0 << 0 << "10101010101010101111" << ""
                                             << "1010101010101010";
    QTest::newRow("seventeenth character refused") << "1111000011110000" << 16 << 0 << "1" << ""
                                                   << "1111000011110000";
    // The selected characters make room before the limit is applied: 16 - 4 + 1 = 13 characters
    // remain.
    QTest::newRow("typing over a selection") << "1111000011110000" << 0 << 4 << "0" << ""
                                             << "0000011110000";
    QTest::newRow("paste cut to the room") << "1111" << 4 << 0 << "" << "00000000000000000000"
                                           << "1111000000000000";
    // Removing the selected four leaves 12 of 16, so "abcd" goes in at offset 4 and "efgh" is
    // dropped.
    QTest::newRow("paste over a selection") << "1111000011110000" << 4 << 4 << "" << "abcdefgh"
                                            << "1111abcd11110000";
    // Fifteen characters leave room for one unit, but a pair needs two. Nothing is pasted, since
    // half a pair would be broken text.
    QTest::newRow("paste never halves a pair") << "111111111111111" << 15 << 0 << ""
                                               << emoji + emoji << "111111111111111";
    // Twelve characters leave room for four units, which is exactly two of the three pairs.
    QTest::newRow("paste of pairs up to the room") << "111111111111" << 12 << 0 << ""
                                                   << emoji + emoji + emoji << "111111111111" + emoji + emoji;
}

void tst_Controls::editUserLimit()
{
    QFETCH(QString, start);
    QFETCH(int, selectFrom);
    QFETCH(int, selectLength);
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, expected);

    auto *edit = new TEdit(window.get());
    edit->setProperty("MaxLength", 16);
    QVERIFY(showActive(window.get()));
    edit->setFocus();
    edit->setText(start);
    // A length of 0 selects nothing and just puts the caret at selectFrom.
    edit->setSelection(selectFrom, selectLength);

    if (!typed.isEmpty())
        QTest::keyClicks(edit, typed);
    if (!pasted.isEmpty()) {
        QApplication::clipboard()->setText(pasted);
        QTest::keySequence(edit, QKeySequence::Paste);
    }
    QCOMPARE(edit->text(), expected);
}

// The limit binds the user and not the program: 20 characters set by setText() stay whole in a
// field limited to 16. Typing is then refused without cutting what is there, and deleting still
// works, one character at a time, although 19 is over the limit too.
void tst_Controls::editUserLimitLeavesSetTextAlone()
{
    auto *edit = new TEdit(window.get());
    edit->setProperty("MaxLength", 16);
    QVERIFY(showActive(window.get()));
    edit->setFocus();

    const QString longer(20, QLatin1Char('1'));
    edit->setText(longer);
    QCOMPARE(edit->text(), longer);

    edit->end(false);
    QTest::keyClick(edit, Qt::Key_0);
    QCOMPARE(edit->text(), longer);

    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text(), QString(19, QLatin1Char('1')));
}

void tst_Controls::editFocusSelection_data()
{
    QTest::addColumn<Qt::FocusReason>("reason");
    QTest::addColumn<bool>("hadFocus");
    QTest::addColumn<QString>("selected");

    QTest::newRow("Tab selects all") << Qt::TabFocusReason << true << "10101010";
    QTest::newRow("Shift+Tab selects all") << Qt::BacktabFocusReason << true << "10101010";
    // Has the same reason as "back to the window" below. Only hadFocus tells them apart: the first
    // arrival selects everything, a later one keeps the selection "01".
    QTest::newRow("first focus of the window selects all") << Qt::ActiveWindowFocusReason << false << "10101010";
    QTest::newRow("set by the program selects all") << Qt::OtherFocusReason << true << "10101010";
    QTest::newRow("mouse keeps the caret") << Qt::MouseFocusReason << true << "";
    QTest::newRow("back to the window keeps the selection") << Qt::ActiveWindowFocusReason << true << "01";
    QTest::newRow("back from a menu keeps the selection") << Qt::PopupFocusReason << true << "01";
}

// Sends the focus events straight to a field that is never shown, so the reason is exactly the
// row's and no real change of focus gets in between.
void tst_Controls::editFocusSelection()
{
    QFETCH(Qt::FocusReason, reason);
    QFETCH(bool, hadFocus);
    QFETCH(QString, selected);

    auto *edit = new TEdit(window.get());
    edit->setText("10101010");
    if (hadFocus) {
        // Stands for an earlier visit to the field. It uses the mouse reason because that one
        // selects nothing by itself.
        QFocusEvent earlier(QEvent::FocusIn, Qt::MouseFocusReason);
        QApplication::sendEvent(edit, &earlier);
    }
    // Kept while the focus is away (the window deactivated or a context menu open).
    edit->setSelection(1, 2);
    // Starts this row without a selection, so that the empty result shows that the focus event
    // added none.
    if (reason == Qt::MouseFocusReason)
        edit->deselect();

    QFocusEvent focusIn(QEvent::FocusIn, reason);
    QApplication::sendEvent(edit, &focusIn);
    QCOMPARE(edit->selectedText(), selected);
}

void tst_Controls::editHideSelection_data()
{
    QTest::addColumn<bool>("hideSelection");
    QTest::addColumn<QString>("selectedAfter");

    QTest::newRow("hidden by default") << true << "";
    QTest::newRow("kept and shown") << false << "010";
}

// Checks selectedText() and not the painting: with HideSelection on, leaving by Tab really drops
// the selection, while with it off "010", offsets 1 to 3, survives.
void tst_Controls::editHideSelection()
{
    QFETCH(bool, hideSelection);
    QFETCH(QString, selectedAfter);

    auto *edit = new TEdit(window.get());
    edit->setText("10101010");
    edit->setProperty("HideSelection", hideSelection);
    auto *other = new TEdit(window.get());
    other->move(0, 40);
    QVERIFY(showActive(window.get()));

    edit->setFocus(Qt::TabFocusReason);
    // Has to follow setFocus(): Tab focus selects the whole text and would replace a selection
    // made before it.
    edit->setSelection(1, 3);
    QTest::keyClick(edit, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), other);
    QCOMPARE(edit->selectedText(), selectedAfter);
}

void tst_Controls::editTextSettles_data()
{
    QTest::addColumn<bool>("byEditBy");
    QTest::addColumn<QStringList>("settled");

    // del() at offset 0 turns "00001111" into "0001111", and the insertion then gives "10001111".
    // Outside editBy() both of these texts are announced.
    QTest::newRow("each change by itself") << false << QStringList{"0001111", "10001111"};
    QTest::newRow("the changes of one edit by editBy") << true << QStringList{"10001111"};
}

// An edit made of a deletion and an insertion, as overwriting makes one, settles once, at its
// end, with the text it leaves; changes made one by one settle each.
void tst_Controls::editTextSettles()
{
    QFETCH(bool, byEditBy);
    QFETCH(QStringList, settled);

    auto *edit = new TEdit(window.get());
    edit->setText("00001111");
    edit->setCursorPosition(0);
    // Made after setText() and the caret move, so the list holds nothing but what the overwrite
    // announces.
    QSignalSpy settles(edit, &TEdit::textSettled);
    const auto overwrite = [edit] {
        edit->del();
        edit->insert("1");
    };
    if (byEditBy)
        edit->editBy(TEdit::Route::Typing, overwrite);
    else
        overwrite();
    QStringList texts;
    for (const QList<QVariant> &arguments : std::as_const(settles))
        texts << arguments.at(0).toString();
    QCOMPARE(texts, settled);
    QCOMPARE(edit->text(), "10001111");
}

// An input method draws its own formats in place of the field's; the field's, set again,
// are drawn again, the same as before too.
void tst_Controls::editFormatsAfterInputMethod()
{
    auto *edit = new TEdit(window.get());
    QVERIFY(showActive(window.get()));
    edit->setFocus();
    edit->setText("0000");
    edit->setCursorPosition(0);
    // Places the caret behind the fourth character for every measurement, because the events in
    // between may move it. Its x then tells how wide the text before it is drawn.
    const auto caretX = [edit] {
        edit->setCursorPosition(4);
        return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    };
    const int plain = caretX();
    QTextCharFormat spaced;
    spaced.setFontLetterSpacingType(QFont::AbsoluteSpacing);
    spaced.setFontLetterSpacing(20);
    // The format covers the first character alone, so it widens the text before the caret by 20
    // pixels, once.
    const QList<QTextLayout::FormatRange> wide{{0, 1, spaced}};
    edit->setTextFormats(TEdit::FormatLayer::NibbleGaps, wide);
    const int spacedOut = caretX();
    // One pixel less than the spacing is accepted, for rounding in the caret rectangle.
    QVERIFY(spacedOut >= plain + 19);

    // The first event shows "1" as uncommitted text; the second ends the composition with an empty
    // commit. The text stays "0000", so a change in the caret's x comes from the formats alone.
    QInputMethodEvent composing(QStringLiteral("1"), {});
    QApplication::sendEvent(edit, &composing);
    QInputMethodEvent committed;
    committed.setCommitString(QString());
    QApplication::sendEvent(edit, &committed);
    QCOMPARE(caretX(), plain);
    // Passes the same list as before on purpose: a setter that skipped values equal to the last
    // ones would leave the caret at the plain position.
    edit->setTextFormats(TEdit::FormatLayer::NibbleGaps, wide);
    QCOMPARE(caretX(), spacedOut);
}

void tst_Controls::radioTabStopFollowsCheck()
{
    std::array<TRadioButton *, 3> radios{};
    for (int i = 0; i < 3; ++i) {
        radios[i] = new TRadioButton(window.get());
        radios[i]->setGeometry(10, 10 + 20 * i, 100, 17);
    }
    QVERIFY(showActive(window.get()));
    const auto tabStops = [&] {
        QList<bool> stops;
        for (auto *radio : radios)
            stops << bool(radio->focusPolicy() & Qt::TabFocus);
        return stops;
    };

    // With none checked, none of them is a tab stop.
    QCOMPARE(tabStops(), QList<bool>({false, false, false}));
    radios[1]->setChecked(true);
    QCOMPARE(tabStops(), QList<bool>({false, true, false}));

    // The program can still give focus to a radio button that Tab passes by, and doing so moves
    // neither the check nor the tab stop.
    radios[2]->setFocus(Qt::OtherFocusReason);
    QCOMPARE(QApplication::focusWidget(), radios[2]);
    QCOMPARE(tabStops(), QList<bool>({false, true, false}));

    // Buttons with one parent exclude each other, so checking the first clears the second, and the
    // tab stop moves along with the check.
    radios[0]->setChecked(true);
    QCOMPARE(tabStops(), QList<bool>({true, false, false}));
}

void tst_Controls::radioWholeRectangleClicks()
{
    auto *radio = new TRadioButton(window.get());
    radio->setText("A");
    radio->setGeometry(10, 10, 150, 17);
    QVERIFY(showActive(window.get()));
    QSignalSpy spy(radio, &TRadioButton::OnClick);

    // x = 145 is inside the width of 150 but far to the right of the one-letter caption, so the
    // empty part of the control must react as well.
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(145, 15));
    QVERIFY(radio->isChecked());
    QCOMPARE(spy.count(), 1);
}

void tst_Controls::radioArrowsMoveCheckOnly()
{
    std::array<TRadioButton *, 3> radios{};
    // Held by pointer because a QSignalSpy cannot be copied, as a QList would require;
    // qDeleteAll() frees them at the end.
    QList<QSignalSpy *> spies;
    for (int i = 0; i < 3; ++i) {
        radios[i] = new TRadioButton(window.get());
        radios[i]->setGeometry(10, 10 + 20 * i, 100, 17);
        spies << new QSignalSpy(radios[i], &TRadioButton::OnClick);
    }
    // Made after the radio buttons, so it follows them in the window's focus chain, and a move
    // from the last button to the first has to get past it.
    auto *edit = new TEdit(window.get());
    edit->move(200, 10);
    QVERIFY(showActive(window.get()));
    radios[0]->setChecked(true);
    radios[0]->setFocus(Qt::TabFocusReason);

    QTest::keyClick(radios[0], Qt::Key_Down);
    QVERIFY(radios[1]->isChecked());
    QCOMPARE(QApplication::focusWidget(), radios[1]);

    QTest::keyClick(radios[1], Qt::Key_Right);
    // Sent to the third button, which the key before has just reached; from there Down wraps to
    // the first.
    QTest::keyClick(radios[2], Qt::Key_Down);
    QVERIFY2(radios[0]->isChecked(), "the move wraps round, past the edit");
    QCOMPARE(QApplication::focusWidget(), radios[0]);

    QTest::keyClick(radios[0], Qt::Key_Up);
    QVERIFY(radios[2]->isChecked());

    // The spies have listened since before the first setChecked(), so this covers the check set by
    // the program as well as every arrow key: neither raises OnClick.
    for (auto *spy : spies)
        QCOMPARE(spy->count(), 0);
    qDeleteAll(spies);
}

void tst_Controls::radioClickRaisesEvenWhenChecked_data()
{
    QTest::addColumn<bool>("byMouse");
    QTest::newRow("mouse") << true;
    QTest::newRow("space") << false;
}

void tst_Controls::radioClickRaisesEvenWhenChecked()
{
    QFETCH(bool, byMouse);

    auto *radio = new TRadioButton(window.get());
    radio->setGeometry(10, 10, 100, 17);
    // A lone radio button is no group to Qt, and a second click would clear it.
    new TRadioButton(window.get());
    QVERIFY(showActive(window.get()));
    radio->setFocus();
    QSignalSpy spy(radio, &TRadioButton::OnClick);

    // The first round checks the button and the second finds it checked already. Both must raise
    // OnClick, and the check must stay on.
    for (int i = 0; i < 2; ++i) {
        if (byMouse)
            QTest::mouseClick(radio, Qt::LeftButton);
        else
            QTest::keyClick(radio, Qt::Key_Space);
    }
    QVERIFY(radio->isChecked());
    QCOMPARE(spy.count(), 2);
}

void tst_Controls::checkBoxWholeRectangleClicks()
{
    auto *box = new TCheckBox(window.get());
    box->setText("A");
    box->setGeometry(10, 10, 150, 17);
    QVERIFY(showActive(window.get()));

    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(145, 15));
    QVERIFY(box->isChecked());
    // The same point toggles the box back, so the outer part works in both directions.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(145, 15));
    QVERIFY(!box->isChecked());
}

void tst_Controls::buttonKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("clicks");

    QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << 1;
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << 1;
    // Enter on the keypad arrives with KeypadModifier set. A test for "no modifiers at all" would
    // refuse it, while Ctrl in the next row must be refused.
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 1;
    QTest::newRow("Ctrl+Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier) << 0;
    QTest::newRow("a letter") << int(Qt::Key_A) << Qt::KeyboardModifiers() << 0;
}

void tst_Controls::buttonKeys()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, clicks);

    auto *button = new TButton(window.get());
    QVERIFY(showActive(window.get()));
    button->setFocus();
    QSignalSpy spy(button, &TButton::OnClick);

    QTest::keyClick(button, Qt::Key(key), modifiers);
    QCOMPARE(spy.count(), clicks);
}

// The label is never shown, so it has to fit itself when the caption is set, without help from a
// show event. It grows to the right: the corner stays at (32, 40) while the width goes from 10 to
// at least that of the text.
void tst_Controls::labelFitsCaption()
{
    auto *label = new TLabel(window.get());
    label->setGeometry(32, 40, 10, 13);
    label->setText("A caption much wider than ten pixels");
    QCOMPARE(label->pos(), QPoint(32, 40));
    QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
}

PROGRAM_TEST_MAIN(tst_Controls)
#include "tst_controls.moc"
