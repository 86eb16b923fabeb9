// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility/Announcer.h"
#include "panel/Unit1.h"
#include "tests/testsupport.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTest>

#include <memory>

// Checks what a screen reader and a keyboard user get from TForm1: names, roles, descriptions,
// actions, text runs, tab order and announced results. Qt Test calls the private slots in turn,
// and a slot with a partner ending in _data runs once for each row that partner adds, reading the
// columns by name with QFETCH. init and cleanup bracket each such run, so it starts from a newly
// built form and nothing typed or pressed carries over. Controls are found by object name, and
// accessible() turns that name into the interface assistive technology would query.
class tst_Accessibility : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void names_data();
    void names();
    void checkBoxDescriptions_data();
    void checkBoxDescriptions();
    void windowRole();
    void pressAction_data();
    void pressAction();
    void keyboardReachesEveryControl_data();
    void keyboardReachesEveryControl();
    void fieldDescriptions_data();
    void fieldDescriptions();
    void textAttributesCoverTheText();
    void radioButtonsInTheirFrame_data();
    void radioButtonsInTheirFrame();
    void resultsAnnounced_data();
    void resultsAnnounced();

private:
    // Qt caches the interface and owns it, so callers must not delete it. An unknown name makes
    // findChild return null, and the query then returns null too; names() tests for that before
    // using the result.
    QAccessibleInterface *accessible(const QString &name) const
    {
        return QAccessible::queryAccessibleInterface(form->findChild<QWidget *>(name));
    }

    // Rebuilt for each run, so pointers got through findChild or accessible() are valid only until
    // cleanup resets it.
    std::unique_ptr<TForm1> form;
};

// As the application does when it starts.
void tst_Accessibility::init()
{
    // Called before the form exists, so that what it sets up already covers the form's
    // construction.
    failOnUnexpectedWarnings();
    form = std::make_unique<TForm1>();
}

// Runs after a failed row as well as a passed one. Without the reset, the assignment in init would
// build the next form while the old one was still alive.
void tst_Accessibility::cleanup()
{
    form.reset();
}


// The control column holds the object name and the name column the words expected from the
// interface. They are kept apart because they differ: nmeACC must be spoken as "Accumulator", and
// Apply_PC_to_Address without its underscores.
void tst_Accessibility::names_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");

    // Spoken as a person says them: the captions' words, without underscores.
    const QList<std::pair<const char *, const char *>> fields{
        {"nmeADDR", "Address Lines"}, {"nmePC", "Program Counter"}, {"nmeDATA", "Data Lines"},
        {"nmeACC", "Accumulator"}, {"nmeBreg", "B Register"}, {"nmeCreg", "C Register"},
        {"nmeDreg", "D Register"}, {"nmeEreg", "E Register"}, {"nmeHreg", "H Register"},
        {"nmeLreg", "L Register"}, {"nmeBCreg", "BC Register"}, {"nmeDEreg", "DE Register"},
        {"nmeHLreg", "HL Register"},
    };
    // The field name serves both as the row's label in the test log and as the object name to look
    // up; streaming a const char * into a row stores a QString, which matches the column type.
    for (const auto &[field, label] : fields)
        QTest::newRow(field) << field << QAccessible::EditableText << label;

    // One row for each further kind of control, so that a role lost by one class of widget shows
    // up under its own row name.
    QTest::newRow("button") << "Apply_PC_to_Address" << QAccessible::Button << "Apply PC to Address";
    QTest::newRow("RESET") << "RESET" << QAccessible::Button << "RESET";
    QTest::newRow("radio button") << "btnIncHL" << QAccessible::RadioButton << "Increment HL";
    QTest::newRow("check box") << "CheckBox8" << QAccessible::CheckBox << "Mark beside Data Lines";
    QTest::newRow("frame") << "Decrement_Register_Pairs" << QAccessible::Grouping << "Decrement Register Pair";
    QTest::newRow("label") << "B_Register" << QAccessible::StaticText << "B Register";
}

void tst_Accessibility::names()
{
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);

    auto *interface = accessible(control);
    // QVERIFY returns from the slot on failure, so a misspelt object name ends the row here
    // instead of dereferencing null below.
    QVERIFY(interface);
    QCOMPARE(interface->role(), role);
    QCOMPARE(interface->text(QAccessible::Name), name);
}

