// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/Unit1.h"
#include "tests/testsupport.h"

#include <QApplication>
#include <QHelpEvent>
#include <QRegularExpression>
#include <QTest>
#include <QToolTip>

#include <memory>


namespace {

const QStringList fieldNames = registerFieldNames();

} // namespace

// The controls beyond the four basic commands: increment, decrement, Modify and the hints.
class tst_EveryControl : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before each data row and cleanup after it, so every row of a table meets
    // a newly built panel and rows can be added or reordered freely.
    void init();
    void cleanup();

    void stepButtons_data();
    void stepButtons();
    void checkedRadioActsAgain_data();
    void checkedRadioActsAgain();
    void arrowsChangeNoField();
    void modify_data();
    void modify();
    void tooltips();
    void registerHints_data();
    void registerHints();
    void registerHintOfAMebibyte();

private:
    // Looks a field up by its object name, at any depth in the form. An unknown name gives null,
    // so the names in the data tables have to match the form's object names exactly.
    TEdit *edit(const QString &name) const { return form->findChild<TEdit *>(name); }
    TRadioButton *radio(const QString &name) const { return form->findChild<TRadioButton *>(name); }

    // Owns the panel of the current row. The pointers from edit() and radio() are borrowed from it
    // and end with it in cleanup.
    std::unique_ptr<TForm1> form;
};

void tst_EveryControl::init()
{
    // Comes before the form is built, so that it is already in force while the constructor runs.
    failOnUnexpectedWarnings();
    form = std::make_unique<TForm1>();
}

void tst_EveryControl::cleanup()
{
    form.reset();
}


// Single registers count in eight bits and pairs in sixteen, wrapping at both ends. A shorter text
// is read as a number and written back at full width: 101 is 5, plus one is 6, so 00000110.
void tst_EveryControl::stepButtons_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    QTest::newRow("Increment_B") << "btnIncB" << "nmeBreg" << "00000000" << "00000001";
    QTest::newRow("Increment_C wraps") << "btnIncC" << "nmeCreg" << "11111111" << "00000000";
    QTest::newRow("Increment_D short text") << "btnIncD" << "nmeDreg" << "101" << "00000110";
    QTest::newRow("Increment_E") << "btnIncE" << "nmeEreg" << "01111111" << "10000000";
    QTest::newRow("Increment_H") << "btnIncH" << "nmeHreg" << "00000001" << "00000010";
    QTest::newRow("Increment_L") << "btnIncL" << "nmeLreg" << "11111110" << "11111111";
    // The carry has to cross from the low byte to the high one: 255 plus one is 256, bit 8 alone.
    QTest::newRow("Increment_BC") << "btnIncBC" << "nmeBCreg" << "0000000011111111" << "0000000100000000";
    QTest::newRow("Increment_DE wraps") << "btnIncDE" << "nmeDEreg" << "1111111111111111" << "0000000000000000";
    QTest::newRow("Increment_HL") << "btnIncHL" << "nmeHLreg" << "0000000000000000" << "0000000000000001";
    QTest::newRow("Decrement_B wraps") << "btnDecB" << "nmeBreg" << "00000000" << "11111111";
    QTest::newRow("Decrement_C") << "btnDecC" << "nmeCreg" << "00010000" << "00001111";
    QTest::newRow("Decrement_D") << "btnDecD" << "nmeDreg" << "00000001" << "00000000";
    QTest::newRow("Decrement_E") << "btnDecE" << "nmeEreg" << "10000000" << "01111111";
    QTest::newRow("Decrement_H") << "btnDecH" << "nmeHreg" << "11111111" << "11111110";
    QTest::newRow("Decrement_L short text") << "btnDecL" << "nmeLreg" << "10" << "00000001";
    QTest::newRow("Decrement_BC wraps") << "btnDecBC" << "nmeBCreg" << "0000000000000000" << "1111111111111111";
    QTest::newRow("Decrement_DE") << "btnDecDE" << "nmeDEreg" << "0000000100000000" << "0000000011111111";
    QTest::newRow("Decrement_HL") << "btnDecHL" << "nmeHLreg" << "1000000000000000" << "0111111111111111";

    // The texts that are no number for the field stay as they are. Length counts, not value: the
    // nine digits 000000001 would fit eight bits as 1, yet are refused.
    QTest::newRow("Increment_B: empty left alone") << "btnIncB" << "nmeBreg" << "" << "";
    QTest::newRow("Increment_BC: letters left alone") << "btnIncBC" << "nmeBCreg" << "00ab" << "00ab";
    QTest::newRow("Decrement_H: too long left alone") << "btnDecH" << "nmeHreg" << "000000001" << "000000001";
    QTest::newRow("Decrement_HL: spaces left alone") << "btnDecHL" << "nmeHLreg" << "0000 0000" << "0000 0000";
}

