// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/WindowPlacement.h"

#include "desktop/CompositorOpacity.h"
#include "desktop/FrameExtents.h"
#include "desktop/WorkArea.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

WindowPlacement::WindowPlacement(QWidget *window)
    : QObject(window), window(window)
{
    deadline.setSingleShot(true);
    deadline.setInterval(standingDeadlineMs);
    connect(&deadline, &QTimer::timeout, this, &WindowPlacement::stand);
    unexposedDeadline.setSingleShot(true);
    unexposedDeadline.setInterval(unexposedDeadlineMs);
    connect(&unexposedDeadline, &QTimer::timeout, this, &WindowPlacement::stand);
    window->installEventFilter(this);
}

WindowPlacement::~WindowPlacement()
{
    if (auto *application = QCoreApplication::instance())
        application->removeNativeEventFilter(this);
}

void WindowPlacement::setOuterRect(const QRect &rect)
{
    const bool moved = rect.topLeft() != outer.topLeft();
    const bool resized = rect.size() != outer.size();
    outer = rect;
    if (moved)
        window->move(outer.topLeft());
    if (resized)
        window->resize(clientSizeWithin(fittedFrame));
}

QSize WindowPlacement::clientSizeWithin(QSize frame) const
{
    const QRect controls = window->childrenRect();
    return (outer.size() - frame).expandedTo(QSize(controls.right() + 1, controls.bottom() + 1));
}

bool WindowPlacement::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window) {
        switch (event->type()) {
        case QEvent::Show:
            // Sent when the native window exists, before it is mapped.
            if (current == State::Unshown)
                showing();
            else if (current == State::Fitting)
                fit();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (current == State::Fitting)
                fit();
            break;
        default:
            break;
        }
    } else if (watched == nativeWindow && event->type() == QEvent::Expose) {
        exposed();
    }
    return QObject::eventFilter(watched, event);
}

void WindowPlacement::showing()
{
    // On a screen too small for it, up and left as little as makes it fit, or the work area.
    if (const QScreen *screen = window->screen()) {
        const QRect fitted = fittedIntoWorkArea(outer, screen->availableGeometry());
        if (fitted != outer)
            setOuterRect(fitted);
    }
    current = State::Fitting;
    nativeWindow = window->windowHandle();
    nativeWindow->installEventFilter(this);
    QCoreApplication::instance()->installNativeEventFilter(this);
    windowState = windowStateAtom();
    // A manager that reports every frame reports it, and takes the window in, when it gets
    // to it: on busy CPUs that is seconds after the window was shown. Under Wayland no window
    // starts minimised, and the compositor's first configure, which exposes the window, came
    // 3.1 s after it was shown on busy CPUs: counted from showing, it stood before Qt's frame
    // was fitted, and was mapped 789x712 for good.
    if (windowManagerReportsFrames(nativeWindow))
        deadline.setInterval(reportedFrameDeadlineMs);
    else if (QGuiApplication::platformName() == QLatin1String("xcb"))
        unexposedDeadline.start();
    const std::optional<QMargins> told = requestFrameExtents(nativeWindow, frameAnswerWait);
    // Mutter 48 answers with no frame at all, for a client of its own draws its frames and
    // makes one only once the window is mapped: for a window that asks for a frame, that
    // answer tells nothing.
    if (!told || told->isNull()) {
        hiddenWhileFitting = true;
        setHiddenFromCompositor(nativeWindow, true);
        return;
    }
    fittedFrame = QSize(told->left() + told->right(), told->top() + told->bottom());
    // By the client's position, which no window manager can take for the frame's.
    window->setGeometry(QRect(outer.topLeft() + QPoint(told->left(), told->top()),
                              clientSizeWithin(fittedFrame)));
}

// A window the manager keeps iconic is never exposed; it should stand all the same, so that
// it is seen at once when the user opens it.
void WindowPlacement::takenIn()
{
    if (!deadline.isActive())
        unexposedDeadline.start();
}

