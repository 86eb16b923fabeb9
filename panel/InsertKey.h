// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

// Insert, anywhere in the window, switches typing (the owner's `pressed`). It is taken as the
// key press reaches the focused control and, unhandled there, the window, not as a shortcut:
// Qt tries a window's shortcuts before its AT-SPI bridge sees the key, so a shortcut would
// take the Insert that Orca holds as its modifier (Insert+T, its own commands, would switch
// typing and type a t). Delivered as a key, a lone Insert goes to Orca, and the one Orca
// passes on (Insert twice quickly) switches once.
class InsertKey : public QObject
{
    Q_OBJECT

public:
    InsertKey(QWidget *window, std::function<void()> pressed);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> pressed;
};
