// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/CaretBlink.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>

CaretBlink::CaretBlink(QObject *application)
    : QObject(application)
{
    idle.setSingleShot(true);
    idle.setInterval(defaultTimeoutMs);
    connect(&idle, &QTimer::timeout, this, &CaretBlink::stop);
    QCoreApplication::instance()->installEventFilter(this);
    idle.start();
}

CaretBlink *CaretBlink::instance()
{
    return QCoreApplication::instance()->findChild<CaretBlink *>(QString(), Qt::FindDirectChildrenOnly);
}

void CaretBlink::setTimeout(int milliseconds)
{
    idle.setInterval(milliseconds);
    if (isBlinking())
        idle.start();
}

bool CaretBlink::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::InputMethod:
        resume();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// A flash time of zero is Qt's "no blinking": every field shows its caret steadily.
void CaretBlink::stop()
{
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    if (flashTime <= 0)
        return;
    stoppedFlashTime = flashTime;
    QGuiApplication::styleHints()->setCursorFlashTime(0);
}

void CaretBlink::resume()
{
    if (!isBlinking()) {
        QGuiApplication::styleHints()->setCursorFlashTime(stoppedFlashTime);
        stoppedFlashTime = 0;
    }
    idle.start();
}
