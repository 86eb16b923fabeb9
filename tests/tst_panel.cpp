// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/WindowPlacement.h"
#include "panel/Unit1.h"
#include "tests/testsupport.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStyleOption>
#include <QTest>

#include <algorithm>
#include <memory>


namespace {

// The texts expected of a new form and of one just reset: each field's name with as many zeros as
// its listed width, so a width of 8 gives "00000000".
Texts zeroTexts()
{
    Texts texts;
    for (const auto &[name, width] : registerFieldWidths)
        texts.insert(name, QString(width, QLatin1Char('0')));
    return texts;
}

// Each field keeps an entry, with an empty text, because the tables are compared whole: a name
// left out would not equal a field that is there and empty.
Texts emptyTexts()
{
    Texts texts;
    for (const auto &[name, width] : registerFieldWidths)
        texts.insert(name, QString());
    return texts;
}

// Every field different, so that a copy from the wrong field shows.
Texts typedTexts()
{
    Texts texts;
    // The number follows the order of the list. The program counter's text has to stay within its
    // 16 characters: "typed-nmePC-" takes 12 and leaves four for the number.
    int n = 0;
    for (const auto &[name, width] : registerFieldWidths)
        texts.insert(name, QStringLiteral("typed-%1-%2").arg(name).arg(++n));
    return texts;
}

// Works on its own copy, so one table can serve many rows. A name already present has its text
// replaced; a name that no field has would be added, and commands() would then call setText() on a
// null pointer.
Texts with(Texts texts, const Texts &changes)
{
    for (auto it = changes.begin(); it != changes.end(); ++it)
        texts.insert(it.key(), it.value());
    return texts;
}

} // namespace

// Each test, and each row of a table, gets a new form that is not yet shown. Tests that need
// focus, clicks or a laid-out window call showActive() themselves, because startState() reads the
// form as built and placementStandsWithoutFrame() has to change a window flag and see the state
// before showing.
class tst_Panel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startState();
    void windowSettings();
    void commands_data();
    void commands();
    void clickIntoProgramCounter();
    void programCounterLimit_data();
    void programCounterLimit();
    void firstFocus();
    void tabWalk_data();
    void tabWalk();
    void oneRadioGroup_data();
    void oneRadioGroup();
    void dataLinesKeepSelection_data();
    void dataLinesKeepSelection();
    void resizingMovesNothing_data();
    void resizingMovesNothing();
    void captionsFit();
    void placementStandsWithoutFrame();

private:
    // Gives null for a name that no edit field has. Callers use the result unchecked, so a wrong
    // name in a data row crashes the test rather than failing it.
    TEdit *edit(const QString &name) const { return form->findChild<TEdit *>(name); }

    std::unique_ptr<TForm1> form;
};

void tst_Panel::init()
{
    failOnUnexpectedWarnings();
    form = std::make_unique<TForm1>();
}

void tst_Panel::cleanup()
{
    form.reset();
}


void tst_Panel::startState()
{
    QCOMPARE(fieldTexts(form.get()), zeroTexts());
    const auto boxes = form->findChildren<TCheckBox *>();
    QCOMPARE(boxes.size(), 8);
    for (auto *box : boxes)
        QVERIFY2(!box->isChecked(), qPrintable(box->objectName()));
    const auto radios = form->findChildren<TRadioButton *>();
    QCOMPARE(radios.size(), 24);
    for (auto *radio : radios)
        QVERIFY2(!radio->isChecked(), qPrintable(radio->objectName()));
    // Direct children only, so that widgets a control makes inside itself are not counted. Adding
    // a control to the form or taking one away means changing this number.
    QCOMPARE(form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).size(), 70);
}

