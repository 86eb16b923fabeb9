// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/InsertionLimit.h"

QString fitToRoom(const QString &inserted, qsizetype room)
{
    if (room >= inserted.size())
        return inserted;
    if (room <= 0)
        return QString();
    const bool halvesPair = inserted.at(room - 1).isHighSurrogate();
    return inserted.left(halvesPair ? room - 1 : room);
}