// Exposed is the first moment the window is surely on screen, where its place is final.
void WindowPlacement::exposed()
{
    if (current != State::Fitting)
        return;
    if (!deadline.isActive() && nativeWindow->isExposed()) {
        unexposedDeadline.stop();
        deadline.start();
    }
    fit();
}

// The window manager reports its frame in a window property, and moves the window by
// configuring it; Qt turns neither into an event of its own before it has handled them, so
// look again once it has.
bool WindowPlacement::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (current != State::Fitting || eventType != "xcb_generic_event_t" || !nativeWindow)
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    const auto ours = xcb_window_t(nativeWindow->winId());
    bool concerned = false;
    switch (event->response_type & ~0x80) {
    case XCB_PROPERTY_NOTIFY: {
        const auto *change = reinterpret_cast<const xcb_property_notify_event_t *>(event);
        concerned = change->window == ours;
        if (concerned && change->atom == windowState && change->state == XCB_PROPERTY_NEW_VALUE)
            takenIn();
        break;
    }
    case XCB_CONFIGURE_NOTIFY:
        concerned = reinterpret_cast<const xcb_configure_notify_event_t *>(event)->window == ours;
        break;
    case XCB_REPARENT_NOTIFY:
        concerned = reinterpret_cast<const xcb_reparent_notify_event_t *>(event)->window == ours;
        break;
    case XCB_MAP_NOTIFY:
        concerned = reinterpret_cast<const xcb_map_notify_event_t *>(event)->window == ours;
        break;
    default:
        break;
    }
    if (concerned && !fitQueued)
        frameMayHaveChanged();
    return false;
}

void WindowPlacement::frameMayHaveChanged()
{
    fitQueued = true;
    QMetaObject::invokeMethod(this, [this] {
        fitQueued = false;
        if (current == State::Fitting)
            fit();
    }, Qt::QueuedConnection);
}

void WindowPlacement::fit()
{
    if (window->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    // Qt learns of a reported frame only later, and meanwhile guesses it from the window tree.
    const QMargins margins = reportedFrameExtents(nativeWindow).value_or(nativeWindow->frameMargins());
    if (margins.left() < 0 || margins.top() < 0 || margins.right() < 0 || margins.bottom() < 0)
        return;
    const QSize frame(margins.left() + margins.right(), margins.top() + margins.bottom());
    const bool frameChanged = frame != fittedFrame;
    fittedFrame = frame;
    // Until there is a frame, the size is left as it is; once there is one, the window takes
    // the layout's size within it, even where the manager gives back the size from before.
    const QRect wanted(outer.topLeft() + QPoint(margins.left(), margins.top()),
                       margins.isNull() ? window->size() : clientSizeWithin(frame));
    if (nativeWindow->geometry() == wanted) {
        if (nativeWindow->isExposed() && !margins.isNull() && placedOnServer(wanted))
            stand();
        return;
    }
    // Window managers differ on whether a position asked for is the frame's or the client's,
    // and some settle the frame only after mapping: ask again by the client's geometry, in one
    // request (a move asked apart would carry the size from before), a few times at most
    // unless the frame changed.
    if (frameChanged || placementRequests < maxPlacementRequests) {
        placementRequests += frameChanged ? 0 : 1;
        window->setGeometry(wanted);
    }
}

// Where the server has the window now: the manager may not have placed it yet. Where there
// is no X server to ask (another platform), Qt's geometry is all there is.
bool WindowPlacement::placedOnServer(const QRect &client) const
{
    const auto onScreen = screenGeometryNow(nativeWindow);
    return !onScreen || *onScreen == client;
}

void WindowPlacement::standAsItIs()
{
    if (current == State::Fitting)
        stand();
}

void WindowPlacement::stand()
{
    current = State::Standing;
    deadline.stop();
    unexposedDeadline.stop();
    QCoreApplication::instance()->removeNativeEventFilter(this);
    window->removeEventFilter(this);
    if (nativeWindow)
        nativeWindow->removeEventFilter(this);
    if (hiddenWhileFitting)
        setHiddenFromCompositor(nativeWindow, false);
    hiddenWhileFitting = false;
}
