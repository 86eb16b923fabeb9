// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility/Announcer.h"
#include "controls/TEdit.h"
#include "controls/TLabel.h"
#include "desktop/ScreenRoom.h"
#include "desktop/WindowPlacement.h"
#include "desktop/WorkArea.h"
#include "panel/PanelZoom.h"
#include "panel/Unit1.h"
#include "tests/testsupport.h"

#include <QAccessible>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QToolTip>
#include <QTest>
#include <QWheelEvent>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// Drives a real panel window through zoom keys, wheel turns and placement changes, and checks what
// the zoom does to controls, fonts, hints, menus and the window's place on the screen. Each test
// starts from a newly built and shown window at 100 %, takes a snapshot or a few measurements,
// sends input, then compares the result with the stored values times the factor. The popup tests
// receive their way of opening a hint or menu as a function in the data row, so that one body
// serves several kinds of popup. The last tests need no zoom: they check the arithmetic that fits
// a rectangle into a work area and works out the room left for a client area.
struct Snapshot
{
    // Keyed by object name, with each rectangle in its parent's coordinates. Two controls of the
    // same name would share one entry, the later replacing the earlier.
    QHash<QString, QRect> places;
    int fontPixels = 0;
    QSize client;
};

// Reads only; children without a name cannot be matched up again later, and child windows such as
// open popups do not belong to the layout, so both are left out.
Snapshot snapshot(const TForm1 &form)
{
    Snapshot taken;
    for (const QWidget *control : form.findChildren<QWidget *>()) {
        if (!control->objectName().isEmpty() && !control->isWindow())
            taken.places.insert(control->objectName(), control->geometry());
    }
    taken.fontPixels = form.font().pixelSize();
    taken.client = form.size();
    return taken;
}

void press(QWidget *window, const QKeySequence &keys)
{
    QTest::keySequence(window, keys);
}

// The size the stored controls take from the window's corner at a step.
QSize controlsAt(const Snapshot &stored, int percent)
{
    // Starts as a null rectangle, which a union ignores, so the first control sets the bounds.
    // Position plus width gives the extent from the window's corner rather than from the leftmost
    // control: controls that together cover x 10 to 250 and y 20 to 140 need 375 by 210 at 150 %.
    QRect taken;
    for (const QRect &place : stored.places)
        taken |= place;
    const qreal factor = percent / 100.0;
    return QSize(int(std::lround((taken.x() + taken.width()) * factor)),
                 int(std::lround((taken.y() + taken.height()) * factor)));
}

// Opens one of the window's popups over the B register and gives it, shown.
using PopupOpener = std::function<QWidget *(TForm1 &)>;

// The focus must be on the field before Ctrl+F1 is pressed, as the key press goes to the window
// and names no field itself. Gives null if no tip shows before the wait runs out, so callers check
// the result.
QWidget *hintFromTheKeyboard(TForm1 &form)
{
    form.findChild<TEdit *>("nmeBreg")->setFocus(Qt::TabFocusReason);
    press(&form, QKeySequence(Qt::CTRL | Qt::Key_F1));
    return QTest::qWaitFor([] { return shownTip() != nullptr; }) ? shownTip() : nullptr;
}

QWidget *hoverHint(TForm1 &form)
{
    auto *field = form.findChild<TEdit *>("nmeBreg");
    const QPoint resting(field->width() / 2, field->height() / 2);
    // The tooltip event goes straight to the field, so neither a real mouse pointer nor the hover
    // delay plays a part, and the keyboard focus is left alone.
    QHelpEvent hover(QEvent::ToolTip, resting, field->mapToGlobal(resting));
    QApplication::sendEvent(field, &hover);
    return QTest::qWaitFor([] { return shownTip() != nullptr; }) ? shownTip() : nullptr;
}

// Opens the menu from the keyboard with Shift+F10. The wait accepts only a QMenu as the active
// popup, so another kind of popup does not count, and a timeout gives null.
QWidget *contextMenu(TForm1 &form)
{
    auto *field = form.findChild<TEdit *>("nmeBreg");
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClick(field, Qt::Key_F10, Qt::ShiftModifier);
    return QTest::qWaitFor([] { return qobject_cast<QMenu *>(QApplication::activePopupWidget()) != nullptr; })
        ? QApplication::activePopupWidget()
        : nullptr;
}

void closePopup(QWidget *popup)
{
    // A hidden tip deletes itself, a closed menu may too.
    const QPointer<QWidget> shown(popup);
    // A menu is closed directly, while a tip belongs to QToolTip and is hidden through it. That
    // hiding takes effect after a short delay, hence the wait below: without it the next opener
    // could find the old tip still showing and take it for the new one.
    if (qobject_cast<QMenu *>(popup))
        popup->close();
    else
        QToolTip::hideText();
    // The guarded pointer turns null if the popup is deleted, which counts as closed just as being
    // hidden does. A failure here is recorded but returns from this helper only; the calling test
    // goes on.
    QVERIFY(QTest::qWaitFor([shown] { return !shown || !shown->isVisible(); }));
}

