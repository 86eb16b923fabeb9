// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/LineEditInternals.h"
#include "controls/TEdit.h"
#include "history/ChangeMarks.h"
#include "history/PanelHistory.h"
#include "panel/NibbleGroups.h"
#include "panel/PanelZoom.h"
#include "panel/Unit1.h"
#include "tests/testsupport.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QRegularExpression>
#include <QTest>
#include <QToolTip>

#include <memory>

namespace {

// The caret's place, in pixels, before each character and after the last: the digits as the
// field lays them out.
QList<qreal> caretPlaces(TEdit *edit)
{
    const int caret = edit->cursorPosition();
    QList<qreal> places;
    for (int position = 0; position <= edit->text().size(); ++position) {
        edit->setCursorPosition(position);
        places << edit->inputMethodQuery(Qt::ImCursorRectangle).toRectF().center().x();
    }
    edit->setCursorPosition(caret);
    return places;
}

// The widths of the characters with what follows each, as the caret's places give them.
QList<qreal> advances(TEdit *edit)
{
    const QList<qreal> places = caretPlaces(edit);
    QList<qreal> widths;
    for (qsizetype i = 1; i < places.size(); ++i)
        widths << places[i] - places[i - 1];
    return widths;
}

// The characters followed by a gap: those whose caret step is wider than the character by
// more than two pixels (a digit's own step differs from its width by less than a pixel).
QList<qsizetype> gappedAfter(TEdit *edit)
{
    const QList<qreal> widths = advances(edit);
    const QFontMetricsF metrics(edit->font());
    QList<qsizetype> gapped;
    for (qsizetype index = 0; index < widths.size(); ++index) {
        if (widths[index] - metrics.horizontalAdvance(edit->text().at(index)) > 2)
            gapped << index;
    }
    return gapped;
}

} // namespace

class tst_NibbleGroups : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void gapAfterEveryFourthFromTheRight_data();
    void gapAfterEveryFourthFromTheRight();
    void noGapsElsewhere_data();
    void noGapsElsewhere();
    void gapsFollowTheText();
    void typedKeysLeaveTheGapsRight_data();
    void typedKeysLeaveTheGapsRight();
    void marksKeepTheGaps();
    void gapsBackAfterComposing();
    void textUntouched();
    void digitWidthsAddUp_data();
    void digitWidthsAddUp();
    void layersDrawnAsGiven_data();
    void layersDrawnAsGiven();

private:
    TEdit *field(const QString &name) const { return form->findChild<TEdit *>(name); }
    void zoomTo(int percent);

    std::unique_ptr<TForm1> form;
};

void tst_NibbleGroups::init()
{
    QTest::failOnWarning(QRegularExpression(
        R"(^(?!This plugin does not support (raise\(\)|grabbing the keyboard)$))"));
    form = std::make_unique<TForm1>();
    QVERIFY(showActive(form.get()));
}

void tst_NibbleGroups::cleanup()
{
    QToolTip::hideText();
    form.reset();
}

void tst_NibbleGroups::zoomTo(int percent)
{
    while (form->panelZoom()->percent() < percent) {
        const int before = form->panelZoom()->percent();
        form->zoomIn();
        QVERIFY2(form->panelZoom()->percent() > before, "the screen has no room for the step");
    }
}

void tst_NibbleGroups::gapAfterEveryFourthFromTheRight_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("percent");

    const struct
    {
        const char *name;
        const char *text;
    } rows[] = {{"nmeBreg", "00001111"},        {"nmeBreg", "10100101"},         {"nmeACC", "11111111"},
                {"nmeDATA", "00000000"},        {"nmeBCreg", "0000111100001111"}, {"nmeADDR", "1111111111111111"},
                {"nmePC", "0101010101010101"},  {"nmeHLreg", "0000000000000000"}, {"nmeBreg", "101"},
                {"nmeBreg", "0000111"},         {"nmeBCreg", "000011110000"},     {"nmeBreg", "10000"},
                {"nmeBCreg", "100001111"}};
    for (const int percent : PanelZoom::steps) {
        for (const auto &[name, text] : rows)
            QTest::addRow("%s %s at %d %%", name, text, percent) << name << text << percent;
    }
}

