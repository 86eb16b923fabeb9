// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QStringView>

// Characters of a text, from `start`, `length` of them.
struct CharacterRun
{
    qsizetype start = 0;
    qsizetype length = 0;
    friend bool operator==(const CharacterRun &, const CharacterRun &) = default;
};

// Where two texts differ once the start and the end they share are set aside: from `start`,
// `removed` characters of `before` gave way to `inserted` characters of `after`.
struct ChangedSpan
{
    qsizetype start = 0;
    qsizetype removed = 0;
    qsizetype inserted = 0;
};

ChangedSpan changedSpan(QStringView before, QStringView after);

// The characters of `after` that a shortest edit from `before` (insertions, deletions and
// replacements of single characters) inserted or replaced, as runs in order. A deletion with
// nothing inserted beside it marks its neighbour: the character after the gap, or the one
// before it where the gap is at the end; an emptied text has no mark.
// The search costs the length of the differing middle times the number of edits: where that
// middle is longer than middleLimit characters in either text, or the texts are more than
// editLimit edits apart, the middles are compared place by place instead, the characters of
// `after` past the end of `before`'s middle marked whole.
inline constexpr qsizetype middleLimit = 16 * 1024;
inline constexpr int editLimit = 256;

QList<CharacterRun> changedCharacters(QStringView before, QStringView after);