// Asks for the font as resolved for drawing, so a size in pixels comes back even for a font that
// was set in points, where QFont's own pixelSize() gives -1.
int fontPixels(const QWidget *popup)
{
    return QFontInfo(popup->font()).pixelSize();
}

// Gives the first step strictly larger than the percentage, so 100 leads to 125, and 0 when there
// is none, as at 300. The binary search relies on the steps being in ascending order.
int stepAbove(int percent)
{
    const auto larger = std::upper_bound(PanelZoom::steps.begin(), PanelZoom::steps.end(), percent);
    return larger == PanelZoom::steps.end() ? 0 : *larger;
}

} // namespace

// Test data columns keep their values in a QVariant, which needs these types declared to the
// meta-type system. The macro has to stand outside any namespace, hence after the anonymous one
// closes.
Q_DECLARE_METATYPE(PopupOpener)
Q_DECLARE_METATYPE(ScreenRoom)

class tst_Zoom : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keysScaleEveryControl_data();
    void keysScaleEveryControl();
    void stepsStopAtTheEnds();
    void zoomBeforeThePlacementStands();
    void stepsStopWhereTheWindowFits_data();
    void stepsStopWhereTheWindowFits();
    void movedInFromTheScreensEdge_data();
    void movedInFromTheScreensEdge();
    void wheelWithCtrl();
    void wheelBackAndForth_data();
    void wheelBackAndForth();
    void keepsFocusAndSelection();
    void maximisedKeepsItsSize();
    void maximisedStopsWhereItsControlsFit();
    void noRoomSaid();
    void openHintFollowsItsControl();
    void hoverHintLeftWhereItIs_data();
    void hoverHintLeftWhereItIs();
    void popupsTakeTheZoomedFont_data();
    void popupsTakeTheZoomedFont();
    void shownHintTakesTheZoomedFont_data();
    void shownHintTakesTheZoomedFont();
    void fitsTheWorkArea_data();
    void fitsTheWorkArea();
    void roomForTheClient_data();
    void roomForTheClient();
    void roomOfTheOffscreenWindow();
    void roomToldByThePlatform_data();
    void roomToldByThePlatform();

private:
    void showMaximised();

    // The window under test, owned here. Some tests replace it halfway, so pointers to its
    // children must not be kept across such a change.
    std::unique_ptr<TForm1> form;
};

// A failure here makes Qt Test skip the test function, so the tests may rely on a window that is
// shown and active.
void tst_Zoom::init()
{
    failOnUnexpectedWarnings();
    form = std::make_unique<TForm1>();
    QVERIFY(showActive(form.get()));
}

// Runs after a failed test too, so a window left zoomed does not live on into the next test.
void tst_Zoom::cleanup()
{
    form.reset();
}

void tst_Zoom::keysScaleEveryControl_data()
{
    QTest::addColumn<QList<QKeySequence>>("keys");
    QTest::addColumn<int>("percent");
    // Two ways to zoom in are mixed in the rows: the platform's standard key and Ctrl with the
    // equals key, which is plus without Shift on many keyboards. Both must move along the same
    // steps.
    const QKeySequence in(QKeySequence::ZoomIn), equal(Qt::CTRL | Qt::Key_Equal), out(QKeySequence::ZoomOut);
    QTest::newRow("Ctrl+Plus: 125 %") << QList{in} << 125;
    QTest::newRow("Ctrl+= twice: 150 %") << QList{equal, equal} << 150;
    QTest::newRow("three steps: 175 %") << QList{in, in, in} << 175;
    QTest::newRow("four steps: 200 %") << QList{in, equal, in, equal} << 200;
    QTest::newRow("five steps: 250 %") << QList{in, in, in, in, in} << 250;
    QTest::newRow("six steps: 300 %") << QList{in, in, in, in, in, in} << 300;
    QTest::newRow("up three, down one: 150 %") << QList{in, in, in, out} << 150;
}

