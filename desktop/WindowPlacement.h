// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>

#include <chrono>

class QWidget;
class QWindow;

// Puts a top-level window where its outer rectangle (frame and title bar included) says,
// with a client area never smaller than its children need. Attached to the window; it acts
// on the window's own events and stops for good once the window stands.
//
// States, in the order they come:
// - Unshown: the rectangle only moves and sizes the window, as far as its frame is known.
// - Fitting: from the moment before the window is first mapped. A rectangle that does not fit
//   the screen's work area is first moved up and left into it, or made the work area where its
//   size does not fit either. Where the window manager answers a frame request then, the
//   window is mapped already at its place and size.
//   Otherwise the client is fitted to the frame the manager reports after mapping (a frame
//   property or a configure of the window queues one fit), and a compositing manager is
//   asked not to draw it meanwhile, so that nobody sees it move. A window on screen, at its
//   place as the X server has it, inside a reported frame, stands; so does any window a
//   second after it was first exposed, whatever was or was not reported by then (a few
//   seconds where the manager says it reports every frame: kwin exposes the window before it
//   reports the frame, and carries out the fit after that), and any X11 window the manager
//   took in but did not expose within a few seconds (started minimised, say).
// - Standing: nothing more is read or asked; the user's moves and resizes stand, and so do
//   the program's own (standAsItIs(), before it sizes the window while it is still fitted).
class WindowPlacement : public QObject, private QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    enum class State { Unshown, Fitting, Standing };

    explicit WindowPlacement(QWidget *window);
    ~WindowPlacement() override;

    QRect outerRect() const { return outer; }
    void setOuterRect(const QRect &rect);
    State state() const { return current; }
    // The program sizes the window itself from now on (a zoom): a window still being fitted
    // stands where it is, as it does once the user moves or resizes it.
    void standAsItIs();

    // How long after the first exposure the window stands at the latest.
    static constexpr int standingDeadlineMs = 1000;
    // The same where the window manager says it reports the frame of every window: kwin_x11
    // exposes the window before it reports its frame, and on busy CPUs it reported it up to
    // 0.8 s after exposing the window and carried out the fit up to 2.9 s after.
    static constexpr int reportedFrameDeadlineMs = 4000;
    // How long after the manager took it in (or, under X11 where no manager reports frames,
    // after it was shown) a window never exposed stands: a busy kwin took over 5 s to take
    // one in.
    static constexpr int unexposedDeadlineMs = 3000;
    // How long a window manager that offers to tell its frame may take to answer, before the
    // window is first mapped: a manager sharing busy CPUs with other programs can take more
    // than a tenth of a second. It costs nothing where the answer comes at once.
    static constexpr std::chrono::milliseconds frameAnswerWait{500};

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

    void showing();
    void takenIn();
    void exposed();
    void frameMayHaveChanged();
    void fit();
    void stand();
    bool placedOnServer(const QRect &client) const;
    QSize clientSizeWithin(QSize frame) const;

    static constexpr int maxPlacementRequests = 5;

    QWidget *window;
    QPointer<QWindow> nativeWindow;
    State current = State::Unshown;
    QRect outer;
    QSize fittedFrame{0, 0}; // the frame the client size was last fitted to
    int placementRequests = 0;
    bool fitQueued = false;
    bool hiddenWhileFitting = false;
    quint32 windowState = 0; // the atom WM_STATE
    QTimer deadline;
    QTimer unexposedDeadline;
};
