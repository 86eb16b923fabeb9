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
    if (focused)
        focused->setFocus(Qt::OtherFocusReason);
}