// Every control at its stored place and size times the factor, a label where its caption
// needs; the font and the client area by the same factor; Ctrl+0 gives back exactly 100 %.
void tst_Zoom::keysScaleEveryControl()
{
    QFETCH(QList<QKeySequence>, keys);
    QFETCH(int, percent);
    const Snapshot stored = snapshot(*form);
    for (const QKeySequence &key : keys)
        press(form.get(), key);
    QCOMPARE(form->panelZoom()->percent(), percent);
    const qreal factor = percent / 100.0;
    const Snapshot zoomed = snapshot(*form);
    for (auto it = stored.places.cbegin(); it != stored.places.cend(); ++it) {
        const QRect got = zoomed.places.value(it.key());
        // Position and size are each rounded from the stored value, not from the step before: an x
        // of 33 is wanted at 41 for 125 %. The tolerance of one pixel below leaves room for
        // another way of rounding.
        const QRect want(QPoint(std::lround(it->x() * factor), std::lround(it->y() * factor)),
                         QSize(std::lround(it->width() * factor), std::lround(it->height() * factor)));
        const bool label = qobject_cast<TLabel *>(form->findChild<QWidget *>(it.key()));
        // A label is measured against its own size hint after the zoom, since text does not grow
        // exactly in proportion to its font. Its position must still follow the factor.
        const QSize size = label ? form->findChild<QWidget *>(it.key())->sizeHint() : want.size();
        const auto near = [](int a, int b) { return std::abs(a - b) <= 1; };
        QVERIFY2(near(got.x(), want.x()) && near(got.y(), want.y()) && near(got.width(), size.width())
                     && near(got.height(), size.height()),
                 qPrintable(QStringLiteral("%1 at %2,%3 %4x%5").arg(it.key()).arg(got.x()).arg(got.y())
                                .arg(got.width()).arg(got.height())));
    }
    QCOMPARE(zoomed.fontPixels, int(std::lround(stored.fontPixels * factor)));
    QVERIFY(std::abs(zoomed.client.width() - stored.client.width() * factor) <= 1);
    QVERIFY(std::abs(zoomed.client.height() - stored.client.height() * factor) <= 1);
    const QWidget *box = form->findChild<QWidget *>("CheckBox1");
    const int indicator = box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box);
    // The check box's indicator is drawn by the style, so its geometry alone would not show
    // whether it grew. From 13 pixels it becomes 16 at 125 % and 20 at 150 %, where 19.5 rounds
    // up.
    QCOMPARE(indicator, int(std::lround(13 * factor)));

    press(form.get(), QKeySequence(Qt::CTRL | Qt::Key_0));
    QCOMPARE(form->panelZoom()->percent(), 100);
    const Snapshot back = snapshot(*form);
    // No tolerance here, unlike above: rounding must not pile up over the steps, so the way back
    // has to give the very same rectangles, font and size.
    QCOMPARE(back.places, stored.places);
    QCOMPARE(back.fontPixels, stored.fontPixels);
    QCOMPARE(back.client, stored.client);
}

// A zoom the moment the window is shown, while it is still being fitted to its place (on a
// desktop whose frame comes late, or under Wayland for its first second), keeps the size it
// gives: the placement stops there, and nothing puts the stored size back.
void tst_Zoom::zoomBeforeThePlacementStands()
{
    // A new window is needed because the one from init() has already been through showing and
    // activation. It is shown without waiting, so that the zoom comes while the placement is still
    // at work.
    form = std::make_unique<TForm1>();
    form->show();
    QCOMPARE(form->placement()->state(), WindowPlacement::State::Fitting);
    QVERIFY(!form->frameGeometry().size().isEmpty() && form->frameGeometry() != form->geometry());
    const QSize stored = form->size();
    // Called directly rather than through a key press, which leaves the window no time to finish
    // its placement first.
    form->panelZoom()->zoomIn();
    QCOMPARE(form->panelZoom()->percent(), 125);
    const QSize zoomed(std::lround(stored.width() * 1.25), std::lround(stored.height() * 1.25));
    QCOMPARE(form->size(), zoomed);
    QCOMPARE(form->placement()->state(), WindowPlacement::State::Standing);
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // Waits out the placement's whole deadline before comparing the size again, so that a late
    // correction putting back the stored size would be caught.
    QTest::qWait(WindowPlacement::standingDeadlineMs);
    QCOMPARE(form->size(), zoomed);
}

// Down to 100 % at the least; up to 300 %, or the largest step whose window fits the screen.
void tst_Zoom::stepsStopAtTheEnds()
{
    press(form.get(), QKeySequence::ZoomOut);
    QCOMPARE(form->panelZoom()->percent(), 100);
    const QSize client = form->size();
    const QSize area = form->screen()->availableGeometry().size();
    // Works out the expected step from the screen the test happens to run on, so the test holds on
    // small and large screens alike. 100 is the floor, even if nothing larger fits.
    int largest = 100;
    for (const int step : PanelZoom::steps) {
        if (std::lround(client.width() * step / 100.0) <= area.width() && std::lround(client.height() * step / 100.0) <= area.height())
            largest = step;
    }
    // Ten presses are more than the six steps from 100 to 300 %, so the last ones must change
    // nothing.
    for (int i = 0; i < 10; ++i)
        press(form.get(), QKeySequence::ZoomIn);
    QCOMPARE(form->panelZoom()->percent(), largest);
    QVERIFY(form->screen()->availableGeometry().contains(form->frameGeometry()));
}

// A window made larger than it was laid out: the steps stop at the largest whose window,
// frame and all, fits the screen, in width and in height, to the pixel.
void tst_Zoom::stepsStopWhereTheWindowFits_data()
{
    QTest::addColumn<Qt::Orientation>("along");
    QTest::addColumn<int>("past");
    QTest::addColumn<int>("largest");
    QTest::newRow("wide: exactly the screen at 200 %") << Qt::Horizontal << 0 << 200;
    QTest::newRow("wide: a pixel past it at 200 %") << Qt::Horizontal << 1 << 175;
    QTest::newRow("high: exactly the screen at 200 %") << Qt::Vertical << 0 << 200;
    QTest::newRow("high: a pixel past it at 200 %") << Qt::Vertical << 1 << 175;
}

