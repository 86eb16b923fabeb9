// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

// Contrast as WCAG 2.1 measures it: from 1 (the same colour) to 21 (black on white).
namespace Contrast {

// The least contrast of text against its background that WCAG 2.1 AA asks for.
constexpr double minimumForText = 4.5;

double relativeLuminance(const QColor &colour);
double ratio(const QColor &first, const QColor &second);
// `preferred` where it is readable on `background`, else black or white, whichever is more so.
QColor readableOn(const QColor &background, const QColor &preferred);

} // namespace Contrast