void tst_Panel::windowSettings()
{
    QVERIFY(showActive(form.get()));
    QCOMPARE(form->windowTitle(), QStringLiteral("Intel 8080 CPU Registers"));
    // This is the outer rectangle, with the title bar and borders where the window has them, so
    // the client area is smaller by their size.
    QCOMPARE(form->frameGeometry(), QRect(222, 136, 783, 679));

    // The layout is in pixels at 96 dots per inch; a denser screen draws it larger.
    bool scaled = false;
    const double scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&scaled);
    QCOMPARE(form->devicePixelRatio(), scaled ? scale : 1.0);
    // The grabbed picture is measured in device pixels and the form in logical ones: at a ratio of
    // 2, a form 700 wide gives a picture 1400 wide.
    QCOMPARE(form->grab().size(), form->size() * form->devicePixelRatio());

    QCOMPARE(form->font().pixelSize(), 11);
    // The layout's family is missing here; the first of its stand-ins that is installed
    // takes its place.
    const QStringList standIns = QFont::substitutes(QStringLiteral("MS Sans Serif"));
    // The list is searched in its own order, so the family expected is the first one installed on
    // the machine that runs the test. With none installed the check below fails before the
    // iterator is read.
    const auto firstInstalled = std::find_if(standIns.begin(), standIns.end(), [](const QString &family) {
        return QFontDatabase::hasFamily(family);
    });
    QVERIFY(firstInstalled != standIns.end());
    for (const QString &family : {form->font().family(), QFontInfo(form->font()).family()})
        QVERIFY2(family.compare(*firstInstalled, Qt::CaseInsensitive) == 0, qPrintable(family));

    for (const char *pair : {"nmeBCreg", "nmeDEreg", "nmeHLreg"})
        QCOMPARE(edit(pair)->palette().color(QPalette::Base), QColor(255, 0, 255));
    QVERIFY(edit("nmeADDR")->palette().color(QPalette::Base) != QColor(255, 0, 255));

    // Later controls lie over the frames drawn before them.
    auto *modifyB = form->findChild<QWidget *>("btnModB");
    // childAt() gives the topmost visible child at a point, so a frame stacked above the radio
    // button would be returned in its place.
    QCOMPARE(form->childAt(modifyB->geometry().center()), modifyB);
    auto *modify = form->findChild<QWidget *>("Modify");
    QCOMPARE(form->childAt(modify->geometry().center()), modify);
}