void tst_Zoom::stepsStopWhereTheWindowFits()
{
    QFETCH(Qt::Orientation, along);
    QFETCH(int, past);
    QFETCH(int, largest);
    // What the frame adds to the client area in each direction. The frame does not grow with the
    // zoom, so it is taken off the screen once, before halving.
    const QSize frame = form->frameGeometry().size() - form->size();
    const QSize area = form->screen()->availableGeometry().size();
    QSize client(600, 600);
    if (along == Qt::Horizontal)
        client.setWidth((area.width() - frame.width()) / 2 + past);
    else
        client.setHeight((area.height() - frame.height()) / 2 + past);
    // The halving above is done in whole numbers. With an odd difference it would drop a pixel,
    // and the row meant to fit exactly would no longer test the limit.
    QVERIFY((area - frame).width() % 2 == 0 && (area - frame).height() % 2 == 0);
    form->resize(client);
    QTRY_COMPARE(form->size(), client);
    for (int i = 0; i < 10; ++i)
        press(form.get(), QKeySequence::ZoomIn);
    QCOMPARE(form->panelZoom()->percent(), largest);
    QCOMPARE(form->size(), client * (largest / 100.0));
    QVERIFY(form->screen()->availableGeometry().contains(form->frameGeometry()));
}

// A window by the screen's right or bottom edge: a step that would take its frame past the
// edge moves it in, just as far as needed; one by the left and top stays where it is.
void tst_Zoom::movedInFromTheScreensEdge_data()
{
    QTest::addColumn<Qt::Edges>("edges");
    QTest::newRow("right") << Qt::Edges(Qt::RightEdge);
    QTest::newRow("bottom") << Qt::Edges(Qt::BottomEdge);
    QTest::newRow("bottom right") << (Qt::RightEdge | Qt::BottomEdge);
    QTest::newRow("top left") << (Qt::LeftEdge | Qt::TopEdge);
}

void tst_Zoom::movedInFromTheScreensEdge()
{
    QFETCH(Qt::Edges, edges);
    const QRect area = form->screen()->availableGeometry();
    QRect frame = form->frameGeometry();
    // Starts in the top left corner, then moves along one or both axes, so that in each direction
    // the frame touches exactly one edge of the work area.
    frame.moveTopLeft(area.topLeft());
    if (edges & Qt::RightEdge)
        frame.moveRight(area.right());
    if (edges & Qt::BottomEdge)
        frame.moveBottom(area.bottom());
    form->move(frame.topLeft());
    // The platform may carry out the move later, so the test waits for it; zooming earlier would
    // measure from the old place.
    QTRY_COMPARE(form->frameGeometry().topLeft(), frame.topLeft());

    press(form.get(), QKeySequence::ZoomIn);
    QCOMPARE(form->panelZoom()->percent(), 125);
    const QRect zoomed = form->frameGeometry();
    QVERIFY(zoomed.width() > frame.width() && zoomed.height() > frame.height());
    // Each comparison works both ways: a window that began at the right edge must still end there,
    // and one that began at the left must not reach the right. The second half holds only while
    // the zoomed window is smaller than the work area.
    QCOMPARE(zoomed.right() == area.right(), bool(edges & Qt::RightEdge));
    QCOMPARE(zoomed.bottom() == area.bottom(), bool(edges & Qt::BottomEdge));
    QCOMPARE(zoomed.left() == area.left(), !(edges & Qt::RightEdge));
    QCOMPARE(zoomed.top() == area.top(), !(edges & Qt::BottomEdge));
}

void tst_Zoom::wheelWithCtrl()
{
    // Over the window's own ground; the real wheel over the controls is turned in a real X server.
    QWidget *target = form.get();
    const QPoint at(5, 5);
    const auto turn = [&](int delta, Qt::KeyboardModifiers modifiers) {
        QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &wheel);
    };
    // A notch is 120 in a wheel event's angle delta. Without Ctrl the turn must leave the zoom
    // alone.
    turn(120, Qt::NoModifier);
    QCOMPARE(form->panelZoom()->percent(), 100);
    turn(120, Qt::ControlModifier);
    QCOMPARE(form->panelZoom()->percent(), 125);
    // A touchpad's small steps add up to a notch.
    turn(60, Qt::ControlModifier);
    QCOMPARE(form->panelZoom()->percent(), 125);
    turn(60, Qt::ControlModifier);
    QCOMPARE(form->panelZoom()->percent(), 150);
    // Two notches in a single event make two steps, from 150 over 125 to 100 %.
    turn(-240, Qt::ControlModifier);
    QCOMPARE(form->panelZoom()->percent(), 100);
}

