// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/TEdit.h"
#include "desktop/CaretBlink.h"
#include "tests/testsupport.h"

#include <QAccessible>
#include <QApplication>
#include <QInputMethodEvent>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDrag>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <QTimer>

#include <QScopeGuard>

#include <functional>
#include <memory>

using InsertRoute = std::function<void(TEdit *, const QString &)>;
// Lets the test data hold functions: the route column of one test and the wake column of another
// both use this type.
Q_DECLARE_METATYPE(InsertRoute)

namespace {

// Twenty letters, four more than the limit. Behind "1234" the first twelve fit, up to L; in place
// of everything the first sixteen do, up to P.
const QString tooLong = QStringLiteral("ABCDEFGHIJKLMNOPQRST");

// A point three pixels inside the right edge. With a text shorter than the field it lies past the
// last character, so a click or drop there lands at the end.
QPoint endOfText(TEdit *edit)
{
    return QPoint(edit->width() - 3, edit->height() / 2);
}

// Counts the times a widget paints itself.
class PaintCounter : public QObject
{
public:
    // Qt drops the filter when the counter is destroyed, so a counter can be a local variable that
    // goes before its widget.
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Passes the event on; returning true would keep the widget from painting at all.
        return false;
    }
};

// Draws the widget into an image and looks for one pixel of exactly this colour. Smoothed glyph
// edges do not matter, as a plain background or highlight has enough unmixed pixels.
bool showsColour(QWidget *widget, const QColor &colour)
{
    const QImage image = widget->grab().toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour)
                return true;
        }
    }
    return false;
}

} // namespace

// How a limited field takes the user's insertions, and what it shows and costs while idle.
class tst_Editing : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void limitBeforeTheFact_data();
    void limitBeforeTheFact();
    void inputMethodReplacesWithinLimit_data();
    void inputMethodReplacesWithinLimit();
    void deactivationHidesSelection_data();
    void deactivationHidesSelection();
    void caretStopsBlinkingWhenIdle_data();
    void caretStopsBlinkingWhenIdle();
    void shiftF10OpensContextMenu();
    void hiddenSelectionFollowsPaletteChange();
    void copyDragInsideKeepsLimit();

private:
    std::unique_ptr<QWidget> window;
    // Owned by the window, and made anew by init() for each row.
    TEdit *edit = nullptr;
};

// As the application does when it starts.
void tst_Editing::init()
{
    failOnUnexpectedWarnings();
    window = std::make_unique<QWidget>();
    window->resize(300, 100);
    edit = new TEdit(window.get());
    edit->setGeometry(10, 10, 200, 24);
    edit->setProperty("MaxLength", 16);
}

void tst_Editing::cleanup()
{
    window.reset();
}

