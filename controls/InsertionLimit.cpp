#include "InsertionLimit.h"

#include <algorithm>

std::optional<LimitedEdit> limitInsertion(const QString &previous, const QString &proposed,
                                          int cursor, int limit)
{
    if (proposed.size() <= limit || proposed.size() <= previous.size())
        return std::nullopt;

    cursor = std::clamp<int>(cursor, 0, proposed.size());
    const int tail = std::min<int>(proposed.size() - cursor, previous.size());
    const int headMax = std::min<int>(cursor, previous.size() - tail);
    int head = 0;
    while (head < headMax && previous.at(head) == proposed.at(head))
        ++head;

    const int inserted = cursor - head;
    int take = std::clamp(limit - (head + tail), 0, inserted);
    if (take > 0 && take < inserted && proposed.at(head + take - 1).isHighSurrogate())
        --take;

    return LimitedEdit{proposed.left(head + take) + proposed.mid(cursor), head + take};
}
