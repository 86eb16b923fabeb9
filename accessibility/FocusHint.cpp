// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility/FocusHint.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolTip>
#include <QWidget>

#include <algorithm>

namespace {
// QToolTip places its tip this far below the point it is given.
constexpr int tipOffset = 16;
constexpr int gapBelowControl = 4;

QWidget *shownTip()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto tip = std::find_if(windows.begin(), windows.end(), [](const QWidget *widget) {
        return widget->objectName() == QLatin1String("qtooltip_label") && widget->isVisible();
    });
    return tip == windows.end() ? nullptr : *tip;
}

// Qt hides a tip when the mouse leaves a window, and a hint that comes up under a resting
// mouse pointer takes the pointer from the window below it: this one lets the pointer through.
// Set before its window is made, with "stays on top": without it Qt's xcb (6.4 to 6.11) makes
// a tip's window anew at its first show and loses the input shape set before.
void letPointerThrough(QWidget *tip)
{
    tip->setWindowFlags(tip->windowFlags() | Qt::WindowTransparentForInput | Qt::WindowStaysOnTopHint);
}

QPoint bottomLeft(const QWidget *control)
{
    return control->mapToGlobal(QPoint(0, control->height()));
}
} // namespace

FocusHint::FocusHint(QWidget *window)
    : QObject(window), window(window)
{
}

bool FocusHint::show()
{
    forget();
    QWidget *control = window->focusWidget();
    if (!control)
        return false;
    // A hover hint showing now goes, so that the hint is made anew and caught as it is made.
    if (QWidget *tip = shownTip())
        tip->close();
    qApp->installEventFilter(this);
    if (!ask(control)) {
        forget();
        return false;
    }
    shownFor = control;
    shownText = QToolTip::text();
    if (const QWidget *tip = shownTip())
        belowControl = tip->pos() - bottomLeft(control);
    if (const auto *field = qobject_cast<QLineEdit *>(control)) {
        textWatch = connect(field, &QLineEdit::textChanged, this, &FocusHint::refresh);
        caretWatch = connect(field, &QLineEdit::cursorPositionChanged, this, &FocusHint::refresh);
    }
    return true;
}

// As Qt asks a control for its hint where the mouse rests, at a point below it.
bool FocusHint::ask(QWidget *control)
{
    const QPoint point(0, control->height() + gapBelowControl - tipOffset);
    QHelpEvent help(QEvent::ToolTip, point, control->mapToGlobal(point));
    QCoreApplication::sendEvent(control, &help);
    return QToolTip::isVisible();
}

// Every route that changes a field's text (typing, the history, a command, the clipboard)
// tells of it by textChanged; the hint shown is asked for again, in its place.
void FocusHint::refresh()
{
    if (isShown() && ask(shownFor)) {
        shownText = QToolTip::text();
        follow();
    } else {
        forget();
    }
}

// The tip shows another control's hint where the mouse came to rest on it since.
bool FocusHint::isShown() const
{
    return shownFor && QToolTip::isVisible() && QToolTip::text() == shownText;
}

void FocusHint::forget()
{
    shownFor = nullptr;
    disconnect(textWatch);
    disconnect(caretWatch);
    qApp->removeEventFilter(this);
}

// Qt keeps a tip that shows the same text for the same control where it stands. A hover
// hint is left where Qt put it, by the mouse.
void FocusHint::follow()
{
    if (!isShown()) {
        forget();
        return;
    }
    if (QWidget *tip = shownTip())
        tip->move(bottomLeft(shownFor) + belowControl);
}

// Qt's tip goes at a move of the focus or a click, and on Linux at no key.
bool FocusHint::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Polish && watched->inherits("QTipLabel")) {
        letPointerThrough(static_cast<QWidget *>(watched));
        return false;
    }
    if (!shownFor) // still asking: the hint is not up yet
        return false;
    if (!QToolTip::isVisible()) {
        forget();
        return false;
    }
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        QToolTip::hideText();
        forget();
        return true;
    }
    return false;
}