void tst_EveryControl::stepButtons()
{
    QFETCH(QString, control);
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(QString, after);

    QVERIFY(showActive(form.get()));
    edit(field)->setText(before);
    // Taken after the start text is set and before the click, then changed in one place, so the
    // final comparison also shows that the click touched no other field.
    Texts expected = fieldTexts(form.get());
    expected.insert(field, after);

    QTest::mouseClick(radio(control), Qt::LeftButton);
    // For the rows whose text is left alone this is the proof that the click reached the button at
    // all.
    QVERIFY(radio(control)->isChecked());
    QCOMPARE(fieldTexts(form.get()), expected);
}

void tst_EveryControl::checkedRadioActsAgain_data()
{
    QTest::addColumn<bool>("bySpace");
    QTest::newRow("mouse") << false;
    QTest::newRow("space") << true;
}

// Clicking a radio button that is already checked toggles nothing, so an action tied to the change
// of its state would stop at 1. The second click or Space has to bring BC to 2.
void tst_EveryControl::checkedRadioActsAgain()
{
    QFETCH(bool, bySpace);

    QVERIFY(showActive(form.get()));
    QTest::mouseClick(radio("btnIncBC"), Qt::LeftButton);
    QCOMPARE(edit("nmeBCreg")->text(), QStringLiteral("0000000000000001"));
    if (bySpace)
        QTest::keyClick(radio("btnIncBC"), Qt::Key_Space);
    else
        QTest::mouseClick(radio("btnIncBC"), Qt::LeftButton);
    QCOMPARE(edit("nmeBCreg")->text(), QStringLiteral("0000000000000010"));
}

void tst_EveryControl::arrowsChangeNoField()
{
    QVERIFY(showActive(form.get()));
    QTest::mouseClick(radio("btnIncB"), Qt::LeftButton);
    // Taken after the click, so B's first increment is part of what must stay.
    const Texts before = fieldTexts(form.get());

    for (const auto key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left, Qt::Key_Up}) {
        auto *focused = QApplication::focusWidget();
        // The cast is null for no focus and for any other kind of widget, which ends the test
        // before a key goes to the wrong place.
        QVERIFY(qobject_cast<TRadioButton *>(focused));
        QTest::keyClick(focused, key);
    }
    // The keys must have arrived on another button and checked it; otherwise unchanged texts could
    // merely mean that the keys went nowhere.
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("btnModL"));
    QVERIFY(radio("btnModL")->isChecked());
    QCOMPARE(fieldTexts(form.get()), before);
}

// An empty choice leaves the radio buttons alone, and an empty field means that Modify is to
// change nothing, as when the checked button is an increment.
void tst_EveryControl::modify_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("field");

    QTest::newRow("none chosen") << "" << "";
    QTest::newRow("an increment chosen") << "btnIncB" << "";
    QTest::newRow("Modify_B") << "btnModB" << "nmeBreg";
    QTest::newRow("Modify_C") << "btnModC" << "nmeCreg";
    QTest::newRow("Modify_D") << "btnModD" << "nmeDreg";
    QTest::newRow("Modify_E") << "btnModE" << "nmeEreg";
    QTest::newRow("Modify_H") << "btnModH" << "nmeHreg";
    QTest::newRow("Modify_L") << "btnModL" << "nmeLreg";
}