// Each caret place stands where it would without the gaps, moved on by the gaps before it: a
// gap after every fourth digit from the right, the gaps as wide as one another; where the
// field's width leaves no room even for gaps of a pixel, there are none. The text never
// scrolls for them. A field of the panel's without gaps, at the same place, shows where.
void tst_NibbleGroups::gapAfterEveryFourthFromTheRight()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(int, percent);

    zoomTo(percent);
    TEdit *edit = field(name);
    edit->setText(text);
    // Fields without gaps at the same place, one with its digits kerned as ever, one with them
    // unkerned, as the gaps lay them out.
    TEdit kerned(form.get());
    TEdit unkerned(form.get());
    QFont unkernedFont = edit->font();
    unkernedFont.setKerning(false);
    unkerned.setFont(unkernedFont);
    for (TEdit *plain : {&kerned, &unkerned}) {
        plain->setGeometry(edit->geometry());
        plain->setText(text);
        plain->show();
        // A field takes its caret's width, which its caret's place counts in, as it paints.
        plain->repaint();
    }
    edit->repaint();
    const QList<qreal> places = caretPlaces(edit);
    const QList<qreal> plainPlaces = caretPlaces(&unkerned);

    const qsizetype groups = (text.size() - 1) / 4;
    const qreal digits = plainPlaces.last() - plainPlaces.first();
    const qreal room = NibbleGroups::textRoom(edit);
    const bool hasRoom = groups > 0 && qRound(digits + groups) + 1 <= room;
    const qreal gap = groups > 0 ? (places.last() - plainPlaces.last()) / groups : 0;
    qInfo("%s at %d %%: gaps of %.2f px, room %.0f px for %.0f px of digits", qPrintable(name), percent, gap, room, digits);
    if (!hasRoom) {
        QCOMPARE(places, caretPlaces(&kerned));
        return;
    }
    QCOMPARE(places.first(), plainPlaces.first());
    QVERIFY2(gap >= 1, qPrintable(QString::number(gap)));
    QVERIFY(gap < NibbleGroups::widestGap(edit->font()) + 0.5);
    qsizetype gapsBefore = 0;
    for (qsizetype index = 0; index < places.size(); ++index) {
        QVERIFY2(qAbs(places[index] - plainPlaces[index] - gapsBefore * gap) <= 1,
                 qPrintable(QStringLiteral("caret place %1 at %2, without gaps at %3")
                                .arg(index).arg(places[index]).arg(plainPlaces[index])));
        const qsizetype fromRight = text.size() - index;
        gapsBefore += fromRight > 1 && (fromRight - 1) % 4 == 0;
    }
    QVERIFY(places.last() < room + places.first());
    QCOMPARE(edit->text(), text);
}

void tst_NibbleGroups::noGapsElsewhere_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("widened");

    const QString tooLong(NibbleGroups::maxGroupedDigits + 1, QLatin1Char('1'));
    QTest::newRow("a letter among the digits") << "nmeBreg" << "0000x111" << false;
    QTest::newRow("letters") << "nmeBreg" << "abcdefgh" << false;
    QTest::newRow("digits with a space") << "nmeBCreg" << "0000 1111 0000" << false;
    QTest::newRow("decimal digits") << "nmeBCreg" << "0123456789" << false;
    QTest::newRow("one digit") << "nmeBreg" << "1" << false;
    QTest::newRow("four digits") << "nmeBreg" << "1010" << false;
    QTest::newRow("a pair's digits in a register: no room") << "nmeBreg" << "0000111100001111" << false;
    QTest::newRow("more digits than a number") << "nmeBCreg" << tooLong << false;
    QTest::newRow("more digits than a number, room for gaps") << "nmeBCreg" << tooLong << true;
}

// Laid out as a field of the panel's without gaps lays them out, at the same place.
void tst_NibbleGroups::noGapsElsewhere()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(bool, widened);

    TEdit *edit = field(name);
    if (widened)
        edit->resize(2 * QFontMetrics(edit->font()).horizontalAdvance(text), edit->height());
    edit->setText(text);
    edit->home(false);
    TEdit plain(form.get());
    plain.setGeometry(edit->geometry());
    plain.setText(text);
    plain.home(false);
    plain.show();
    plain.repaint();
    edit->repaint();
    QCOMPARE(caretPlaces(edit), caretPlaces(&plain));
}

// Typing a digit moves the gaps with the digits' places from the right; a letter takes them.
// At 200 %, where a register's gap is whole pixels wide.
void tst_NibbleGroups::gapsFollowTheText()
{
    zoomTo(200);
    TEdit *b = field("nmeBreg");
    b->setFocus(Qt::MouseFocusReason);
    b->setText("0000111");
    b->home(false);
    QCOMPARE(gappedAfter(b), (QList<qsizetype>{2}));
    QTest::keyClicks(b, "1");
    QCOMPARE(b->text(), "10000111");
    QCOMPARE(gappedAfter(b), (QList<qsizetype>{3}));
    QTest::keyClicks(b, "x");
    QCOMPARE(gappedAfter(b), QList<qsizetype>());
    QTest::keyClick(b, Qt::Key_Backspace);
    QCOMPARE(gappedAfter(b), (QList<qsizetype>{3}));
    QTest::keyClick(b, Qt::Key_Home);
    QTest::keyClick(b, Qt::Key_Delete);
    QCOMPARE(b->text(), "0000111");
    QCOMPARE(gappedAfter(b), (QList<qsizetype>{2}));
}

