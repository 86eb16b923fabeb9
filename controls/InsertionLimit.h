#pragma once

#include <QString>

#include <optional>

struct LimitedEdit
{
    QString text;
    int cursor = 0;
};

// Fits a user's edit into a field of at most `limit` characters. `previous` is the text before
// the edit, `proposed` the text after it with the caret `cursor` just behind what was inserted.
// Returns nothing when the edit may stand as it is (it fits, or it does not lengthen the text);
// otherwise the text with the inserted part cut to the room left, never halving a surrogate pair.
std::optional<LimitedEdit> limitInsertion(const QString &previous, const QString &proposed,
                                          int cursor, int limit);