void tst_EveryControl::modify()
{
    QFETCH(QString, choice);
    QFETCH(QString, field);

    QVERIFY(showActive(form.get()));
    // Not binary on purpose: Modify copies the text as it stands, without reading it as a number.
    edit("nmeDATA")->setText("data bus text");
    // Checks the button without clicking it. A click on btnIncB would add one to B before Modify
    // is pressed.
    if (!choice.isEmpty())
        radio(choice)->setChecked(true);
    Texts expected = fieldTexts(form.get());
    if (!field.isEmpty())
        expected.insert(field, "data bus text");

    QTest::mouseClick(form->findChild<TButton *>("Modify"), Qt::LeftButton);
    QCOMPARE(fieldTexts(form.get()), expected);
}

void tst_EveryControl::tooltips()
{
    QStringList acting{"Apply_PC_to_Address", "Apply_BC_to_Address", "Apply_DE_to_Address",
                       "Apply_HL_to_Address", "RESET", "CLEAR", "Modify"};
    // Radio buttons are found by type, so a new one falls under the check by itself. The count
    // below is 7 named controls and 24 radio buttons, and has to follow such an addition.
    for (auto *choice : form->findChildren<TRadioButton *>())
        acting << choice->objectName();
    QCOMPARE(acting.size(), 31);

    QSet<QString> seen;
    for (const auto &name : acting) {
        const QString tip = form->findChild<QWidget *>(name)->toolTip();
        QVERIFY2(!tip.isEmpty(), qPrintable(name));
        // Each hint must differ from those before it; the message names the control that repeats
        // one.
        QVERIFY2(!seen.contains(tip), qPrintable(name + ": " + tip));
        seen.insert(tip);
    }
    QCOMPARE(form->findChild<QWidget *>("Apply_PC_to_Address")->toolTip(),
             QStringLiteral("Copy the program counter to the address lines"));
    for (auto *box : form->findChildren<TCheckBox *>())
        QVERIFY2(box->toolTip().isEmpty(), qPrintable(box->objectName()));
}

// The hint column holds only the part that depends on the field and its text; registerHints adds
// the lines about the keys.
void tst_EveryControl::registerHints_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hint");

    // 10100101 is 0xA5, 165. Sixteen digits with the top one 0 give the same signed value, and
    // split octal reads each byte apart: 000 for the high one, 245 for the low one.
    QTest::newRow("pair value") << "nmeBCreg" << "0000000010100101" << "BC_Register: 0x00A5 = 165\nsigned 165, octal 000245, split octal 000 245";
    QTest::newRow("register value") << "nmeHreg" << "11111111" << "H_Register: 0xFF = 255\nsigned -1, octal 377, ASCII none";
    // Shorter than the register, so there is no sign bit and no signed reading, while the
    // hexadecimal and octal forms are still padded.
    QTest::newRow("short text") << "nmeACC" << "101" << "Accumulator: 0x05 = 5\noctal 005, ASCII ENQ";
    // 65 binary digits need 17 hexadecimal ones, leading zeros kept. Past the field's width only
    // hexadecimal and decimal remain.
    QTest::newRow("past sixty-four digits") << "nmeADDR" << QString(64, QLatin1Char('0')) + "1"
                                            << "Address_Lines: 0x00000000000000001 = 1";
    QTest::newRow("a hundred and one digits") << "nmeHLreg" << "1" + QString(100, QLatin1Char('0'))
        << "HL_Register: 0x10000000000000000000000000 = 1267650600228229401496703205376";
    // Numbers longer than a line of 64 digits go on in lines of 64, the decimal below.
    QTest::newRow("decimal past a line, hexadecimal within one") << "nmeHLreg" << QString(256, QLatin1Char('1'))
        << "HL_Register: 0x" + QString(64, QLatin1Char('F'))
               + "\n= 1157920892373161954235709850086879078532699846656405640394575840\n07913129639935";
    // 260 ones are 65 hexadecimal digits, one more than a line holds, so a single F goes on to the
    // next line.
    QTest::newRow("both past a line") << "nmeHLreg" << QString(260, QLatin1Char('1'))
        << "HL_Register: 0x" + QString(64, QLatin1Char('F')) + "\nF"
               + "\n= 1852673427797059126777135760139006525652319754650249024631321344\n126610074238975";
    QTest::newRow("letters: name only") << "nmeDATA" << "hello" << "Data_Lines";
    QTest::newRow("empty: name only") << "nmeADDR" << "" << "Address_Lines";
    QTest::newRow("program counter says what a click does")
        << "nmePC" << "0000000000000001"
        << "Program_Counter: 0x0001 = 1\nsigned 1, octal 000001, split octal 000 001\nA click into it copies it to the address lines.";
}