// A row gives the field texts to start from, the buttons to click in order, and the texts expected
// in the whole form. Because all fields are compared, each row also checks that the fields it
// doesn't name as changed stay as they were.
void tst_Panel::commands_data()
{
    QTest::addColumn<Texts>("given");
    QTest::addColumn<QStringList>("clicked");
    QTest::addColumn<Texts>("expected");

    const Texts zeros = zeroTexts();
    const Texts typed = typedTexts();
    const Texts cleared = emptyTexts();

    QTest::newRow("apply PC: any text") << typed << QStringList{"Apply_PC_to_Address"}
                                        << with(typed, {{"nmeADDR", typed["nmePC"]}});
    QTest::newRow("apply PC: binary") << with(zeros, {{"nmePC", "1010101111001101"}})
                                      << QStringList{"Apply_PC_to_Address"}
                                      << with(zeros, {{"nmePC", "1010101111001101"}, {"nmeADDR", "1010101111001101"}});
    QTest::newRow("apply PC: empty") << with(zeros, {{"nmePC", ""}}) << QStringList{"Apply_PC_to_Address"}
                                     << with(zeros, {{"nmePC", ""}, {"nmeADDR", ""}});
    // Four digits stay four digits: the copy is neither filled up to 16 nor checked for being
    // binary, as the row with letters shows.
    QTest::newRow("apply PC: short, not padded") << with(zeros, {{"nmePC", "1011"}})
                                                 << QStringList{"Apply_PC_to_Address"}
                                                 << with(zeros, {{"nmePC", "1011"}, {"nmeADDR", "1011"}});
    QTest::newRow("apply PC: letters copied") << with(zeros, {{"nmePC", "PC=beef"}})
                                              << QStringList{"Apply_PC_to_Address"}
                                              << with(zeros, {{"nmePC", "PC=beef"}, {"nmeADDR", "PC=beef"}});
    // Clicking again must change nothing more. The source field is left alone by the first click,
    // so the second copies the same text.
    QTest::newRow("apply PC: twice as once") << typed << QStringList{"Apply_PC_to_Address", "Apply_PC_to_Address"}
                                             << with(typed, {{"nmeADDR", typed["nmePC"]}});

    QTest::newRow("apply BC: the pair, not B") << typed << QStringList{"Apply_BC_to_Address"}
                                               << with(typed, {{"nmeADDR", typed["nmeBCreg"]}});
    QTest::newRow("apply BC: start texts") << zeros << QStringList{"Apply_BC_to_Address"} << zeros;
    // The pair's field has a text of its own, and here it disagrees with the single registers: C
    // is still 00000000. Joining B and C would give 1111000000000000, so the expected
    // 1111000010101010 can come from the pair's field alone.
    QTest::newRow("apply BC: binary pair") << with(zeros, {{"nmeBreg", "11110000"}, {"nmeBCreg", "1111000010101010"}})
                                           << QStringList{"Apply_BC_to_Address"}
                                           << with(zeros, {{"nmeBreg", "11110000"}, {"nmeBCreg", "1111000010101010"},
                                                           {"nmeADDR", "1111000010101010"}});
    QTest::newRow("apply BC: empty") << with(zeros, {{"nmeBCreg", ""}}) << QStringList{"Apply_BC_to_Address"}
                                     << with(zeros, {{"nmeBCreg", ""}, {"nmeADDR", ""}});
    QTest::newRow("apply BC: short, not padded") << with(zeros, {{"nmeBCreg", "101"}})
                                                 << QStringList{"Apply_BC_to_Address"}
                                                 << with(zeros, {{"nmeBCreg", "101"}, {"nmeADDR", "101"}});
    QTest::newRow("apply BC: letters copied") << with(zeros, {{"nmeBCreg", "B C"}})
                                              << QStringList{"Apply_BC_to_Address"}
                                              << with(zeros, {{"nmeBCreg", "B C"}, {"nmeADDR", "B C"}});
    QTest::newRow("apply BC: twice as once") << typed << QStringList{"Apply_BC_to_Address", "Apply_BC_to_Address"}
                                             << with(typed, {{"nmeADDR", typed["nmeBCreg"]}});

    QTest::newRow("apply DE: the pair") << typed << QStringList{"Apply_DE_to_Address"}
                                        << with(typed, {{"nmeADDR", typed["nmeDEreg"]}});
    QTest::newRow("apply DE: empty") << with(zeros, {{"nmeDEreg", ""}}) << QStringList{"Apply_DE_to_Address"}
                                     << with(zeros, {{"nmeDEreg", ""}, {"nmeADDR", ""}});
    QTest::newRow("apply HL: the pair") << typed << QStringList{"Apply_HL_to_Address"}
                                        << with(typed, {{"nmeADDR", typed["nmeHLreg"]}});
    QTest::newRow("apply HL: short, not padded") << with(zeros, {{"nmeHLreg", "11"}})
                                                 << QStringList{"Apply_HL_to_Address"}
                                                 << with(zeros, {{"nmeHLreg", "11"}, {"nmeADDR", "11"}});

    QTest::newRow("reset: any text") << typed << QStringList{"RESET"} << zeros;
    QTest::newRow("reset: empty fields") << cleared << QStringList{"RESET"} << zeros;
    QTest::newRow("reset: twice as once") << typed << QStringList{"RESET", "RESET"} << zeros;

    QTest::newRow("clear: any text") << typed << QStringList{"CLEAR"} << cleared;
    QTest::newRow("clear: start texts") << zeros << QStringList{"CLEAR"} << cleared;
    QTest::newRow("clear: twice as once") << typed << QStringList{"CLEAR", "CLEAR"} << cleared;
    // CLEAR empties the program counter too, so what is then copied into the address lines is an
    // empty text.
    QTest::newRow("clear, apply PC") << typed << QStringList{"CLEAR", "Apply_PC_to_Address"} << cleared;
    QTest::newRow("clear, reset") << typed << QStringList{"CLEAR", "RESET"} << zeros;
}