void tst_Editing::limitBeforeTheFact_data()
{
    QTest::addColumn<InsertRoute>("route");
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("afterUndo");

    // Sends one key per character, so the letters past the limit are refused one by one, while the
    // other routes hand over the text at once.
    const InsertRoute typing = [](TEdit *edit, const QString &text) { QTest::keyClicks(edit, text); };
    const InsertRoute ctrlV = [](TEdit *edit, const QString &text) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    };
    const InsertRoute shiftInsert = [](TEdit *edit, const QString &text) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
    };
    const InsertRoute middleClick = [](TEdit *edit, const QString &text) {
        QApplication::clipboard()->setText(text, QClipboard::Selection);
        QTest::mouseClick(edit, Qt::MiddleButton, {}, endOfText(edit));
    };
    const InsertRoute menuPaste = [](TEdit *edit, const QString &text) {
        QApplication::clipboard()->setText(text);
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(edit, &menuEvent);
        // The menu may open after the event has been handled, so the event loop runs until a popup
        // is there.
        QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        for (QAction *action : menu->actions()) {
            // Compared by its beginning, since a shortcut can follow the name in the action's
            // text.
            if (action->text().startsWith(QLatin1String("&Paste")))
                action->trigger();
        }
        // Closed so that the popup does not hold the keyboard, and so that the next use of this
        // route waits for a new menu.
        menu->close();
    };
    const InsertRoute drop = [](TEdit *edit, const QString &text) {
        QMimeData data;
        data.setText(text);
        const QPoint at = endOfText(edit);
        // The enter event comes first, as in a real drag, where a widget has to accept the drag
        // before a drop reaches it.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &enter);
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &dropped);
    };
    const InsertRoute inputMethod = [](TEdit *edit, const QString &text) {
        QInputMethodEvent composed;
        composed.setCommitString(text);
        QApplication::sendEvent(edit, &composed);
    };
    const InsertRoute screenReader = [](TEdit *edit, const QString &text) {
        // Inserts at an offset and leaves a selection alone, which is why this route has no row
        // with everything selected.
        auto *accessible = QAccessible::queryAccessibleInterface(edit)->editableTextInterface();
        accessible->insertText(edit->cursorPosition(), text);
    };

    // Typed characters are one undo step with the typing before them, as in any line edit;
    // every paste is a step of its own.
    QTest::newRow("typing") << typing << false << "1234ABCDEFGHIJKL" << "12";
    // The typing that replaces the selection is a step of its own, so undo brings back "1234" and
    // not "12".
    QTest::newRow("typing over everything") << typing << true << "ABCDEFGHIJKLMNOP" << "1234";
    QTest::newRow("Ctrl+V") << ctrlV << false << "1234ABCDEFGHIJKL" << "1234";
    QTest::newRow("Ctrl+V over everything") << ctrlV << true << "ABCDEFGHIJKLMNOP" << "1234";
    QTest::newRow("Shift+Insert") << shiftInsert << false << "1234ABCDEFGHIJKL" << "1234";
    QTest::newRow("Shift+Insert over everything") << shiftInsert << true << "ABCDEFGHIJKLMNOP" << "1234";
    // Only X11 has a primary selection; the suite runs these tests there too.
    if (QApplication::clipboard()->supportsSelection())
        QTest::newRow("middle click") << middleClick << false << "1234ABCDEFGHIJKL" << "1234";
    QTest::newRow("context menu Paste") << menuPaste << false << "1234ABCDEFGHIJKL" << "1234";
    QTest::newRow("context menu Paste over everything") << menuPaste << true << "ABCDEFGHIJKLMNOP" << "1234";
    QTest::newRow("drop, one step with the typing as in any line edit") << drop << false << "1234ABCDEFGHIJKL" << "12";
    QTest::newRow("screen reader insert") << screenReader << false << "1234ABCDEFGHIJKL" << "1234";
    QTest::newRow("input method commit, one step with the typing") << inputMethod << false << "1234ABCDEFGHIJKL" << "12";
    QTest::newRow("input method commit over everything") << inputMethod << true << "ABCDEFGHIJKLMNOP" << "1234";
}

// An input method's commit may replace characters before the caret (a composed character,
// a correction): what it replaces makes room, in a full field too.
void tst_Editing::inputMethodReplacesWithinLimit_data()
{
    QTest::addColumn<QString>("committed");
    QTest::addColumn<int>("replacementStart"); // from the caret
    QTest::addColumn<int>("replacementLength");
    QTest::addColumn<QString>("expected");

    // The two characters replaced leave 14 of 16, so both new ones fit although the field was
    // full.
    QTest::newRow("as long as it replaces") << "XY" << -2 << 2 << "0123456789ABCDXY";
    // The room is again two, so "XYZ" loses its last letter.
    QTest::newRow("longer: cut to the room") << "XYZ" << -2 << 2 << "0123456789ABCDXY";
    // Three characters go and one comes, which leaves 14.
    QTest::newRow("shorter") << "X" << -3 << 3 << "0123456789ABCX";
    QTest::newRow("replacing nothing: refused") << "X" << 0 << 0 << "0123456789ABCDEF";
}

