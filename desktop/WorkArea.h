// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

// A window's outer rectangle moved up and left by as little as makes it fit the work area,
// keeping its size; where even the size does not fit, the work area itself. A rectangle that
// fits is returned as it is.
QRect fittedIntoWorkArea(const QRect &outer, const QRect &workArea);