void tst_Panel::commands()
{
    QFETCH(Texts, given);
    QFETCH(QStringList, clicked);
    QFETCH(Texts, expected);

    QVERIFY(showActive(form.get()));
    for (auto it = given.begin(); it != given.end(); ++it)
        edit(it.key())->setText(it.value());
    // A check box and a radio button are set before the clicks and looked at again after them: the
    // commands, RESET and CLEAR included, change texts and leave the checks alone.
    auto *box = form->findChild<TCheckBox *>("CheckBox3");
    box->setChecked(true);
    auto *radio = form->findChild<TRadioButton *>("btnIncD");
    radio->setChecked(true);

    for (const auto &name : clicked) {
        auto *button = form->findChild<TButton *>(name);
        // A misspelt button name ends the test here with that name in the message, before the
        // click would use a null pointer.
        QVERIFY2(button, qPrintable(name));
        QTest::mouseClick(button, Qt::LeftButton);
    }

    QCOMPARE(fieldTexts(form.get()), expected);
    QVERIFY(box->isChecked());
    QVERIFY(radio->isChecked());
}

// A click into the program counter copies its text to the address lines, while typing there does
// not. The test takes the two in turn and ends with the button, which copies whatever has been
// typed since the last click.
void tst_Panel::clickIntoProgramCounter()
{
    QVERIFY(showActive(form.get()));
    auto *pc = edit("nmePC");
    auto *address = edit("nmeADDR");
    pc->setText("1111000011110000");

    QTest::mouseClick(pc, Qt::LeftButton, {}, QPoint(pc->width() - 5, pc->height() / 2));
    QCOMPARE(QApplication::focusWidget(), pc);
    QCOMPARE(address->text(), QStringLiteral("1111000011110000"));

    // The field is full at 16 characters, so the old text has to be selected for the typing to
    // replace it; otherwise the new digits would be refused.
    pc->selectAll();
    QTest::keyClicks(pc, "1010");
    QCOMPARE(pc->text(), QStringLiteral("1010"));
    QCOMPARE(address->text(), QStringLiteral("1111000011110000"));

    // The point lies 5 pixels inside the right edge, beyond the short text, which puts the caret
    // after its last digit. The 1 typed next is therefore appended and gives 10101.
    QTest::mouseClick(pc, Qt::LeftButton, {}, QPoint(pc->width() - 5, pc->height() / 2));
    QCOMPARE(address->text(), QStringLiteral("1010"));

    QTest::keyClick(pc, Qt::Key_1);
    QTest::mouseClick(form->findChild<TButton *>("Apply_PC_to_Address"), Qt::LeftButton);
    QCOMPARE(address->text(), QStringLiteral("10101"));
}

void tst_Panel::programCounterLimit_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("limited");

    QTest::newRow("program counter") << "nmePC" << true;
    QTest::newRow("address lines") << "nmeADDR" << false;
    QTest::newRow("data lines") << "nmeDATA" << false;
    QTest::newRow("register pair") << "nmeHLreg" << false;
}

