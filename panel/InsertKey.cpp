// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/InsertKey.h"

#include <QKeyEvent>
#include <QWidget>

InsertKey::InsertKey(QWidget *window, std::function<void()> pressed)
    : QObject(window), pressed(std::move(pressed))
{
    window->installEventFilter(this);
}

// The keypad's Insert (Num Lock off) counts too, as it does for a shortcut.
bool InsertKey::eventFilter(QObject *, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Insert || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    pressed();
    return true;
}
