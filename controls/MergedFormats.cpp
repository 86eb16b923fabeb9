// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/MergedFormats.h"

#include <algorithm>
#include <vector>

QList<QTextLayout::FormatRange> mergedFormats(const QList<QTextLayout::FormatRange> &ranges)
{
    std::vector<int> ends;
    for (const auto &range : ranges) {
        ends.push_back(range.start);
        ends.push_back(range.start + range.length);
    }
    std::sort(ends.begin(), ends.end());
    ends.erase(std::unique(ends.begin(), ends.end()), ends.end());

    QList<QTextLayout::FormatRange> merged;
    for (std::size_t i = 1; i < ends.size(); ++i) {
        const int start = ends[i - 1];
        const int end = ends[i];
        QTextCharFormat format;
        bool covered = false;
        for (const auto &range : ranges) {
            if (range.start <= start && range.start + range.length >= end) {
                format.merge(range.format);
                covered = true;
            }
        }
        if (covered)
            merged.append({start, end - start, format});
    }
    return merged;
}