void tst_Panel::programCounterLimit()
{
    QFETCH(QString, field);
    QFETCH(bool, limited);

    QVERIFY(showActive(form.get()));
    auto *target = edit(field);
    target->setFocus(Qt::TabFocusReason);

    // Seventeen characters are typed, one more than the limit, so a limited field loses the last 1
    // and ends in 0.
    QTest::keyClicks(target, "10101010101010101");
    QCOMPARE(target->text(), limited ? QStringLiteral("1010101010101010") : QStringLiteral("10101010101010101"));

    // At 40004 characters the text is longer than the 32767 a QLineEdit takes by default, so a
    // field counted as unlimited must have had that maximum raised. The "tail" shows that the end
    // of the text arrived as well.
    const QString huge = QString(40000, QLatin1Char('1')) + QStringLiteral("tail");
    QApplication::clipboard()->setText(huge);
    target->selectAll();
    QTest::keySequence(target, QKeySequence::Paste);
    QCOMPARE(target->text(), limited ? huge.left(16) : huge);
}

void tst_Panel::firstFocus()
{
    QVERIFY(showActive(form.get()));
    auto *first = edit("nmeBreg");
    QCOMPARE(QApplication::focusWidget(), first);
    // The text is selected as well as focused, so the first key typed replaces the zeros.
    QCOMPARE(first->selectedText(), QStringLiteral("00000000"));
}

// `checked` names a radio button to check and `focusedBefore` a control that has the focus for a
// moment before `from` gets it; an empty string leaves that step out. Tab, or Shift+Tab when
// `backwards` is set, must then lead from `from` to `to`.
void tst_Panel::tabWalk_data()
{
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("focusedBefore");
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<QString>("to");

    QTest::newRow("frames and unchecked radios skipped") << "" << "" << "CheckBox6" << false << "nmeADDR";
    QTest::newRow("check box 8 to apply PC") << "" << "" << "CheckBox8" << false << "Apply_PC_to_Address";
    QTest::newRow("edits in tab order") << "" << "" << "nmeHreg" << false << "nmeCreg";
    QTest::newRow("last wraps to first") << "" << "" << "CLEAR" << false << "nmeBreg";
    QTest::newRow("first wraps back to last") << "" << "" << "nmeBreg" << true << "CLEAR";
    QTest::newRow("backwards over frames") << "" << "" << "nmeADDR" << true << "CheckBox6";
    QTest::newRow("checked radio joins") << "btnModD" << "" << "CheckBox6" << false << "btnModD";
    QTest::newRow("and leads on") << "btnModD" << "" << "btnModD" << false << "nmeADDR";
    QTest::newRow("checked pair radio, backwards") << "btnDecHL" << "" << "nmeBCreg" << true << "btnDecHL";
    // btnIncE has had the focus without being checked, and btnModB is the one checked. Tab has to
    // stop at btnModB, so having been focused does not make a radio button a tab stop.
    QTest::newRow("stays with the check, not the focus") << "btnModB" << "btnIncE" << "CheckBox6" << false << "btnModB";
    QTest::newRow("from an unchecked focused radio") << "" << "btnIncE" << "btnIncE" << false << "nmeBCreg";
}

void tst_Panel::tabWalk()
{
    QFETCH(QString, checked);
    QFETCH(QString, focusedBefore);
    QFETCH(QString, from);
    QFETCH(bool, backwards);
    QFETCH(QString, to);

    QVERIFY(showActive(form.get()));
    if (!checked.isEmpty())
        form->findChild<TRadioButton *>(checked)->setChecked(true);
    if (!focusedBefore.isEmpty())
        form->findChild<QWidget *>(focusedBefore)->setFocus(Qt::OtherFocusReason);
    auto *start = form->findChild<QWidget *>(from);
    start->setFocus(Qt::OtherFocusReason);
    // Makes sure the walk begins where the row says; a control that refused the focus would
    // otherwise make a wrong result look like a fault in the tab order.
    QCOMPARE(QApplication::focusWidget(), start);

    // Qt reports Shift+Tab as a key of its own, Key_Backtab, with the Shift modifier still set,
    // and the test sends it in that form.
    QTest::keyClick(start, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                    backwards ? Qt::ShiftModifier : Qt::NoModifier);
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), to);
}