void tst_NibbleGroups::typedKeysLeaveTheGapsRight_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QList<qsizetype>>("gapped");

    using Gaps = QList<qsizetype>;
    QTest::newRow("a digit into B") << "nmeBreg" << 200 << "0000111" << 0 << "1" << "10000111" << Gaps{3};
    QTest::newRow("a digit into BC") << "nmeBCreg" << 300 << "000011110000111" << 0 << "1" << "1000011110000111"
                                     << Gaps{3, 7, 11};
    QTest::newRow("two digits into B") << "nmeBreg" << 200 << "000111" << 3 << "10" << "00010111" << Gaps{3};
    QTest::newRow("a letter into B") << "nmeBreg" << 200 << "00001111" << 4 << "x" << "0000x1111" << Gaps{};
    QTest::newRow("a digit past the program counter's limit, at its end")
        << "nmePC" << 300 << "0000111100001111" << 16 << "1" << "0000111100001111" << Gaps{3, 7, 11};
    QTest::newRow("a digit past the program counter's limit, inside")
        << "nmePC" << 300 << "0000111100001111" << 5 << "1" << "0000111100001111" << Gaps{3, 7, 11};
}

// Whether a typed key goes in or is refused, the gaps stand where the text it leaves has them.
void tst_NibbleGroups::typedKeysLeaveTheGapsRight()
{
    QFETCH(QString, name);
    QFETCH(int, percent);
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    QFETCH(QList<qsizetype>, gapped);
    zoomTo(percent);
    TEdit *edit = field(name);
    edit->setFocus(Qt::MouseFocusReason);
    edit->setText(text);
    edit->setCursorPosition(caret);
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), after);
    QCOMPARE(gappedAfter(edit), gapped);
}

// The characters a command changed stay marked, and the gaps stay with them.
void tst_NibbleGroups::marksKeepTheGaps()
{
    zoomTo(200);
    TEdit *b = field("nmeBreg");
    b->setText("00001111");
    form->btnIncBClick(nullptr);
    QCOMPARE(b->text(), "00010000");
    QCOMPARE(form->history()->marks()->of(b), (QList<CharacterRun>{{3, 5}}));
    QCOMPARE(gappedAfter(b), (QList<qsizetype>{3}));
    // A new palette draws the marks again, gaps and all.
    QEvent changed(QEvent::PaletteChange);
    QApplication::sendEvent(b, &changed);
    QCOMPARE(form->history()->marks()->of(b), (QList<CharacterRun>{{3, 5}}));
    QCOMPARE(gappedAfter(b), (QList<qsizetype>{3}));
    form->undoStep();
    QCOMPARE(b->text(), "00001111");
    QCOMPARE(gappedAfter(b), (QList<qsizetype>{3}));
    // The next change takes the marks away, and leaves the gaps.
    form->RESETClick(nullptr);
    QCOMPARE(form->history()->marks()->of(b), (QList<CharacterRun>{{4, 4}}));
    form->btnIncCClick(nullptr);
    QCOMPARE(form->history()->marks()->of(b), QList<CharacterRun>());
    QCOMPARE(gappedAfter(b), (QList<qsizetype>{3}));
}

// An input method's text drawn over the field takes the place of the gaps and marks; the next
// step of the history draws them again, though it marks the runs that were marked before.
void tst_NibbleGroups::gapsBackAfterComposing()
{
    zoomTo(200);
    TEdit *b = field("nmeBreg");
    b->setText("00001111");
    form->btnIncBClick(nullptr);
    form->undoStep();
    QCOMPARE(form->history()->marks()->of(b), (QList<CharacterRun>{{3, 5}}));
    QCOMPARE(gappedAfter(b), (QList<qsizetype>{3}));

    b->setFocus(Qt::MouseFocusReason);
    QInputMethodEvent composing("1", {});
    QApplication::sendEvent(b, &composing);
    QInputMethodEvent cancelled;
    QApplication::sendEvent(b, &cancelled);
    QCOMPARE(b->text(), "00001111");
    QCOMPARE(gappedAfter(b), QList<qsizetype>());

    form->redoStep();
    QCOMPARE(b->text(), "00010000");
    QCOMPARE(form->history()->marks()->of(b), (QList<CharacterRun>{{3, 5}}));
    QCOMPARE(gappedAfter(b), (QList<qsizetype>{3}));
}

