// SPDX-License-Identifier: GPL-3.0-or-later
#include "PanelZoom.h"

#include "ClassicMetricsStyle.h"
#include "WorkArea.h"

#include <QLabel>
#include <QScreen>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// Zooms a window of fixed-position controls by scaling its font, its size and each control's
// geometry. The constructor records the font and geometries at 100 %, and zoomTo() computes each
// step from those records, not from the step before, so rounding errors don't add up. Buttons,
// resets and Ctrl with the wheel all end in zoomTo(), which announces the result through zoomed().
int scaled(int pixels, int percent)
{
    return int(std::lround(pixels * percent / 100.0));
}

// By its edges, so that controls that touch at 100 % touch at every step.
QRect scaled(const QRect &rect, int percent)
{
    // At 150 %, left 5 and width 5 give edges 8 and 15, so a width of 7, and a neighbour at 10
    // starts at 15. Scaling the width by itself would give 8 and overlap it by a pixel.
    const QPoint topLeft(scaled(rect.left(), percent), scaled(rect.top(), percent));
    const QPoint pastBottomRight(scaled(rect.left() + rect.width(), percent), scaled(rect.top() + rect.height(), percent));
    return QRect(topLeft, QSize(pastBottomRight.x() - topLeft.x(), pastBottomRight.y() - topLeft.y()));
}

constexpr int wheelNotch = 120;

} // namespace

// Controls must exist and stand at their 100 % places by now, as later children are not recorded.
PanelZoom::PanelZoom(QWidget *window)
    : QObject(window), window(window), storedFontPixels(window->font().pixelSize())
{
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (!control->isWindow())
            stored.append({control, control->geometry()});
    }
    window->installEventFilter(this);
}

void PanelZoom::zoomIn()
{
    // The first step above the current one, which needs the steps in ascending order. At the last
    // step, or when the next would not fit, zoomTo() gets the current value and changes no size.
    const auto larger = std::upper_bound(steps.begin(), steps.end(), current);
    zoomTo(larger != steps.end() && fitsOnScreen(*larger) ? *larger : current);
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
    return QSize(scaled(storedClient.width(), percent), scaled(storedClient.height(), percent));
}

bool PanelZoom::fitsOnScreen(int percent) const
{
    const QScreen *screen = window->screen();
    // zoomTo() leaves the size of a maximized or full-screen window alone, so the screen sets no
    // limit here.
    if (!screen || (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return true;
    // Until the first zoom no client size is stored, and the window's present size counts as 100
    // %.
    const QSize client = storedClient.isValid() ? clientAt(percent) : window->size() * (percent / 100.0);
    const QSize frame = window->frameGeometry().size() - window->size();
    const QSize outer = client + frame;
    const QSize area = screen->availableGeometry().size();
    return outer.width() <= area.width() && outer.height() <= area.height();
}

void PanelZoom::zoomTo(int percent)
{
    if (percent != current) {
        // Taken once, on first leaving 100 %, and the base for each later window size.
        if (current == 100 && !storedClient.isValid())
            storedClient = window->size();
        current = percent;
        window->setProperty(ClassicMetricsStyle::scaleProperty, percent / 100.0);
        QFont font = window->font();
        font.setPixelSize(scaled(storedFontPixels, percent));
        window->setFont(font);
        for (const auto &[control, geometry] : std::as_const(stored)) {
            if (!control)
                continue;
            const QRect place = percent == 100 ? geometry : scaled(geometry, percent);
            // A label sizes itself to its caption in the new font.
            if (qobject_cast<QLabel *>(control))
                control->move(place.topLeft());
            else
                control->setGeometry(place);
            control->update();
        }
        if (!(window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
            const QSize client = percent == 100 ? storedClient : clientAt(percent);
            const QRect frame = window->frameGeometry();
            // The title bar and borders, which don't scale: they are added to fit the whole window
            // on the screen and taken off again for resize(), which expects the client size.
            const QMargins margins(window->geometry().left() - frame.left(), window->geometry().top() - frame.top(),
                                   frame.right() - window->geometry().right(), frame.bottom() - window->geometry().bottom());
            const QRect outer(frame.topLeft(), client.grownBy(margins));
            const QRect fitted = window->screen() ? fittedIntoWorkArea(outer, window->screen()->availableGeometry()) : outer;
            if (fitted.topLeft() != outer.topLeft())
                window->move(fitted.topLeft());
            window->resize(fitted.size().shrunkBy(margins));
        }
    }
    // Sent even when nothing changed, so listeners hear of a refused step too.
    emit zoomed(current);
}

bool PanelZoom::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window && event->type() == QEvent::Wheel) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            // Small turns add up until they make a notch: three of 50 give 150, which zooms in
            // once and leaves 30 for the next event. Turning back cancels what is left over.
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