void tst_Panel::oneRadioGroup_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");

    QTest::newRow("modify to increment") << "btnModB" << "btnIncB";
    QTest::newRow("increment to increment pair") << "btnIncL" << "btnIncHL";
    QTest::newRow("increment pair to decrement") << "btnIncBC" << "btnDecE";
    QTest::newRow("decrement to decrement pair") << "btnDecH" << "btnDecDE";
    QTest::newRow("decrement pair to modify") << "btnDecBC" << "btnModL";
    QTest::newRow("within one frame") << "btnModC" << "btnModH";
}

// The radio buttons stand in several frames but exclude one another across them. The names are
// gathered over the whole form, so a first button left checked shows up as a second name in the
// list.
void tst_Panel::oneRadioGroup()
{
    QFETCH(QString, first);
    QFETCH(QString, second);

    QVERIFY(showActive(form.get()));
    QTest::mouseClick(form->findChild<TRadioButton *>(first), Qt::LeftButton);
    QTest::mouseClick(form->findChild<TRadioButton *>(second), Qt::LeftButton);

    QStringList checkedNames;
    for (auto *radio : form->findChildren<TRadioButton *>()) {
        if (radio->isChecked())
            checkedNames << radio->objectName();
    }
    QCOMPARE(checkedNames, QStringList{second});
}

void tst_Panel::dataLinesKeepSelection_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<QString>("selectedAfter");
    QTest::addColumn<int>("caretAfter");

    // Kept as it was made: a selection made backwards keeps the caret at its start.
    QTest::newRow("data lines keep it") << "nmeDATA" << false << "000" << 5;
    QTest::newRow("data lines keep it backwards") << "nmeDATA" << true << "000" << 2;
    // A caret of -1 means the caret is not compared, since a field that drops its selection
    // promises nothing here about where the caret is.
    QTest::newRow("accumulator hides it") << "nmeACC" << false << "" << -1;
}

void tst_Panel::dataLinesKeepSelection()
{
    QFETCH(QString, field);
    QFETCH(bool, backwards);
    QFETCH(QString, selectedAfter);
    QFETCH(int, caretAfter);

    QVERIFY(showActive(form.get()));
    auto *target = edit(field);
    QTest::mouseClick(target, Qt::LeftButton);
    // A negative length selects towards the start: from 5 back over 3 characters to 2. Both calls
    // cover characters 2 to 4 and differ in where the caret ends, at 2 or at 5.
    if (backwards)
        target->setSelection(5, -3);
    else
        target->setSelection(2, 3);
    QTest::mouseClick(form->findChild<TCheckBox *>("CheckBox1"), Qt::LeftButton);
    // Without this check the test would prove nothing if the check box did not take the focus,
    // because a focused field keeps its selection anyway.
    QVERIFY(!target->hasFocus());
    QCOMPARE(target->selectedText(), selectedAfter);
    if (caretAfter >= 0)
        QCOMPARE(target->cursorPosition(), caretAfter);
}

void tst_Panel::resizingMovesNothing_data()
{
    QTest::addColumn<bool>("maximise");
    QTest::addColumn<QSize>("size");

    QTest::newRow("maximised") << true << QSize();
    QTest::newRow("made larger") << false << QSize(1400, 1000);
    QTest::newRow("made smaller") << false << QSize(300, 200);
}