void tst_Editing::inputMethodReplacesWithinLimit()
{
    QFETCH(QString, committed);
    QFETCH(int, replacementStart);
    QFETCH(int, replacementLength);
    QFETCH(QString, expected);

    QVERIFY(showActive(window.get()));
    edit->setFocus(Qt::MouseFocusReason);
    edit->setText(QStringLiteral("0123456789ABCDEF"));
    // The replacement start counts from the caret, so with the caret at 16 a start of -2 means
    // offset 14.
    edit->end(false);
    QInputMethodEvent composed;
    composed.setCommitString(committed, replacementStart, replacementLength);
    QApplication::sendEvent(edit, &composed);
    QCOMPARE(edit->text(), expected);
}

void tst_Editing::limitBeforeTheFact()
{
    QFETCH(InsertRoute, route);
    QFETCH(bool, selectAll);
    QFETCH(QString, expected);
    QFETCH(QString, afterUndo);

    QVERIFY(showActive(window.get()));
    edit->setFocus(Qt::MouseFocusReason);
    edit->setText("12");
    // Typed and not set, because setText() clears the undo history. This gives an undo step that
    // typing, a drop or a commit joins, so that undo goes back to "12", while a paste leaves it at
    // "1234".
    QTest::keyClicks(edit, "34");
    if (selectAll)
        edit->selectAll();

    // Every route brings in the same text and must arrive at the same cut result.
    route(edit, tooLong);
    QCOMPARE(edit->text(), expected);

    QVERIFY(edit->isUndoAvailable());
    edit->undo();
    QCOMPARE(edit->text(), afterUndo);
    // Redo must give the cut text again: the letters past the limit never entered the history, so
    // stepping through it cannot bring them back.
    edit->redo();
    QCOMPARE(edit->text(), expected);

    // A full field refuses the next insertion whole, by every route.
    edit->deselect();
    // With no selection and the caret at the end nothing makes room, so the field of 16 has none
    // for the "Z".
    edit->end(false);
    // Made only now, since the first insertion and the undo steps change the text as well.
    QSignalSpy changes(edit, &QLineEdit::textChanged);
    QSignalSpy rejections(edit, &QLineEdit::inputRejected);
    route(edit, QStringLiteral("Z"));
    QCOMPARE(edit->text(), expected);
    QCOMPARE(changes.size(), 0);
    QVERIFY(rejections.size() > 0);
}

void tst_Editing::deactivationHidesSelection_data()
{
    QTest::addColumn<bool>("hideSelection");
    QTest::addColumn<bool>("shownWhileInactive");

    QTest::newRow("hidden by default") << true << false;
    QTest::newRow("HideSelection false keeps it shown") << false << true;
}

void tst_Editing::deactivationHidesSelection()
{
    QFETCH(bool, hideSelection);
    QFETCH(bool, shownWhileInactive);

    edit->setProperty("HideSelection", hideSelection);
    edit->setText("1111000011110000");
    QVERIFY(showActive(window.get()));
    edit->setFocus(Qt::TabFocusReason);
    // Tab focus has selected everything, which the colour checks below depend on.
    QCOMPARE(edit->selectedText(), edit->text());
    const QColor highlight = edit->palette().color(QPalette::Active, QPalette::Highlight);
    // Taken from the application's palette and not from the field's own: a field that hides its
    // selection has its inactive highlight set to its background colour.
    const QColor inactiveHighlight = QApplication::palette(edit).color(QPalette::Inactive, QPalette::Highlight);
    QVERIFY(showsColour(edit, highlight));

    // Another program's window takes the focus.
    QWidget other;
    other.setGeometry(400, 300, 100, 100);
    QVERIFY(showActive(&other));
    // Activation is passed on by the window system, so it is waited for and not read at once.
    QTRY_VERIFY(!window->isActiveWindow());
    QCOMPARE(showsColour(edit, inactiveHighlight), shownWhileInactive);

    // Coming back finds the selection and the caret as they were.
    edit->setSelection(16, -12);
    other.hide();
    QVERIFY(showActive(window.get()));
    QCOMPARE(QApplication::focusWidget(), edit);
    // The selection was made from 16 back to 4, which leaves the caret at 4. Had the return
    // selected everything or turned the selection round, one of these two checks would fail.
    QCOMPARE(edit->selectedText(), QStringLiteral("000011110000"));
    QCOMPARE(edit->cursorPosition(), 4);
    QVERIFY(showsColour(edit, highlight));
}

