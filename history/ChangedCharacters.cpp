// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChangedCharacters.h"

#include <algorithm>

QList<CharacterRun> changedCharacters(QStringView before, QStringView after)
{
    QList<CharacterRun> runs;
    const qsizetype common = std::min(before.size(), after.size());
    for (qsizetype at = 0; at < common; ++at) {
        if (before[at] == after[at])
            continue;
        if (!runs.isEmpty() && runs.last().start + runs.last().length == at)
            ++runs.last().length;
        else
            runs.append({at, 1});
    }
    if (after.size() > common) {
        if (!runs.isEmpty() && runs.last().start + runs.last().length == common)
            runs.last().length += after.size() - common;
        else
            runs.append({common, after.size() - common});
    }
    return runs;
}
