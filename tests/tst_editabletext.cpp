// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/TEdit.h"
#include "tests/testsupport.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QRegularExpression>
#include <QTest>

#include <cstdlib>
#include <functional>
#include <memory>

// A screen reader's editing call, made on a field's interfaces the way Qt's AT-SPI bridge
// makes it for the D-Bus method of the same name.
using ReaderCall = std::function<void(QAccessibleInterface *)>;
// Makes the type known to Qt's meta-type system, through which readerCalls_data() stores a call in
// a column and QFETCH takes it out again.
Q_DECLARE_METATYPE(ReaderCall)

namespace {

// Put on the clipboard before each row. It shows whether a call wrote there, and it is also what
// the paste rows insert; at 21 characters it is longer than the limit of 16.
const QString untouched = QStringLiteral("(clipboard untouched)");

// Hands the offsets on as they are: sorting a reversed pair, clamping, and reading -1 as the end
// are left to the field's interface, which is what the rows check.
ReaderCall deleteText(int start, int end)
{
    return [=](QAccessibleInterface *field) { field->editableTextInterface()->deleteText(start, end); };
}

// The bridge lengthens the text to the length given, with what lies in memory past it.
ReaderCall insertText(int position, const QString &text, int length)
{
    return [=](QAccessibleInterface *field) {
        QString resized = text;
        resized.resize(length);
        field->editableTextInterface()->insertText(position, resized);
    };
}

ReaderCall copyText(int start, int end)
{
    return [=](QAccessibleInterface *field) {
        // Only a start of exactly -1 is turned into 0 here. Others pass unchanged, so for
        // copyText(-3, 2) the interface itself must clamp -3 to the start.
        QApplication::clipboard()->setText(field->textInterface()->text(start == -1 ? 0 : start, end));
    };
}

ReaderCall cutText(int start, int end)
{
    return [=](QAccessibleInterface *field) {
        // An end of -1 is resolved for the reading only; deleteText() below gets it unresolved and
        // must take it as the end by itself.
        const int last = end == -1 ? field->textInterface()->characterCount() : end;
        // Read before the deletion, since the characters can no longer be asked for afterwards.
        const QString cut = field->textInterface()->text(start, last);
        field->editableTextInterface()->deleteText(start, end);
        QApplication::clipboard()->setText(cut);
    };
}

// Reads the clipboard when the call is made, not when the row is built, so it gets the text that
// init() put there.
ReaderCall pasteText(int position)
{
    return [=](QAccessibleInterface *field) {
        field->editableTextInterface()->insertText(position, QApplication::clipboard()->text());
    };
}

// Replaces the whole range in one call, so the old text counts as room: a limited field takes 16
// new characters however full it was.
ReaderCall setTextContents(const QString &text)
{
    return [=](QAccessibleInterface *field) {
        field->editableTextInterface()->replaceText(0, field->textInterface()->characterCount(), text);
    };
}

ReaderCall setSelection(int start, int end)
{
    return [=](QAccessibleInterface *field) { field->textInterface()->setSelection(0, start, end); };
}

} // namespace

// What a screen reader's editing calls do to a field: each does what AT-SPI says for its
// offsets, keeps the field's limit, changes nothing when it is refused, and prints nothing.
class tst_EditableText : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void readerCalls_data();
    void readerCalls();
    void selectionKeepsItsDirection();
    void characterRectsRunAlongTheText();

private:
    std::unique_ptr<QWidget> window;
    TEdit *limited = nullptr;   // the program counter's limit of 16
    TEdit *unlimited = nullptr;
};

void tst_EditableText::init()
{
    failOnUnexpectedWarnings();
    window = std::make_unique<QWidget>();
    window->resize(400, 100);
    limited = new TEdit(window.get());
    limited->setGeometry(10, 10, 200, 24);
    limited->setProperty("MaxLength", 16);
    unlimited = new TEdit(window.get());
    unlimited->setGeometry(10, 50, 200, 24);
    // Set anew for every row, because the cut and copy rows leave their own text there.
    QApplication::clipboard()->setText(untouched);
}

// Deletes both fields with their parent; limited and unlimited must not be used again until the
// next init() assigns them.
void tst_EditableText::cleanup()
{
    window.reset();
}