// Turns with Ctrl held, down and up: a turn down at 100 % leaves nothing owing, and what is
// left of a notch counts either way.
void tst_Zoom::wheelBackAndForth_data()
{
    QTest::addColumn<QList<int>>("turns");
    QTest::addColumn<int>("percent");
    // The turn down finds no smaller step and is dropped. Were it kept as a debt, the turn up
    // would only cancel it and leave 100 % instead of 125.
    QTest::newRow("down at 100 %, then up") << QList{-120, 120} << 125;
    QTest::newRow("two notches down at 100 %, then up") << QList{-240, 120} << 125;
    QTest::newRow("up twice, down once") << QList{120, 120, -120} << 125;
    // The parts add up to 60, 0 and 60 again, never a whole notch, so nothing moves.
    QTest::newRow("half a notch up, back, up") << QList{60, -60, 60} << 100;
    // Two notches up give 150 %. Of the 180 down, 120 make one step to 125 %, and the remaining 60
    // are too little for another.
    QTest::newRow("up, then down a notch and a half") << QList{240, -180} << 125;
}

void tst_Zoom::wheelBackAndForth()
{
    QFETCH(QList<int>, turns);
    QFETCH(int, percent);
    const QPoint at(5, 5);
    for (const int delta : turns) {
        QWheelEvent wheel(at, form->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::ControlModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(form.get(), &wheel);
    }
    QCOMPARE(form->panelZoom()->percent(), percent);
}

void tst_Zoom::keepsFocusAndSelection()
{
    auto *field = form->findChild<TEdit *>("nmeBreg");
    field->setFocus(Qt::MouseFocusReason);
    field->setText("00001111");
    // Three characters from index 2 of 00001111 are 0, 0 and 1, a selection across the change of
    // digit, so a shifted one would read differently.
    field->setSelection(2, 3);
    press(form.get(), QKeySequence::ZoomIn);
    press(form.get(), QKeySequence::ZoomIn);
    QCOMPARE(QApplication::focusWidget(), field);
    QCOMPARE(field->selectionStart(), 2);
    QCOMPARE(field->selectedText(), QStringLiteral("001"));
    QCOMPARE(field->text(), QStringLiteral("00001111"));
}

// The state changes at once, the size when the platform has placed the window.
void tst_Zoom::showMaximised()
{
    const QSize stored = form->size();
    form->showMaximized();
    // Both waits are needed: the state alone can be set while the window still has its old size,
    // and a test that measured then would take the wrong size for the maximised one.
    QTRY_VERIFY(form->windowState() & Qt::WindowMaximized);
    QTRY_VERIFY(form->width() > stored.width());
}

void tst_Zoom::maximisedKeepsItsSize()
{
    showMaximised();
    const QSize maximised = form->size();
    // Taken after maximising, so the comparison shows the effect of the zoom alone: the controls
    // spread out from the corner while the window keeps its size.
    const QRect before = form->findChild<QWidget *>("RESET")->geometry();
    press(form.get(), QKeySequence::ZoomIn);
    QCOMPARE(form->size(), maximised);
    QCOMPARE(form->findChild<QWidget *>("RESET")->geometry().topLeft(), before.topLeft() * 1.25);
}

// Maximised, Ctrl+Plus goes no further than every control stays inside the window, to the
// largest step that does, and says why it stops there.
void tst_Zoom::maximisedStopsWhereItsControlsFit()
{
    // Must be taken before maximising and zooming, as controlsAt() scales from the places at 100
    // %.
    const Snapshot stored = snapshot(*form);
    showMaximised();
    for (int i = 0; i < 10; ++i)
        press(form.get(), QKeySequence::ZoomIn);
    const int percent = form->panelZoom()->percent();
    for (const QWidget *control : form->findChildren<QWidget *>()) {
        if (!control->objectName().isEmpty() && !control->isWindow() && control->isVisible())
            QVERIFY2(form->rect().contains(control->geometry()),
                     qPrintable(QStringLiteral("%1 outside the window at %2 %").arg(control->objectName()).arg(percent)));
    }
    // Zero means the zoom reached the last step, so nothing held it back and the announcement
    // names no missing room.
    const int next = stepAbove(percent);
    if (next == 0) {
        QCOMPARE(announced(*form), QStringLiteral("zoom %1 %").arg(percent));
        return;
    }
    const QSize nextSize = controlsAt(stored, next);
    // Shows that the zoom did not stop too early: at the next step the controls would stick out in
    // at least one direction.
    QVERIFY(nextSize.width() > form->width() || nextSize.height() > form->height());
    // The wording tells the two limits apart: here it is the window that has no room, while an
    // ordinary window is held back by the screen.
    QCOMPARE(announced(*form), QStringLiteral("zoom %1 %, the window has no room for %2 %").arg(percent).arg(next));
}

// Where the screen has no room for the next step, Ctrl+Plus says so with the zoom it stays at.
void tst_Zoom::noRoomSaid()
{
    // At least four of these presses change nothing, so the announcement compared below comes from
    // a press that could not zoom further.
    for (int i = 0; i < 10; ++i)
        press(form.get(), QKeySequence::ZoomIn);
    const int percent = form->panelZoom()->percent();
    const int next = stepAbove(percent);
    if (next == 0)
        QCOMPARE(announced(*form), QStringLiteral("zoom %1 %").arg(percent));
    else
        QCOMPARE(announced(*form), QStringLiteral("zoom %1 %, the screen has no room for %2 %").arg(percent).arg(next));
    QVERIFY(form->screen()->availableGeometry().contains(form->frameGeometry()));
}

// The hint Ctrl+F1 opened stays open, beside its field at the field's new place.
void tst_Zoom::openHintFollowsItsControl()
{
    auto *field = form->findChild<TEdit *>("nmeHLreg");
    field->setFocus(Qt::TabFocusReason);
    press(form.get(), QKeySequence(Qt::CTRL | Qt::Key_F1));
    QTRY_VERIFY(QToolTip::isVisible());
    const QString hint = QToolTip::text();
    press(form.get(), QKeySequence::ZoomIn);
    press(form.get(), QKeySequence::ZoomIn);
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), hint);
    const QWidget *tip = shownTip();
    QVERIFY(tip);
    // Worked out after the zoom, so it is the field's new place. The tip's top may lie up to 8
    // pixels above or below the field's bottom edge, and its left side no more than 8 pixels left
    // of the field's; how far right it may start is not limited.
    const QPoint fieldBottomLeft = field->mapToGlobal(QPoint(0, field->height()));
    QVERIFY2(std::abs(tip->geometry().top() - fieldBottomLeft.y()) <= 8 && tip->geometry().left() >= fieldBottomLeft.x() - 8,
             qPrintable(QStringLiteral("hint at %1,%2, field's bottom left at %3,%4").arg(tip->x()).arg(tip->y())
                            .arg(fieldBottomLeft.x()).arg(fieldBottomLeft.y())));
    QToolTip::hideText();
}

