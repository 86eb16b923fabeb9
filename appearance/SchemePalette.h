// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPalette>

enum class ColorScheme { NoPreference, Light, Dark };

// The colours the panel is drawn in for a desktop's colour scheme, whatever the palette or
// the scheme in force: Fusion's light colours as Qt 6.4 has them, or dark ones, each with
// every text readable on its background (WCAG 2.1 AA, disabled text and the selection
// included). No preference is light.
QPalette schemePalette(ColorScheme scheme);