void tst_EditableText::readerCalls_data()
{
    QTest::addColumn<bool>("limitedField");
    QTest::addColumn<QString>("before");
    // A row that gives a start gets two characters selected from there.
    QTest::addColumn<int>("selectionStart"); // -1: no selection
    QTest::addColumn<ReaderCall>("call");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("clipboard");

    const QString bits = QStringLiteral("10101010");
    const QString halves = QStringLiteral("11110000");
    const QString full = QStringLiteral("1111000011110000");

    QTest::newRow("delete, empty range") << false << bits << -1 << deleteText(3, 3) << bits << untouched;
    QTest::newRow("delete, past the end") << false << bits << -1 << deleteText(20, 25) << bits << untouched;
    QTest::newRow("delete, one character") << false << bits << -1 << deleteText(0, 1) << "0101010" << untouched;
    // The ends are taken in order, so 6 and 2 remove offsets 2 to 5 of "11110000" and leave
    // "1100".
    QTest::newRow("delete, reversed") << false << halves << -1 << deleteText(6, 2) << "1100" << untouched;
    QTest::newRow("delete, negative start") << false << halves << -1 << deleteText(-2, 4) << "0000" << untouched;
    // As an end, -1 means the end of the text. It is not clamped to 0 as the negative start in the
    // row above is.
    QTest::newRow("delete, to the end (-1)") << false << halves << -1 << deleteText(2, -1) << "11" << untouched;
    QTest::newRow("delete, whole text") << true << full << -1 << deleteText(0, 16) << "" << untouched;
    // The range given is deleted, not the selection at 5: offsets 0 and 1 go.
    QTest::newRow("delete, with a selection elsewhere") << false << halves << 5 << deleteText(0, 2) << "110000" << untouched;

    // Resizing "X" to 3 adds two characters of no defined value; neither may reach the field.
    QTest::newRow("insert, length longer than the text") << false << bits << -1 << insertText(3, "X", 3) << "101X01010" << untouched;
    QTest::newRow("insert, length of the text") << false << bits << -1 << insertText(8, "11", 2) << "1010101011" << untouched;
    QTest::newRow("insert, negative offset") << false << bits << -1 << insertText(-5, "1", 1) << "110101010" << untouched;
    QTest::newRow("insert, past the end") << false << bits << -1 << insertText(20, "1", 1) << "101010101" << untouched;
    // Unlike typing, this insertion does not replace the selected text: all eight old characters
    // remain behind the new one.
    QTest::newRow("insert, over a selection keeps it") << false << halves << 2 << insertText(0, "0", 1) << "011110000" << untouched;
    // Eight of the sixteen places are taken, so "01234567" goes in at offset 8 and "89" is
    // dropped.
    QTest::newRow("insert, cut to the room left") << true << halves << -1 << insertText(8, "0123456789", 10) << "1111000001234567" << untouched;
    QTest::newRow("insert, into a full field") << true << full << -1 << insertText(4, "1", 1) << full << untouched;
    QTest::newRow("insert, longer length into a full field") << true << full << -1 << insertText(4, "1", 5) << full << untouched;

    QTest::newRow("cut, reversed") << false << halves << -1 << cutText(6, 2) << "1100" << "1100";
    QTest::newRow("cut, negative start") << false << halves << -1 << cutText(-2, 4) << "0000" << "1111";
    QTest::newRow("cut, past the end") << false << halves << -1 << cutText(6, 30) << "111100" << "00";
    QTest::newRow("cut, whole text (-1)") << true << full << -1 << cutText(0, -1) << "" << full;
    QTest::newRow("cut, one character") << false << halves << -1 << cutText(3, 4) << "1110000" << "1";

    QTest::newRow("copy, reversed") << false << halves << -1 << copyText(6, 2) << halves << "1100";
    QTest::newRow("copy, negative start") << false << halves << -1 << copyText(-3, 2) << halves << "11";
    QTest::newRow("copy, past the end") << true << full << -1 << copyText(12, 40) << full << "0000";

    QTest::newRow("paste, within the text") << false << bits << -1 << pasteText(3) << "101(clipboard untouched)01010" << untouched;
    QTest::newRow("paste, negative offset") << false << bits << -1 << pasteText(-1) << "(clipboard untouched)10101010" << untouched;
    // The eight characters of room take "(clipboa"; the clipboard itself keeps the whole text.
    QTest::newRow("paste, cut to the room left") << true << bits << -1 << pasteText(8) << "10101010(clipboa" << untouched;
    QTest::newRow("paste, into a full field") << true << full << -1 << pasteText(0) << full << untouched;

    QTest::newRow("set, unlimited") << false << bits << -1 << setTextContents("0011") << "0011" << untouched;
    QTest::newRow("set, cut to the limit") << true << bits << -1 << setTextContents("ABCDEFGHIJKLMNOPQRST") << "ABCDEFGHIJKLMNOP" << untouched;
    QTest::newRow("set, empty") << true << full << 3 << setTextContents("") << "" << untouched;

    // Joins two calls in one row: the selection is clamped to the text, and the cut then goes by
    // its own offsets, 6 to the end, and takes "00".
    QTest::newRow("select, reversed and past the end, then delete") << false << halves << -1
        << ReaderCall([](QAccessibleInterface *field) {
               setSelection(30, 6)(field);
               cutText(6, -1)(field);
           })
        << "111100" << "00";
}

