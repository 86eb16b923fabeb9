// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/PanelZoom.h"

#include "controls/ClassicMetricsStyle.h"
#include "desktop/CompositorPlacement.h"
#include "desktop/ScreenRoom.h"
#include "desktop/WorkArea.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

int scaled(int pixels, int percent)
{
    return int(std::lround(pixels * percent / 100.0));
}

// By its edges, so that controls that touch at 100 % touch at every step.
QRect scaled(const QRect &rect, int percent)
{
    const QPoint topLeft(scaled(rect.left(), percent), scaled(rect.top(), percent));
    const QPoint pastBottomRight(scaled(rect.left() + rect.width(), percent), scaled(rect.top() + rect.height(), percent));
    return QRect(topLeft, QSize(pastBottomRight.x() - topLeft.x(), pastBottomRight.y() - topLeft.y()));
}

constexpr int wheelNotch = 120;

// The popups a window shows, by the class Qt looks their fonts up by.
constexpr std::array popupClasses{"QTipLabel", "QMenu"};

QFont scaled(QFont font, int percent)
{
    if (font.pixelSize() > 0)
        font.setPixelSize(scaled(font.pixelSize(), percent));
    else
        font.setPointSizeF(font.pointSizeF() * percent / 100.0);
    return font;
}

// The label QToolTip shows, by the name Qt gives it (and style sheets use).
QWidget *shownTip()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("qtooltip_label") && widget->isVisible())
            return widget;
    }
    return nullptr;
}

} // namespace

PanelZoom::PanelZoom(QWidget *window)
    : QObject(window), window(window), storedFontPixels(window->font().pixelSize())
{
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (!control->isWindow())
            stored.append({control, control->geometry()});
    }
    for (const char *className : popupClasses)
        popupFonts.append({className, QApplication::font(className)});
    window->installEventFilter(this);
}

PanelZoom::~PanelZoom()
{
    if (current != 100) {
        current = 100;
        scalePopupFonts();
    }
}

void PanelZoom::zoomIn()
{
    const auto larger = std::upper_bound(steps.begin(), steps.end(), current);
    if (larger == steps.end()) {
        zoomTo(current);
    } else if (const Room lacking = roomFor(*larger); lacking != Room::Enough) {
        emit zoomed(current, lacking, *larger);
    } else {
        zoomTo(*larger);
    }
}

void PanelZoom::zoomOut()
{
    const auto smaller = std::lower_bound(steps.begin(), steps.end(), current);
    zoomTo(smaller == steps.begin() ? current : *std::prev(smaller));
}

void PanelZoom::reset()
{
    zoomTo(100);
}

QSize PanelZoom::clientAt(int percent) const
{
    const QSize base = storedClient.isValid() ? storedClient : window->size();
    return percent == 100 ? base : QSize(scaled(base.width(), percent), scaled(base.height(), percent));
}

bool PanelZoom::keepsItsSize() const
{
    return window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
}

// The size the controls take from the window's top-left corner.
QSize PanelZoom::controlsAt(int percent) const
{
    QRect taken;
    for (const auto &[control, geometry] : std::as_const(stored)) {
        if (control)
            taken |= percent == 100 ? geometry : scaled(geometry, percent);
    }
    return QSize(taken.right() + 1, taken.bottom() + 1);
}

PanelZoom::Room PanelZoom::roomFor(int percent) const
{
    const auto within = [](QSize size, QSize room) {
        return size.width() <= room.width() && size.height() <= room.height();
    };
    if (keepsItsSize())
        return within(controlsAt(percent), window->size()) ? Room::Enough : Room::InWindow;
    if (!window->screen())
        return Room::Enough;
    return within(clientAt(percent), clientRoom(ScreenRoom::of(window))) ? Room::Enough : Room::OnScreen;
}

void PanelZoom::zoomTo(int percent)
{
    if (percent != current) {
        if (!storedClient.isValid())
            storedClient = window->size();
        current = percent;
        scaleControls();
        if (!keepsItsSize()) {
            emit sizingWindow();
            scaleClientArea();
        }
    }
    emit zoomed(current);
}

void PanelZoom::scaleControls()
{
    window->setProperty(ClassicMetricsStyle::scaleProperty, current / 100.0);
    QFont font = window->font();
    font.setPixelSize(scaled(storedFontPixels, current));
    window->setFont(font);
    for (const auto &[control, geometry] : std::as_const(stored)) {
        if (!control)
            continue;
        const QRect place = current == 100 ? geometry : scaled(geometry, current);
        // A label sizes itself to its caption in the new font.
        if (qobject_cast<QLabel *>(control))
            control->move(place.topLeft());
        else
            control->setGeometry(place);
    }
    scalePopupFonts();
}

void PanelZoom::scalePopupFonts()
{
    for (const auto &[className, font] : std::as_const(popupFonts))
        QApplication::setFont(current == 100 ? font : scaled(font, current), className);
    // A tip that shows keeps the font it was made with.
    if (QWidget *tip = shownTip()) {
        tip->setFont(QApplication::font(tip));
        tip->resize(tip->sizeHint());
    }
}

// The frame's top-left where it stands, as far as the work area allows. Where the compositor
// places the window, it is asked to place it afresh at a larger size: it grows from its top-left
// corner where it stands, and only the compositor knows whether that is out of the output.
void PanelZoom::scaleClientArea()
{
    const ScreenRoom room = ScreenRoom::of(window);
    const QSize client = clientAt(current);
    if (room.placeUnknown) {
        const bool grows = client.width() > window->width() || client.height() > window->height();
        if (grows)
            placedAfresh(window, client);
        else
            window->resize(client);
        return;
    }
    const QRect wanted(window->frameGeometry().topLeft(), client.grownBy(room.knownFrame));
    const QRect fitted = fittedIntoWorkArea(wanted, room.workArea);
    if (fitted.topLeft() != wanted.topLeft())
        window->move(fitted.topLeft());
    window->resize(fitted.size().shrunkBy(room.knownFrame));
}

bool PanelZoom::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window && event->type() == QEvent::Wheel) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            wheelTurned += wheel->angleDelta().y();
            for (; wheelTurned >= wheelNotch; wheelTurned -= wheelNotch)
                zoomIn();
            for (; wheelTurned <= -wheelNotch; wheelTurned += wheelNotch)
                zoomOut();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