void tst_EveryControl::registerHints()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, hint);

    QVERIFY(showActive(form.get()));
    auto *target = edit(field);
    // The text is set twice, so the hint has to come from the latest one and not from an earlier
    // reading.
    target->setText("11110000");
    target->setText(text);

    const QPoint inside(5, 5);
    // Sent straight to the field instead of resting the mouse there, which spares the wait before
    // a tip opens.
    QHelpEvent hover(QEvent::ToolTip, inside, target->mapToGlobal(inside));
    QApplication::sendEvent(target, &hover);
    QTRY_VERIFY(QToolTip::isVisible());
    // Every field's hint ends with the keys of the history, of the hint itself and of typing.
    QCOMPARE(QToolTip::text(), hint + "\nCtrl+Z undoes the last change in the panel; Ctrl+F1 shows this hint.\n"
                                      "Typing inserts; Ins switches to overwriting.\nCtrl+click on a digit flips its bit.");
    QToolTip::hideText();
}

// A mebibyte of ones is still a number: its hint gives the first and last digits of it, on
// lines a screen can show, and comes at once.
void tst_EveryControl::registerHintOfAMebibyte()
{
    QVERIFY(showActive(form.get()));
    auto *target = edit("nmeADDR");
    // 1,048,576 ones, which would be 262,144 hexadecimal digits if written out.
    target->setText(QString(1 << 20, QLatin1Char('1')));

    const QPoint inside(5, 5);
    QHelpEvent hover(QEvent::ToolTip, inside, target->mapToGlobal(inside));
    QApplication::sendEvent(target, &hover);
    QTRY_VERIFY(QToolTip::isVisible());
    // Copied before the tip is told to hide, since the checks below need its text.
    const QString hint = QToolTip::text();
    QToolTip::hideText();

    QVERIFY2(hint.startsWith(QLatin1String("Address_Lines: 0xFFFFFFFF")), qPrintable(hint.left(40)));
    QCOMPARE(hint.count(QStringLiteral("…")), 2); // hexadecimal head…tail, decimal …tail
    // 2^(2^20) - 1 ends in these digits, on the line before the keys.
    const QString unwrapped = hint.left(hint.lastIndexOf(QLatin1String("\nCtrl+Z"))).remove(QLatin1Char('\n'));
    // The line breaks were taken out first because these forty digits may be split over two lines.
    QVERIFY2(unwrapped.endsWith(QLatin1String("3243527734573872009289119068940335579135")), qPrintable(unwrapped.right(40)));
    const QStringList lines = hint.split(QLatin1Char('\n'));
    QVERIFY(lines.size() < 16);
    for (const QString &line : lines)
        QVERIFY2(line.size() <= 100, qPrintable(line));
}

// The moc file is included below because the Q_OBJECT class is declared in this source file;
// without it the class would have no meta-object code and its slots could not be found.
PROGRAM_TEST_MAIN(tst_EveryControl)
#include "tst_everycontrol.moc"
