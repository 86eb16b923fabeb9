// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/ChangedCharacters.h"

#include <algorithm>
#include <bitset>
#include <cstdlib>
#include <vector>

namespace {

// The characters of the changed middle of `after` that are marked, with one place on either
// side of it for a deletion's neighbour, and the places where characters were deleted.
class Marks
{
public:
    Marks(qsizetype start, qsizetype inserted, qsizetype textSize)
        : start(start), textSize(textSize), marked(std::size_t(inserted + 2), false)
    {
    }

    // `at` counts from the start of the middle.
    void mark(qsizetype at) { marked[std::size_t(at + 1)] = true; }
    void gap(qsizetype at) { gaps.push_back(at); }

    QList<CharacterRun> runs()
    {
        std::sort(gaps.begin(), gaps.end());
        for (const qsizetype at : gaps) {
            if (isMarked(at - 1) || isMarked(at))
                continue;
            if (start + at < textSize)
                mark(at);
            else if (start + at > 0)
                mark(at - 1);
        }
        QList<CharacterRun> found;
        for (std::size_t i = 0; i < marked.size(); ++i) {
            if (!marked[i])
                continue;
            const qsizetype at = start + qsizetype(i) - 1;
            if (!found.isEmpty() && found.last().start + found.last().length == at)
                ++found.last().length;
            else
                found.append({at, 1});
        }
        return found;
    }

private:
    bool isMarked(qsizetype at) const { return marked[std::size_t(at + 1)]; }

    qsizetype start;
    qsizetype textSize;
    std::vector<bool> marked;
    std::vector<qsizetype> gaps;
};

// A shortest edit from `a` to `b` by the furthest-reaching diagonals (Ukkonen, 1985): with d
// edits, diagonal k (a place in `b` less the place in `a`) reaches reach(d, k) characters into
// `a`, and from there as far as the two agree. The work is the texts' length times the edits.
class ShortestEdit
{
public:
    ShortestEdit(QStringView a, QStringView b) : a(a), b(b) {}

    // False where the texts are more than `limit` edits apart.
    bool find(int limit)
    {
        const qsizetype target = b.size() - a.size();
        reached.assign(1, agreeFrom(0, 0));
        for (int d = 0;; ++d) {
            if (std::abs(target) <= d && reach(d, target) == a.size()) {
                edits = d;
                return true;
            }
            if (d == limit)
                return false;
            for (qsizetype k = -(d + 1); k <= d + 1; ++k) {
                const Move move = bestMove(d + 1, k);
                reached.push_back(move.kind == Move::None ? unreached : agreeFrom(move.row, k));
            }
        }
    }

    // Walks the edit found back from its end, marking what it inserted or replaced.
    void markInto(Marks &marks) const
    {
        qsizetype k = b.size() - a.size();
        for (int d = edits; d > 0; --d) {
            const Move move = bestMove(d, k);
            switch (move.kind) {
            case Move::Replace:
                marks.mark(move.row - 1 + k);
                break;
            case Move::Delete:
                marks.gap(move.row + k);
                ++k;
                break;
            case Move::Insert:
                marks.mark(move.row + k - 1);
                --k;
                break;
            case Move::Stay:
            case Move::None:
                break;
            }
        }
    }

private:
    static constexpr qsizetype unreached = -1;

    struct Move
    {
        enum Kind { None, Replace, Delete, Insert, Stay } kind = None;
        qsizetype row = unreached; // in `a`, after the move and before the texts agree on
    };

    // Level d holds diagonals -d to d, after the d * d entries of the levels before it.
    qsizetype reach(int d, qsizetype k) const
    {
        if (k < -d || k > d)
            return unreached;
        return reached[std::size_t(qsizetype(d) * d + k + d)];
    }

    qsizetype agreeFrom(qsizetype row, qsizetype k) const
    {
        while (row < a.size() && row + k < b.size() && a[row] == b[row + k])
            ++row;
        return row;
    }

    // The furthest move onto diagonal k with d edits; a tie goes to a replacement.
    Move bestMove(int d, qsizetype k) const
    {
        Move best;
        const auto consider = [&best](Move::Kind kind, qsizetype row) {
            if (row > best.row)
                best = {kind, row};
        };
        if (k < -a.size() || k > b.size())
            return best;
        if (const qsizetype row = reach(d - 1, k); row != unreached) {
            if (row < a.size() && row + k < b.size())
                consider(Move::Replace, row + 1);
            else
                consider(Move::Stay, row);
        }
        if (const qsizetype row = reach(d - 1, k + 1); row != unreached && row < a.size())
            consider(Move::Delete, row + 1);
        if (const qsizetype row = reach(d - 1, k - 1); row != unreached && row + k <= b.size())
            consider(Move::Insert, row);
        return best;
    }

    QStringView a;
    QStringView b;
    std::vector<qsizetype> reached;
    int edits = 0;
};

// The plain comparison, place by place, for middles too long to search.
void markPlaceByPlace(QStringView a, QStringView b, Marks &marks)
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype at = 0; at < common; ++at) {
        if (a[at] != b[at])
            marks.mark(at);
    }
    for (qsizetype at = common; at < b.size(); ++at)
        marks.mark(at);
    if (a.size() > b.size())
        marks.gap(b.size());
}

// Latin-1 only, as binary digits are; a character beyond it counts as shared.
bool shareNoCharacter(QStringView a, QStringView b)
{
    std::bitset<256> inA;
    for (const QChar c : a) {
        if (c.unicode() >= inA.size())
            return false;
        inA.set(c.unicode());
    }
    return std::none_of(b.begin(), b.end(), [&inA](QChar c) { return c.unicode() < inA.size() && inA.test(c.unicode()); });
}

} // namespace

ChangedSpan changedSpan(QStringView before, QStringView after)
{
    const qsizetype shorter = std::min(before.size(), after.size());
    const auto differ = std::mismatch(before.begin(), before.begin() + shorter, after.begin());
    const qsizetype start = differ.first - before.begin();
    const auto differFromEnd = std::mismatch(before.rbegin(), before.rbegin() + (shorter - start), after.rbegin());
    const qsizetype end = differFromEnd.first - before.rbegin();
    return {start, before.size() - start - end, after.size() - start - end};
}

QList<CharacterRun> changedCharacters(QStringView before, QStringView after)
{
    const ChangedSpan span = changedSpan(before, after);
    const QStringView removed = before.mid(span.start, span.removed);
    const QStringView inserted = after.mid(span.start, span.inserted);
    Marks marks(span.start, span.inserted, after.size());
    // Middles with no character in common keep nothing: a shortest edit replaces each removed
    // character and, where the inserted are more, inserts the rest, which marks every inserted
    // one, as the plain comparison does. Every bit turned over is such a change.
    const bool nothingKept = inserted.size() >= removed.size() && shareNoCharacter(removed, inserted);
    if (removed.isEmpty() || inserted.isEmpty() || nothingKept) {
        markPlaceByPlace(removed, inserted, marks);
        return marks.runs();
    }
    ShortestEdit edit(removed, inserted);
    const bool searched = std::max(removed.size(), inserted.size()) <= middleLimit
        && std::abs(removed.size() - inserted.size()) <= editLimit && edit.find(editLimit);
    if (searched)
        edit.markInto(marks);
    else
        markPlaceByPlace(removed, inserted, marks);
    return marks.runs();
}
