// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TEdit.h"

#include <QList>
#include <QStringView>

// The characters of `after` that differ from those of `before` at the same place, and all of
// those past the end of `before`, as runs in order.
QList<CharacterRun> changedCharacters(QStringView before, QStringView after);
