// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance/Contrast.h"

#include <algorithm>
#include <cmath>

namespace Contrast {

namespace {

double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

} // namespace

double relativeLuminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

double ratio(const QColor &first, const QColor &second)
{
    const double one = relativeLuminance(first);
    const double other = relativeLuminance(second);
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

QColor readableOn(const QColor &background, const QColor &preferred)
{
    if (ratio(background, preferred) >= minimumForText)
        return preferred;
    const QColor black(Qt::black), white(Qt::white);
    return ratio(background, black) >= ratio(background, white) ? black : white;
}

} // namespace Contrast