void tst_EditableText::readerCalls()
{
    QFETCH(bool, limitedField);
    QFETCH(QString, before);
    QFETCH(int, selectionStart);
    QFETCH(ReaderCall, call);
    QFETCH(QString, after);
    QFETCH(QString, clipboard);

    TEdit *edit = limitedField ? limited : unlimited;
    edit->setText(before);
    if (selectionStart >= 0)
        edit->setSelection(selectionStart, 2);
    QAccessibleInterface *field = QAccessible::queryAccessibleInterface(edit);
    // Checked before the call, since the helpers use both interfaces without asking whether they
    // are there.
    QVERIFY(field && field->editableTextInterface() && field->textInterface());

    call(field);
    QCOMPARE(edit->text(), after);
    // The widget and the accessible interface must agree on the text, as a screen reader sees only
    // the latter.
    QCOMPARE(field->textInterface()->text(0, field->textInterface()->characterCount()), after);
    QCOMPARE(QApplication::clipboard()->text(), clipboard);
}

// A selection made backwards leaves the caret at its start, where the screen reader put it.
void tst_EditableText::selectionKeepsItsDirection()
{
    unlimited->setText(QStringLiteral("11110000"));
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(unlimited)->textInterface();
    // Offsets 2 to 5 are selected either way; the order of the arguments decides which end gets
    // the caret, here 2.
    text->setSelection(0, 6, 2);
    QCOMPARE(unlimited->selectedText(), QStringLiteral("1100"));
    QCOMPARE(text->cursorPosition(), 2);
    text->setSelection(0, 2, 6);
    QCOMPARE(text->cursorPosition(), 6);
    int start = -1, end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(2, 6));
}

// Each character's box, as a screen reader draws it, lies over that character: the point in
// its middle is the character's own offset, and the boxes follow each other without a gap
// (to a pixel: widths are rounded).
void tst_EditableText::characterRectsRunAlongTheText()
{
    // The boxes are measured in a shown window; the other tests work on hidden fields.
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Wide and narrow characters side by side, so that in a proportional font a box computed from
    // an average width or a neighbour's offset would miss its character.
    unlimited->setText(QStringLiteral("1W0i1"));
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(unlimited)->textInterface();
    for (int offset = 0; offset < 5; ++offset) {
        const QRect box = text->characterRect(offset);
        QVERIFY2(box.width() > 0, qPrintable(QString::number(offset)));
        QCOMPARE(text->offsetAtPoint(box.center()), offset);
        // QRect::right() is the last pixel inside the box, so the next one is expected to start at
        // right() + 1.
        if (offset > 0)
            QVERIFY(std::abs(box.left() - (text->characterRect(offset - 1).right() + 1)) <= 1);
    }
    // Offset 5 is the position after the last character, which has no box.
    QCOMPARE(text->characterRect(5), QRect());
}

PROGRAM_TEST_MAIN(tst_EditableText)
#include "tst_editabletext.moc"