// What is copied and what a screen reader reads has no gap.
void tst_NibbleGroups::textUntouched()
{
    TEdit *bc = field("nmeBCreg");
    bc->setText("0000111100001111");
    QCOMPARE(bc->displayText(), "0000111100001111");
    bc->selectAll();
    bc->copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), "0000111100001111");
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(bc);
    QVERIFY(read && read->textInterface());
    QCOMPARE(read->textInterface()->text(0, read->textInterface()->characterCount()), "0000111100001111");
}

void tst_NibbleGroups::digitWidthsAddUp_data()
{
    QTest::addColumn<int>("percent");
    for (const int percent : PanelZoom::steps)
        QTest::addRow("%d %%", percent) << percent;
}

// The gaps are fitted to the digits' width without laying them out: unkerned, every binary
// text is as wide as its digits' advances added up, at every zoom step.
void tst_NibbleGroups::digitWidthsAddUp()
{
    QFETCH(int, percent);

    zoomTo(percent);
    for (const char *name : {"nmeBreg", "nmeBCreg"}) {
        QFont unkerned = field(name)->font();
        const NibbleGroups::DigitWidths widths(unkerned);
        unkerned.setKerning(false);
        const QFontMetricsF metrics(unkerned);
        for (int length = 1; length <= 10; ++length) {
            for (int bits = 0; bits < 1 << length; ++bits) {
                QString text;
                for (int digit = 0; digit < length; ++digit)
                    text += bits >> digit & 1 ? QLatin1Char('1') : QLatin1Char('0');
                const qsizetype ones = text.count(QLatin1Char('1'));
                QCOMPARE(ones * widths.one + (length - ones) * widths.zero, metrics.horizontalAdvance(text));
            }
        }
    }
}

void tst_NibbleGroups::layersDrawnAsGiven_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("markStart");
    QTest::addColumn<int>("markLength");

    const struct
    {
        const char *name;
        const char *text;
    } rows[] = {{"nmeBreg", "00001111"}, {"nmeACC", "11111111"}, {"nmeBreg", "1101101"},
                {"nmeBCreg", "0000111100001111"}, {"nmeADDR", "1111111111111111"}};
    for (const int percent : PanelZoom::steps) {
        for (const auto &[name, text] : rows) {
            const int size = int(qstrlen(text));
            const struct
            {
                const char *what;
                int start, length;
            } marks[] = {{"unmarked", 0, 0},
                         {"marked whole", 0, size},
                         {"marked from a spaced digit on", size - 5, 5},
                         {"the spaced digit marked", size - 5, 1},
                         {"marked across a gap", size - 6, 3}};
            for (const auto &[what, start, length] : marks)
                QTest::addRow("%s %s at %d %%, %s", name, text, percent, what) << name << text << percent << start << length;
        }
    }
}

// A field draws its layers of formats, a change mark over digits spaced for the gaps, merged
// into formats that do not overlap; it is drawn pixel for pixel as with the layers given to
// QLineEdit one over the other.
void tst_NibbleGroups::layersDrawnAsGiven()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(int, percent);
    QFETCH(int, markStart);
    QFETCH(int, markLength);

    zoomTo(percent);
    TEdit *edit = field(name);
    edit->setText(text);
    QTextCharFormat mark;
    QColor tint = edit->palette().color(QPalette::Highlight);
    tint.setAlphaF(0.3f);
    mark.setBackground(tint);
    mark.setFontUnderline(true);
    mark.setUnderlineColor(edit->palette().color(QPalette::Text));
    QList<QTextLayout::FormatRange> layers;
    if (markLength > 0)
        layers.append({markStart, markLength, mark});
    edit->setTextFormats(TEdit::FormatLayer::ChangeMarks, layers);
    const QImage drawn = edit->grab().toImage();

    layers += NibbleGroups::gaps(text, NibbleGroups::DigitWidths(edit->font()), NibbleGroups::textRoom(edit));
    QInputMethodEvent unmerged = LineEditInternals::formatsOnly(layers, edit->cursorPosition());
    QApplication::sendEvent(edit, &unmerged);
    QCOMPARE(edit->grab().toImage(), drawn);
}

PROGRAM_TEST_MAIN(tst_NibbleGroups)
#include "tst_nibblegroups.moc"
