// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/CompositorPlacement.h"

#include <QPointer>
#include <QSize>
#include <QWidget>

void placedAfresh(QWidget *window, const QSize &client)
{
    const QPointer<QWidget> focused = window->focusWidget();
    window->hide();
    window->resize(client);
    window->show();
    window->activateWindow();
    // Qt 6.11 on Wayland keeps a hidden window active: this focus may land at once, as a return.
    if (focused)
        focused->setFocus(Qt::ActiveWindowFocusReason);
}