void tst_Zoom::hoverHintLeftWhereItIs_data()
{
    QTest::addColumn<bool>("escapeFirst");
    QTest::newRow("after Escape hid the open hint") << true;
    QTest::newRow("in place of the open hint") << false;
}

// Ctrl+F1 on B, then the mouse resting on HL shows HL's hint: a zoom leaves that by the
// mouse, HL's, and does not take it to B.
void tst_Zoom::hoverHintLeftWhereItIs()
{
    QFETCH(bool, escapeFirst);
    form->findChild<TEdit *>("nmeBreg")->setFocus(Qt::TabFocusReason);
    press(form.get(), QKeySequence(Qt::CTRL | Qt::Key_F1));
    QTRY_VERIFY(QToolTip::isVisible());
    if (escapeFirst) {
        press(form.get(), QKeySequence(Qt::Key_Escape));
        QTRY_VERIFY(!QToolTip::isVisible());
    }
    auto *hl = form->findChild<TEdit *>("nmeHLreg");
    const QPoint resting(hl->width() / 2, hl->height() / 2);
    QHelpEvent hover(QEvent::ToolTip, resting, hl->mapToGlobal(resting));
    QApplication::sendEvent(hl, &hover);
    QTRY_VERIFY(QToolTip::isVisible());
    const QString hint = QToolTip::text();
    // In the row without Escape, B's tip is already visible, so the wait above can pass on it. The
    // text proves that the tip now shown is HL's.
    QVERIFY2(hint.startsWith("HL_Register"), qPrintable(hint));
    const QWidget *tip = shownTip();
    QVERIFY(tip);
    // The place is kept to the pixel and compared after the zoom, although the field itself has
    // moved and grown by then.
    const QPoint place = tip->pos();

    press(form.get(), QKeySequence::ZoomIn);
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), hint);
    QCOMPARE(tip->pos(), place);
    QToolTip::hideText();
}

void tst_Zoom::popupsTakeTheZoomedFont_data()
{
    QTest::addColumn<PopupOpener>("open");
    QTest::newRow("the hint of Ctrl+F1") << PopupOpener(hintFromTheKeyboard);
    QTest::newRow("a hover hint") << PopupOpener(hoverHint);
    QTest::newRow("a field's context menu") << PopupOpener(contextMenu);
}