// Pairs each box with the field it stands beside. The numbering does not follow the registers'
// order: CheckBox2 belongs to D and CheckBox4 to C, so the table has to spell the pairs out.
void tst_Accessibility::checkBoxDescriptions_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("field");

    QTest::newRow("CheckBox1") << "CheckBox1" << "nmeBreg";
    QTest::newRow("CheckBox2") << "CheckBox2" << "nmeDreg";
    QTest::newRow("CheckBox3") << "CheckBox3" << "nmeHreg";
    QTest::newRow("CheckBox4") << "CheckBox4" << "nmeCreg";
    QTest::newRow("CheckBox5") << "CheckBox5" << "nmeEreg";
    QTest::newRow("CheckBox6") << "CheckBox6" << "nmeLreg";
    QTest::newRow("CheckBox7") << "CheckBox7" << "nmeACC";
    QTest::newRow("CheckBox8") << "CheckBox8" << "nmeDATA";
}

void tst_Accessibility::checkBoxDescriptions()
{
    QFETCH(QString, box);
    QFETCH(QString, field);

    // The name says which field the box really stands beside, on screen.
    auto *boxWidget = form->findChild<QWidget *>(box);
    // x() and y() are relative to the parent widget, so the comparison below means something only
    // while box and field share a parent.
    auto *fieldWidget = form->findChild<QWidget *>(field);
    QCOMPARE(boxWidget->y(), fieldWidget->y());
    // The box must be left of the field by 1 to 24 pixels, measured between left edges: a box at
    // 100 fits a field at 124, but not one at 125.
    QVERIFY(boxWidget->x() < fieldWidget->x() && fieldWidget->x() - boxWidget->x() <= 24);

    // The expected name is built from the field's own accessible name, so renaming a field without
    // its box fails here.
    const QString fieldName = accessible(field)->text(QAccessible::Name);
    QCOMPARE(accessible(box)->role(), QAccessible::CheckBox);
    QCOMPARE(accessible(box)->text(QAccessible::Name), "Mark beside " + fieldName);
    QCOMPARE(accessible(box)->text(QAccessible::Description), QStringLiteral("A mark of your own; it changes nothing"));
}

// Unshown, as a screen reader may meet the window while it is made: named all the same.
void tst_Accessibility::windowRole()
{
    auto *window = QAccessible::queryAccessibleInterface(form.get());
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Intel 8080 CPU Registers"));
    // An exact count of the accessible children, so adding or removing one on the form means
    // changing this number too.
    QCOMPARE(window->childCount(), 70);
}

void tst_Accessibility::pressAction_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");

    // Taken from Qt rather than written out, since the action's name is compared with what
    // actionNames() offers.
    const QString press = QAccessibleActionInterface::pressAction();
    const QString toggle = QAccessibleActionInterface::toggleAction();
    QTest::newRow("RESET") << "RESET" << press << "nmeBreg" << "00000000";
    QTest::newRow("CLEAR") << "CLEAR" << press << "nmeBreg" << "";
    QTest::newRow("Apply_PC_to_Address") << "Apply_PC_to_Address" << press << "nmeADDR" << "11";
    QTest::newRow("Increment_B") << "btnIncB" << press << "nmeBreg" << "00000110";
    QTest::newRow("Decrement_B") << "btnDecB" << press << "nmeBreg" << "00000100";
    // Toggling a radio button must run its command just as pressing it does, hence the same
    // expected values as in the two rows before.
    QTest::newRow("Increment_B, toggled") << "btnIncB" << toggle << "nmeBreg" << "00000110";
    QTest::newRow("Decrement_B, toggled") << "btnDecB" << toggle << "nmeBreg" << "00000100";
}

// Starts from B at 101 and the program counter at 11, then acts only through the accessibility
// interface. Increment gives 5 + 1 = 6, written to the full width as 00000110, and decrement gives
// 4 as 00000100. Applying PC copies the text as it stands, so the address reads 11, without
// padding.
void tst_Accessibility::pressAction()
{
    QFETCH(QString, control);
    QFETCH(QString, action);
    QFETCH(QString, field);
    QFETCH(QString, expected);

    QVERIFY(showActive(form.get()));
    form->findChild<TEdit *>("nmeBreg")->setText("101");
    form->findChild<TEdit *>("nmePC")->setText("11");

    auto *actions = accessible(control)->actionInterface();
    QVERIFY(actions);
    // Checked first, so that an action the control does not offer fails here with a clear cause
    // and not as a wrong field value later.
    QVERIFY(actions->actionNames().contains(action));
    actions->doAction(action);
    // A push button's press is animated: it clicks a moment later.
    QTRY_COMPARE(accessible(field)->text(QAccessible::Value), expected);
}

// With no radio button checked, Tab skips all 24; Ctrl+Tab walks every control, them included,
// and Ctrl+Shift+Tab walks back the same way.
void tst_Accessibility::keyboardReachesEveryControl_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("reachesRadioButtons");
    QTest::addColumn<bool>("forward");

    QTest::newRow("Tab") << Qt::KeyboardModifiers(Qt::NoModifier) << false << true;
    QTest::newRow("Ctrl+Tab") << Qt::KeyboardModifiers(Qt::ControlModifier) << true << true;
    QTest::newRow("Ctrl+Shift+Tab") << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier) << true << false;
}