void tst_Editing::caretStopsBlinkingWhenIdle_data()
{
    QTest::addColumn<InsertRoute>("wake");

    QTest::newRow("a key") << InsertRoute([](TEdit *edit, const QString &) {
        QTest::keyClick(edit, Qt::Key_End);
    });
    // Press and release at one point, so nothing gets selected on the way.
    QTest::newRow("a mouse press") << InsertRoute([](TEdit *edit, const QString &) {
        QTest::mousePress(edit, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(edit, Qt::LeftButton, {}, QPoint(5, 5));
    });
    QTest::newRow("an input method's text") << InsertRoute([](TEdit *edit, const QString &) {
        // Text still being composed, not committed: this alone must count as activity.
        QInputMethodEvent composing(QStringLiteral("1"), {});
        QApplication::sendEvent(edit, &composing);
    });
}

void tst_Editing::caretStopsBlinkingWhenIdle()
{
    QFETCH(InsertRoute, wake);

    auto *blink = CaretBlink::instance();
    QVERIFY(blink);
    // The instance is shared by all rows, so this also shows that the row before put the timeout
    // back.
    QCOMPARE(blink->timeout(), CaretBlink::defaultTimeoutMs);
    // Read while the caret still blinks, as the idle state sets this value to 0; it is needed
    // later for the waits and for the comparison after waking.
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    QVERIFY(flashTime > 0);
    blink->setTimeout(600);

    edit->setText(QString(1 << 16, QLatin1Char('1')));
    QVERIFY(showActive(window.get()));
    // Activity that starts the blinking, and from which the shortened timeout runs.
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(blink->isBlinking());
    PaintCounter counter(edit);

    // Blinking repaints; once idle for the timeout, nothing does.
    QTRY_VERIFY_WITH_TIMEOUT(counter.paints > 0, 2000);
    QTRY_VERIFY_WITH_TIMEOUT(!blink->isBlinking(), 2000);
    QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), 0);
    // Lets a repaint that is already under way, such as the last one of the caret, finish before
    // the counter is cleared.
    QTest::qWait(50);
    counter.paints = 0;
    // The flash time is one full cycle of on and off, so a caret still blinking would repaint
    // several times in this wait.
    QTest::qWait(2 * flashTime);
    QCOMPARE(counter.paints, 0);

    // The next key, click or composed character blinks it again at the desktop's rate.
    wake(edit, QString());
    QVERIFY(blink->isBlinking());
    QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), flashTime);
    // The long timeout again, so that the caret cannot stop while its blinks are counted.
    blink->setTimeout(CaretBlink::defaultTimeoutMs);
    counter.paints = 0;
    // More than one, because the waking event can cause a single repaint by itself; a second shows
    // that the blinking goes on.
    QTRY_VERIFY_WITH_TIMEOUT(counter.paints > 1, 2 * flashTime);
}