// At 300 % a popup opened over the panel has a font three times the size, and its text room;
// back at 100 %, and once the window is gone, the font it had.
void tst_Zoom::popupsTakeTheZoomedFont()
{
    QFETCH(PopupOpener, open);
    QWidget *popup = open(*form);
    QVERIFY(popup);
    // The size before any zoom is the measure for the rest of the test, so it must be read first,
    // at 100 %. With 13 pixels here, 38 to 40 pass at 300 %.
    const int stored = fontPixels(popup);
    const QSize storedSize = popup->size();
    closePopup(popup);

    for (int step = 0; step < 6; ++step)
        press(form.get(), QKeySequence::ZoomIn);
    QCOMPARE(form->panelZoom()->percent(), 300);
    popup = open(*form);
    QVERIFY(popup);
    QVERIFY2(std::abs(fontPixels(popup) - 3 * stored) <= 1,
             qPrintable(QStringLiteral("%1 pixels at 300 %, %2 at 100 %").arg(fontPixels(popup)).arg(stored)));
    // Asks only for more than twice the size, while the font is three times as large, so it shows
    // that the text got room without fixing the exact layout.
    QVERIFY(popup->width() > 2 * storedSize.width() && popup->height() > 2 * storedSize.height());
    closePopup(popup);

    press(form.get(), QKeySequence(Qt::CTRL | Qt::Key_0));
    popup = open(*form);
    QVERIFY(popup);
    QCOMPARE(fontPixels(popup), stored);
    closePopup(popup);

    press(form.get(), QKeySequence::ZoomIn);
    // Destroyed while still zoomed to 125 %, without Ctrl+0, so the popups' font must come back
    // through the window's end alone. The explicit reset matters: assigning a new window directly
    // would build it before the old one is destroyed.
    form.reset();
    form = std::make_unique<TForm1>();
    QVERIFY(showActive(form.get()));
    popup = open(*form);
    QVERIFY(popup);
    QCOMPARE(fontPixels(popup), stored);
    closePopup(popup);
}

void tst_Zoom::shownHintTakesTheZoomedFont_data()
{
    QTest::addColumn<PopupOpener>("open");
    QTest::newRow("the hint of Ctrl+F1") << PopupOpener(hintFromTheKeyboard);
    QTest::newRow("a hover hint") << PopupOpener(hoverHint);
}

// A hint that shows while the panel zooms takes the new font and the room its text needs.
void tst_Zoom::shownHintTakesTheZoomedFont()
{
    QFETCH(PopupOpener, open);
    QWidget *tip = open(*form);
    QVERIFY(tip);
    const int stored = fontPixels(tip);
    press(form.get(), QKeySequence::ZoomIn);
    press(form.get(), QKeySequence::ZoomIn);
    QCOMPARE(form->panelZoom()->percent(), 150);
    // The same tip widget must still be showing, so it was brought up to date rather than closed
    // and opened again.
    QCOMPARE(shownTip(), tip);
    // The halving is done in whole numbers: 13 pixels give 19 here, where rounding 19.5 would give
    // 20. The tolerance of one covers both.
    QVERIFY2(std::abs(fontPixels(tip) - stored * 3 / 2) <= 1,
             qPrintable(QStringLiteral("%1 pixels at 150 %, %2 at 100 %").arg(fontPixels(tip)).arg(stored)));
    QCOMPARE(tip->size(), tip->sizeHint());
    QToolTip::hideText();
}

void tst_Zoom::fitsTheWorkArea_data()
{
    QTest::addColumn<QRect>("outer");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("fitted");
    const QRect laptop(0, 0, 1366, 768), small(0, 0, 1024, 736);
    QTest::newRow("fits: stays") << QRect(222, 136, 783, 679) << QRect(0, 0, 1280, 1024) << QRect(222, 136, 783, 679);
    // The bottom of the area is at 768, and 768 less the height of 679 leaves a top of 89. The two
    // rows below work the same way: 736 less 679 is 57, and 1024 less 783 is 241.
    QTest::newRow("below the bottom: moved up") << QRect(222, 136, 783, 679) << laptop << QRect(222, 89, 783, 679);
    QTest::newRow("above a dock: moved up") << QRect(222, 136, 783, 679) << small << QRect(222, 57, 783, 679);
    QTest::newRow("past the right: moved left") << QRect(600, 10, 783, 679) << small << QRect(241, 10, 783, 679);
    // The area need not start at zero: a top of 10 lies above it and is moved down to 30, where
    // the window still ends at 709, before the area's end at 768.
    QTest::newRow("an area that starts lower") << QRect(222, 10, 783, 679) << QRect(0, 30, 1024, 738) << QRect(222, 30, 783, 679);
    // Too large both ways, so the window is shrunk to the area instead of only being moved.
    QTest::newRow("larger than the area: the area") << QRect(0, 0, 1566, 1358) << laptop << laptop;
}

void tst_Zoom::fitsTheWorkArea()
{
    QFETCH(QRect, outer);
    QFETCH(QRect, area);
    QFETCH(QRect, fitted);
    QCOMPARE(fittedIntoWorkArea(outer, area), fitted);
}