void tst_Accessibility::keyboardReachesEveryControl()
{
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, reachesRadioButtons);
    QFETCH(bool, forward);

    QVERIFY(showActive(form.get()));
    QList<QString> walk;
    // Each pass notes the focused control and then presses the key, so the list begins with the
    // control focused at the start. 2 * 52 = 104 presses go round the longest circle exactly
    // twice; a shorter circle of 28 stops is simply walked more often.
    for (int i = 0; i < 2 * 52; ++i) {
        walk << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
    }
    // Walking must not check a radio button. A checked one would also undo the condition under
    // which plain Tab is expected to pass them all by.
    for (auto *radio : form->findChildren<TRadioButton *>())
        QVERIFY2(!radio->isChecked(), qPrintable(radio->objectName()));

    // Decides which widgets the walk should stop at: direct children of the form, except labels
    // and frames, with radio buttons counted only for the Ctrl rows. Being a direct child matters
    // because the focus chain followed below also holds widgets nested inside others.
    const auto isStop = [&](QWidget *control) {
        const bool isRadio = qobject_cast<TRadioButton *>(control);
        const bool takesFocus = !qobject_cast<TLabel *>(control) && !qobject_cast<TRadioGroup *>(control);
        return control->parentWidget() == form.get() && takesFocus && (!isRadio || reachesRadioButtons);
    };
    // Compares in both directions: a control that should be a stop must appear in the walk, and a
    // label or frame must not.
    for (auto *control : form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        QCOMPARE(walk.contains(control->objectName()), isStop(control));
    // In the layout's tab order (backwards for Shift), one control at a time, round again
    // after the last.
    const int stops = reachesRadioButtons ? 57 - 5 : 57 - 5 - 24;
    QList<QString> tabOrder;
    // Starts where the walk started, so the expected order needs no assumption about which control
    // has the focus first.
    QWidget *control = form->findChild<QWidget *>(walk.first());
    while (tabOrder.size() < stops) {
        tabOrder << control->objectName();
        // Steps at least once and then on past widgets that are no stops, since Qt's focus chain
        // includes those that take no focus.
        do
            control = forward ? control->nextInFocusChain() : control->previousInFocusChain();
        while (!isStop(control));
    }
    QCOMPARE(walk.mid(0, stops), tabOrder);
    // The second round must repeat the first, which shows that the focus wraps at the end and does
    // not get stuck or skip.
    QCOMPARE(walk.mid(stops, stops), tabOrder);
}

void tst_Accessibility::fieldDescriptions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("description");

    // 10100101 is 128 + 32 + 4 + 1 = 165. Its hexadecimal is padded to four digits, as the field
    // is 16 binary digits wide.
    QTest::newRow("binary digits: the value") << "0000000010100101" << "value 165, hexadecimal 00A5";
    QTest::newRow("empty") << "" << "empty";
    QTest::newRow("letters: nothing more") << "hello" << "";
}

void tst_Accessibility::fieldDescriptions()
{
    QFETCH(QString, text);
    QFETCH(QString, description);

    auto *field = form->findChild<TEdit *>("nmeBCreg");
    // The description is asked for after the text is set, so it has to follow the present text and
    // not the one the form started with.
    field->setText(text);
    QCOMPARE(accessible("nmeBCreg")->text(QAccessible::Description), description);
}

// One run of attributes over the whole text: a screen reader that splits the text at empty
// runs drops characters.
void tst_Accessibility::textAttributesCoverTheText()
{
    form->findChild<TEdit *>("nmeBreg")->setText("10101011");
    auto *text = accessible("nmeBreg")->textInterface();
    QVERIFY(text);
    // The first, a middle and the last character of eight; the end offset is exclusive, so a run
    // over the whole text is 0 to 8.
    for (int offset : {0, 3, 7}) {
        // -1 is no valid offset, so a call that leaves the outputs untouched fails the comparison.
        int start = -1, end = -1;
        text->attributes(offset, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, 8);
    }
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("10101011"));
}

