// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/FocusChain.h"

#include <QWidget>

QWidget *walkFocusChain(QWidget *from, bool forward, const std::function<bool(QWidget *)> &accepts)
{
    QWidget *candidate = from;
    do {
        candidate = forward ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        if (candidate && candidate != from && accepts(candidate))
            return candidate;
    } while (candidate && candidate != from);
    return nullptr;
}
