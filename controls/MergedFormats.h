// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QTextLayout>

// Formats over a text that may overlap, as ranges that do not: one for every stretch between
// two of their ends that any of them covers, with the formats covering it merged in their
// order, as a text layout merges them. Laid out, they split the text where the ranges did
// and give every stretch the same format, so they are drawn the same; the layout no longer
// merges them afresh for every run each time it lays the text out.
QList<QTextLayout::FormatRange> mergedFormats(const QList<QTextLayout::FormatRange> &ranges);