// Each radio button is labelled by the frame around it, and its description begins with its
// place there, in the order the arrow keys walk the frame (down the left column, then the right).
void tst_Accessibility::radioButtonsInTheirFrame_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("place");

    QTest::newRow("btnModL") << "btnModL" << "Modify Register" << "6 of 6";
    QTest::newRow("btnIncB") << "btnIncB" << "Increment Register" << "1 of 6";
    QTest::newRow("btnIncHL") << "btnIncHL" << "Increment Register Pair" << "3 of 3";
    // The count runs on from the left column to the right one: C is 4 of 6 here, and L above is 6
    // of 6.
    QTest::newRow("btnDecC") << "btnDecC" << "Decrement Register" << "4 of 6";
    QTest::newRow("btnDecDE") << "btnDecDE" << "Decrement Register Pair" << "2 of 3";
}

void tst_Accessibility::radioButtonsInTheirFrame()
{
    QFETCH(QString, radio);
    QFETCH(QString, frame);
    QFETCH(QString, place);

    const auto labels = accessible(radio)->relations(QAccessible::Label);
    // Exactly one label is required, and the check also guards first(), which must not be called
    // on an empty list.
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->text(QAccessible::Name), frame);
    const QString toolTip = form->findChild<QWidget *>(radio)->toolTip();
    // Without this check an empty tooltip would pass below, with a description that ends after the
    // place, as in "4 of 6. ".
    QVERIFY(!toolTip.isEmpty());
    QCOMPARE(accessible(radio)->text(QAccessible::Description), place + QLatin1String(". ") + toolTip);
}

// What a command did is told to a screen reader as a notification (a widget that draws
// nothing), while the focus stays where it was. That Orca speaks it, every time, is
// orca_speech's to show.
void tst_Accessibility::resultsAnnounced_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("announced");

    // The expected words depend on the texts that resultsAnnounced() types first: B at 00000101, D
    // at abc and BC at 11. The other registers keep the values the form starts with.
    QTest::newRow("Increment_B") << "btnIncB" << Qt::Key_Space
                                 << "B Register 00000101 to 00000110, 5 to 6, hexadecimal 05 to 06, "
                                    "signed 6, octal 006, ASCII ACK";
    // HL starts at zero, so the decrement wraps to 65535.
    QTest::newRow("Decrement_HL") << "btnDecHL" << Qt::Key_Space
                                  << "HL Register 0000000000000000 to 1111111111111111, 0 to 65535, "
                                     "hexadecimal 0000 to FFFF, signed -1, octal 177777, split octal 377 377";
    // The three are B, D and BC, which the test has filled.
    QTest::newRow("RESET") << "RESET" << Qt::Key_Return << "3 registers reset";
    QTest::newRow("CLEAR") << "CLEAR" << Qt::Key_Return << "all 13 registers cleared";
    // BC holds just two digits, and the copied text is as short. A sign needs all 16 digits, so no
    // signed reading is announced.
    QTest::newRow("Apply_BC_to_Address") << "Apply_BC_to_Address" << Qt::Key_Return
                                         << "Address Lines 0000000000000000 to 11, 0 to 3, hexadecimal 0000 to 0003, "
                                            "octal 000003, split octal 000 003";
    QTest::newRow("Apply_PC_to_Address, the same text") << "Apply_PC_to_Address" << Qt::Key_Return
                                                        << "Address Lines already 0000000000000000";
    QTest::newRow("Modify with none chosen") << "Modify" << Qt::Key_Return << "no register chosen to modify";
    QTest::newRow("Increment of letters") << "btnIncD" << Qt::Key_Space
                                          << "D Register left as it is: not a binary number of 8 digits";
}

void tst_Accessibility::resultsAnnounced()
{
    QFETCH(QString, control);
    QFETCH(Qt::Key, key);
    QFETCH(QString, announced);

    QVERIFY(showActive(form.get()));
    form->findChild<TEdit *>("nmeBreg")->setText("00000101");
    form->findChild<TEdit *>("nmeDreg")->setText("abc");
    form->findChild<TEdit *>("nmeBCreg")->setText("11");
    auto *widget = form->findChild<QWidget *>(control);
    widget->setFocus(Qt::TabFocusReason);
    QTest::keyClick(widget, key);

    // The announcer may come into being only after the key press has been handled, so the test
    // waits for it before querying its interface.
    QTRY_VERIFY(form->findChild<Announcer *>());
    auto *announcer = form->findChild<Announcer *>();
    auto *notification = QAccessible::queryAccessibleInterface(announcer);
    QCOMPARE(notification->role(), QAccessible::Notification);
    // Waits again, since the words may arrive later than the widget itself.
    QTRY_COMPARE(notification->text(QAccessible::Name), announced);
    QVERIFY(announcer->isVisible());
    // The widget has to count as visible and yet cover at most one pixel; isEmpty() accepts any
    // size whose width or height is zero.
    QVERIFY(announcer->size().isEmpty() || announcer->size() == QSize(1, 1));
    QCOMPARE(QApplication::focusWidget(), widget);
}

PROGRAM_TEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