// The client area's room from what the platform tells: the work area and the known frame
// under X11; under Wayland the whole output, less a panel either way and, where the compositor
// draws the frame, the most a frame may take.
void tst_Zoom::roomForTheClient_data()
{
    QTest::addColumn<ScreenRoom>("room");
    QTest::addColumn<QSize>("client");
    const QRect output(0, 0, 1280, 1024);
    const QMargins openbox(1, 22, 1, 4), bradient(5, 30, 5, 5), none;
    QTest::newRow("X11: the work area less the frame")
        << ScreenRoom{QRect(0, 0, 1280, 994), openbox, false, false} << QSize(1278, 968);
    QTest::newRow("X11: no frame reported")
        << ScreenRoom{output, none, false, false} << QSize(1280, 1024);
    // The panel takes 48 off each direction and the frame 10 by 35: 1280 less 58 is 1222, and 1024
    // less 83 is 941.
    QTest::newRow("Wayland, Qt's own frame: the output less a panel and that frame")
        << ScreenRoom{output, bradient, true, false} << QSize(1222, 941);
    // On top of the 48 for the panel, 16 are taken from the width and 48 from the height for a
    // frame of unknown size, in all 64 and 96.
    QTest::newRow("Wayland, the compositor's frame: less a panel and the largest frame")
        << ScreenRoom{output, none, true, true} << QSize(1216, 928);
    QTest::newRow("Wayland, no frame at all: less a panel")
        << ScreenRoom{output, none, true, false} << QSize(1232, 976);
    QTest::newRow("Wayland, a larger output: the same margins")
        << ScreenRoom{QRect(0, 0, 2560, 1440), none, true, true} << QSize(2496, 1344);
    QTest::newRow("Wayland, an output at an offset: its size counts")
        << ScreenRoom{QRect(1280, 0, 1280, 1024), none, true, true} << QSize(1216, 928);
    // 60 less 64 and 60 less 96 would be negative; both are held at zero, so the result is an
    // empty size rather than an invalid one.
    QTest::newRow("an output smaller than the margins: no room")
        << ScreenRoom{QRect(0, 0, 60, 60), none, true, true} << QSize(0, 0);
}

void tst_Zoom::roomForTheClient()
{
    QFETCH(ScreenRoom, room);
    QFETCH(QSize, client);
    QCOMPARE(clientRoom(room), client);
}

// Offscreen, as under X11, the window's room is its screen's work area less its frame.
void tst_Zoom::roomOfTheOffscreenWindow()
{
    const ScreenRoom room = ScreenRoom::of(form.get());
    QCOMPARE(room.workArea, form->screen()->availableGeometry());
    // The frame geometry tells only how much larger the frame is in all, so the margins are
    // compared as sums of opposite sides.
    QCOMPARE(room.knownFrame.left() + room.knownFrame.right(), form->frameGeometry().width() - form->width());
    QCOMPARE(room.knownFrame.top() + room.knownFrame.bottom(), form->frameGeometry().height() - form->height());
    QVERIFY(!room.placeUnknown);
    QVERIFY(!room.serverSideFrame);
}

// Wayland is the platform whose name begins so; there a window without the margins of Qt's own
// decoration has its frame from the compositor, unless it has none at all.
void tst_Zoom::roomToldByThePlatform_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QMargins>("knownFrame");
    QTest::addColumn<bool>("frameless");
    QTest::addColumn<bool>("placeUnknown");
    QTest::addColumn<bool>("serverSideFrame");
    const QMargins bradient(5, 30, 5, 5), none;
    QTest::newRow("X11 with the manager's frame") << "xcb" << QMargins(1, 22, 1, 4) << false << false << false;
    QTest::newRow("X11 without a frame") << "xcb" << none << false << false << false;
    QTest::newRow("offscreen") << "offscreen" << none << false << false << false;
    QTest::newRow("Wayland, Qt's own decoration") << "wayland" << bradient << false << true << false;
    QTest::newRow("Wayland, the compositor's decoration") << "wayland" << none << false << true << true;
    // Only the beginning of the platform's name counts, so this variant must give the same answer
    // as plain wayland.
    QTest::newRow("Wayland through EGL, the compositor's decoration") << "wayland-egl" << none << false << true << true;
    // No margins are known here either, yet the frame is not the compositor's, because a frameless
    // window asks for none. Its place is still unknown, as that depends on the platform alone.
    QTest::newRow("Wayland, frameless") << "wayland" << none << true << true << false;
}

void tst_Zoom::roomToldByThePlatform()
{
    QFETCH(QString, platform);
    QFETCH(QMargins, knownFrame);
    QFETCH(bool, frameless);
    QFETCH(bool, placeUnknown);
    QFETCH(bool, serverSideFrame);
    const QRect output(0, 0, 1280, 1024);
    const ScreenRoom room = ScreenRoom::told(platform, output, knownFrame, frameless);
    // The given rectangle and margins must come through unchanged; any room to be taken off is
    // left to clientRoom().
    QCOMPARE(room.workArea, output);
    QCOMPARE(room.knownFrame, knownFrame);
    QCOMPARE(room.placeUnknown, placeUnknown);
    QCOMPARE(room.serverSideFrame, serverSideFrame);
}

// The test class is declared in a source file, so the moc output for its Q_OBJECT has to be
// included after it.
PROGRAM_TEST_MAIN(tst_Zoom)
#include "tst_zoom.moc"