void tst_Editing::shiftF10OpensContextMenu()
{
    QVERIFY(showActive(window.get()));
    edit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(edit, Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    // Opened by a key, the menu has no mouse position to go by. It must touch the field's
    // rectangle in screen coordinates and not turn up elsewhere.
    QVERIFY(menu->geometry().intersects(QRect(edit->mapToGlobal(QPoint(0, 0)), edit->size())));
    menu->close();
    QCOMPARE(edit->text(), QString());

    // F10 alone is not the menu key.
    QTest::keyClick(edit, Qt::Key_F10);
    // A menu can open late, so its absence means something only after the event loop has run for a
    // while.
    QTest::qWait(50);
    QVERIFY(!QApplication::activePopupWidget());
}

// A colour scheme switched while the program runs: the hidden selection takes the field's
// new colours, not those it was made with.
void tst_Editing::hiddenSelectionFollowsPaletteChange()
{
    // The application's palette outlives this test. It is kept here and put back by the guard
    // below, also when a check fails and returns early.
    const QPalette original = QApplication::palette();
    QPalette dark = original;
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        dark.setColor(group, QPalette::Base, QColor(0x20, 0x20, 0x30));
        dark.setColor(group, QPalette::Text, QColor(0xe0, 0xe0, 0xd0));
        dark.setColor(group, QPalette::Highlight, QColor(0x40, 0x80, 0xc0));
        dark.setColor(group, QPalette::HighlightedText, QColor(0xff, 0xff, 0xf0));
    }
    QApplication::setPalette(dark);
    const auto restore = qScopeGuard([&] { QApplication::setPalette(original); });

    // Qt hands a new application palette on to the widgets from the event loop.
    QTRY_COMPARE(edit->palette().color(QPalette::Active, QPalette::Base), QColor(0x20, 0x20, 0x30));
    // This is how the selection is hidden: inactive highlight and highlighted text equal the base
    // and text colours, so selected text looks like the rest. The active highlight stays visible.
    QCOMPARE(edit->palette().color(QPalette::Inactive, QPalette::Highlight), QColor(0x20, 0x20, 0x30));
    QCOMPARE(edit->palette().color(QPalette::Inactive, QPalette::HighlightedText), QColor(0xe0, 0xe0, 0xd0));
    QCOMPARE(edit->palette().color(QPalette::Active, QPalette::Highlight), QColor(0x40, 0x80, 0xc0));

    // Drawn so too, while another window has the focus.
    edit->setText("1111000011110000");
    QVERIFY(showActive(window.get()));
    edit->setFocus(Qt::TabFocusReason);
    QWidget other;
    other.setGeometry(400, 300, 100, 100);
    QVERIFY(showActive(&other));
    QTRY_VERIFY(!window->isActiveWindow());
    // Three colours are looked for in the inactive field: the active highlight and the former
    // background must be gone, and the new background must be there.
    QVERIFY(!showsColour(edit, QColor(0x40, 0x80, 0xc0)));
    QVERIFY(!showsColour(edit, original.color(QPalette::Inactive, QPalette::Base)));
    QVERIFY(showsColour(edit, QColor(0x20, 0x20, 0x30)));
}

// A drag from a full field back into it (QLineEdit drags as a copy) is an insertion like
// any drop: refused whole, so the field never grows past its limit.
void tst_Editing::copyDragInsideKeepsLimit()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Only a real display runs a drag; the suite runs these tests in Xvfb too.");
    QVERIFY(showActive(window.get()));
    QSignalSpy rejections(edit, &QLineEdit::inputRejected);
    // A drag of the text from the field, which comes back into it at its end while it
    // runs, and is then given up.
    const auto dragBack = [this](const QString &dragged) {
        auto *drag = new QDrag(edit);
        auto *data = new QMimeData;
        data->setText(dragged);
        drag->setMimeData(data);
        // exec() below blocks in an event loop of its own, so the drop has to be scheduled before
        // it. The timer fires inside that loop, while the drag and its data are still alive.
        QTimer::singleShot(100, edit, [this, data] {
            const QPoint at = endOfText(edit);
            QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(edit, &enter);
            QDropEvent dropped(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(edit, &dropped);
            // Holds just while the drag runs: the source comes from the drag in progress, so this
            // shows that the field is given its own text back.
            QCOMPARE(dropped.source(), edit);
            // Ends exec() without a second, real drop.
            QDrag::cancel();
        });
        drag->exec(Qt::CopyAction);
    };

    const QString full = QStringLiteral("1111000011110000");
    edit->setText(full);
    edit->setSelection(0, 4);
    // A copy, so the four selected characters stay in the field and make no room for themselves.
    dragBack(edit->selectedText());
    QCOMPARE(edit->text(), full);
    QCOMPARE(rejections.size(), 1);

    // With room left, what fits goes in where it is dropped.
    edit->setText(QStringLiteral("11110000111100"));
    edit->setSelection(0, 4);
    dragBack(edit->selectedText());
    // Fourteen characters leave room for two, so "11" out of the dragged "1111" is added at the
    // end and the selected original stays.
    QCOMPARE(edit->text(), QStringLiteral("1111000011110011"));
}

PROGRAM_TEST_MAIN(tst_Editing)
#include "tst_editing.moc"