void tst_Panel::resizingMovesNothing()
{
    QFETCH(bool, maximise);
    QFETCH(QSize, size);

    QVERIFY(showActive(form.get()));
    // Geometries are kept by object name, so each direct child needs a name of its own. Two
    // children under one name would leave only the later geometry to compare with.
    QHash<QString, QRect> before;
    for (auto *child : form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        before.insert(child->objectName(), child->geometry());
    const QSize oldSize = form->size();

    if (maximise)
        form->showMaximized();
    else
        form->resize(size);
    // The window system may carry out the change later. Waiting for a new size keeps the
    // comparison from running on a window that has not changed yet, where it would pass for
    // nothing.
    QTRY_VERIFY(form->size() != oldSize);

    for (auto *child : form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        QCOMPARE(child->geometry(), before.value(child->objectName()));
}

// At any density every caption, and every field's zero text, fits its control's stored size.
void tst_Panel::captionsFit()
{
    QVERIFY(showActive(form.get()));
    // Text fits if its measured width is no more than the room the style leaves for it, and if
    // that room lies inside the control. QRect::right() is left + width - 1, so room 80 wide from
    // 0 ends at 79, just inside a control of 80. Height is not checked.
    const auto fits = [](const QWidget *control, const QRect &room, const QString &text) {
        const qreal needed = QFontMetricsF(control->font()).horizontalAdvance(text);
        if (room.width() >= needed && room.left() >= 0 && room.right() < control->width())
            return true;
        // QVERIFY would show only the expression, so the control, its text and both widths are
        // written out here.
        qWarning("%s: \"%s\" needs %.1f pixels, has %d", qPrintable(control->objectName()),
                 qPrintable(text), needed, room.width());
        return false;
    };

    for (auto *label : form->findChildren<TLabel *>())
        QVERIFY(fits(label, label->contentsRect(), label->text()));
    for (auto *radio : form->findChildren<TRadioButton *>()) {
        // The style works out the room from an option. initFrom() fills in what any widget has,
        // such as rectangle, state and font metrics, but not the caption, which is set by hand.
        QStyleOptionButton option;
        option.initFrom(radio);
        option.text = radio->text();
        QVERIFY(fits(radio, radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio),
                     radio->text()));
    }
    for (auto *button : form->findChildren<TButton *>()) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        QVERIFY(fits(button, button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button),
                     button->text()));
    }
    for (auto *frame : form->findChildren<TRadioGroup *>()) {
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        // The label's place is asked for with both the label and the frame named as present, as in
        // a group box that has a title and a border.
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        QVERIFY(fits(frame, frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame),
                     frame->title()));
    }
    for (auto *field : form->findChildren<TEdit *>()) {
        QStyleOptionFrame option;
        option.initFrom(field);
        // initFrom() does not set the frame's line width, and left at 0 it would make the room for
        // the text look wider than it is.
        option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
        // QLineEdit keeps two pixels clear on either side of its text.
        const QRect text = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field).adjusted(2, 0, -2, 0);
        QVERIFY(fits(field, text, field->text()));
    }
}

// Where no frame is drawn round the window (no window manager runs, or it draws none), the
// window still comes to stand within a second of showing, and from then on a move or resize
// asked for stays as asked.
void tst_Panel::placementStandsWithoutFrame()
{
    // The flag is set before the first showing, because changing window flags hides a window that
    // is already up and would disturb the states followed here.
    form->setWindowFlag(Qt::FramelessWindowHint);
    auto *placement = form->placement();
    QCOMPARE(placement->state(), WindowPlacement::State::Unshown);
    QVERIFY(showActive(form.get()));
    QCOMPARE(placement->state(), WindowPlacement::State::Fitting);
    QTRY_COMPARE_WITH_TIMEOUT(placement->state(), WindowPlacement::State::Standing,
                              WindowPlacement::standingDeadlineMs + 500);

    // Position and size change by four different amounts, so a correction in one direction cannot
    // pass for another.
    const QRect asked(form->geometry().topLeft() + QPoint(57, 31), form->size() + QSize(40, 20));
    form->setGeometry(asked);
    // The event loop runs on for a moment so that a late correction of the geometry has time to
    // arrive and be noticed.
    QTest::qWait(100);
    QCOMPARE(form->geometry(), asked);
    QCOMPARE(placement->state(), WindowPlacement::State::Standing);
}

PROGRAM_TEST_MAIN(tst_Panel)
#include "tst_panel.moc"
