// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance/SchemePalette.h"

#include <array>

namespace {

struct RoleColour
{
    QPalette::ColorRole role;
    QRgb colour;
};

// For every colour group. Fusion's blue selection carries white text at 3.7:1 only.
constexpr QRgb selection = 0xff2a6ebb;

// Fusion's light colours as Qt 6.4 has them, written out: a newer Fusion makes its standard
// palette in the scheme the platform reports, which is still dark while the panel turns light.
constexpr std::array lightColours{
    RoleColour{QPalette::Window, 0xffefefef},
    RoleColour{QPalette::WindowText, 0xff000000},
    RoleColour{QPalette::Base, 0xffffffff},
    RoleColour{QPalette::AlternateBase, 0xfff7f7f7},
    RoleColour{QPalette::Text, 0xff000000},
    RoleColour{QPalette::PlaceholderText, 0x80000000},
    RoleColour{QPalette::Button, 0xffefefef},
    RoleColour{QPalette::ButtonText, 0xff000000},
    RoleColour{QPalette::BrightText, 0xffffffff},
    RoleColour{QPalette::Light, 0xffffffff},
    RoleColour{QPalette::Midlight, 0xffcacaca},
    RoleColour{QPalette::Mid, 0xffb8b8b8},
    RoleColour{QPalette::Dark, 0xff9f9f9f},
    RoleColour{QPalette::Shadow, 0xff767676},
    RoleColour{QPalette::Highlight, selection},
    RoleColour{QPalette::HighlightedText, 0xffffffff},
    RoleColour{QPalette::ToolTipBase, 0xffffffdc},
    RoleColour{QPalette::ToolTipText, 0xff000000},
    RoleColour{QPalette::Link, 0xff0000ff},
    RoleColour{QPalette::LinkVisited, 0xffff00ff},
};

constexpr std::array lightDisabledColours{
    RoleColour{QPalette::WindowText, 0xff6a6a6a},
    RoleColour{QPalette::Text, 0xff6a6a6a},
    RoleColour{QPalette::ButtonText, 0xff6a6a6a},
    RoleColour{QPalette::Base, 0xffefefef},
    RoleColour{QPalette::Dark, 0xffbebebe},
    RoleColour{QPalette::Shadow, 0xffb1b1b1},
};

constexpr std::array darkColours{
    RoleColour{QPalette::Window, 0xff2d2d2d},
    RoleColour{QPalette::WindowText, 0xffeeeeee},
    RoleColour{QPalette::Base, 0xff1e1e1e},
    RoleColour{QPalette::AlternateBase, 0xff262626},
    RoleColour{QPalette::Text, 0xffeeeeee},
    RoleColour{QPalette::PlaceholderText, 0xffa8a8a8},
    RoleColour{QPalette::Button, 0xff3a3a3a},
    RoleColour{QPalette::ButtonText, 0xffeeeeee},
    RoleColour{QPalette::BrightText, 0xffffffff},
    RoleColour{QPalette::Light, 0xff505050},
    RoleColour{QPalette::Midlight, 0xff444444},
    RoleColour{QPalette::Mid, 0xff262626},
    RoleColour{QPalette::Dark, 0xff181818},
    RoleColour{QPalette::Shadow, 0xff000000},
    RoleColour{QPalette::Highlight, selection},
    RoleColour{QPalette::HighlightedText, 0xffffffff},
    RoleColour{QPalette::ToolTipBase, 0xff404040},
    RoleColour{QPalette::ToolTipText, 0xffeeeeee},
    RoleColour{QPalette::Link, 0xff8ab4f8},
    RoleColour{QPalette::LinkVisited, 0xffc58af9},
};

constexpr std::array darkDisabledColours{
    RoleColour{QPalette::WindowText, 0xffa8a8a8},
    RoleColour{QPalette::Text, 0xffa8a8a8},
    RoleColour{QPalette::ButtonText, 0xffa8a8a8},
    RoleColour{QPalette::Base, 0xff2d2d2d},
};

template<std::size_t size>
void setColours(QPalette &palette, const std::array<RoleColour, size> &colours,
                std::initializer_list<QPalette::ColorGroup> groups)
{
    for (const auto group : groups) {
        for (const auto &[role, colour] : colours)
            palette.setColor(group, role, QColor::fromRgba(colour));
    }
}

} // namespace

QPalette schemePalette(ColorScheme scheme)
{
    // Every role is set below, so nothing of the palette in force stays.
    QPalette palette;
    const auto allGroups = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    for (const auto group : allGroups)
        palette.setColor(group, QPalette::Accent, QColor::fromRgba(selection));
#endif
    if (scheme == ColorScheme::Dark) {
        setColours(palette, darkColours, allGroups);
        setColours(palette, darkDisabledColours, {QPalette::Disabled});
    } else {
        setColours(palette, lightColours, allGroups);
        setColours(palette, lightDisabledColours, {QPalette::Disabled});
    }
    return palette;
}
