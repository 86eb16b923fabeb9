// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/WorkArea.h"

#include <algorithm>

// Pulls the right and bottom edges in first, then the left and top, so a rectangle off any side
// ends up inside the work area.
QRect fittedIntoWorkArea(const QRect &outer, const QRect &workArea)
{
    // With an empty work area there is nothing to fit into.
    if (workArea.isEmpty() || workArea.contains(outer))
        return outer;
    if (outer.width() > workArea.width() || outer.height() > workArea.height())
        return workArea;
    QRect fitted = outer;
    fitted.moveRight(std::min(outer.right(), workArea.right()));
    fitted.moveBottom(std::min(outer.bottom(), workArea.bottom()));
    fitted.moveLeft(std::max(fitted.left(), workArea.left()));
    fitted.moveTop(std::max(fitted.top(), workArea.top()));
    return fitted;
}
