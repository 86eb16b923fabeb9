// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance/SchemePalette.h"

#include <QStyle>
#include <QStyleFactory>

#include <array>
#include <memory>

namespace {

struct RoleColour
{
    QPalette::ColorRole role;
    QRgb colour;
};

// For every colour group. Fusion's blue selection carries white text at 3.7:1 only.
constexpr QRgb selection = 0x2a6ebb;

constexpr std::array lightColours{
    RoleColour{QPalette::Highlight, selection},
    RoleColour{QPalette::HighlightedText, 0xffffff},
};

constexpr std::array lightDisabledColours{
    RoleColour{QPalette::WindowText, 0x6a6a6a},
    RoleColour{QPalette::Text, 0x6a6a6a},
    RoleColour{QPalette::ButtonText, 0x6a6a6a},
};

constexpr std::array darkColours{
    RoleColour{QPalette::Window, 0x2d2d2d},
    RoleColour{QPalette::WindowText, 0xeeeeee},
    RoleColour{QPalette::Base, 0x1e1e1e},
    RoleColour{QPalette::AlternateBase, 0x262626},
    RoleColour{QPalette::Text, 0xeeeeee},
    RoleColour{QPalette::PlaceholderText, 0xa8a8a8},
    RoleColour{QPalette::Button, 0x3a3a3a},
    RoleColour{QPalette::ButtonText, 0xeeeeee},
    RoleColour{QPalette::BrightText, 0xffffff},
    RoleColour{QPalette::Light, 0x505050},
    RoleColour{QPalette::Midlight, 0x444444},
    RoleColour{QPalette::Mid, 0x262626},
    RoleColour{QPalette::Dark, 0x181818},
    RoleColour{QPalette::Shadow, 0x000000},
    RoleColour{QPalette::Highlight, selection},
    RoleColour{QPalette::HighlightedText, 0xffffff},
    RoleColour{QPalette::ToolTipBase, 0x404040},
    RoleColour{QPalette::ToolTipText, 0xeeeeee},
    RoleColour{QPalette::Link, 0x8ab4f8},
    RoleColour{QPalette::LinkVisited, 0xc58af9},
};

constexpr std::array darkDisabledColours{
    RoleColour{QPalette::WindowText, 0xa8a8a8},
    RoleColour{QPalette::Text, 0xa8a8a8},
    RoleColour{QPalette::ButtonText, 0xa8a8a8},
    RoleColour{QPalette::Base, 0x2d2d2d},
};

template<std::size_t size>
void setColours(QPalette &palette, const std::array<RoleColour, size> &colours,
                std::initializer_list<QPalette::ColorGroup> groups)
{
    for (const auto group : groups) {
        for (const auto &[role, colour] : colours)
            palette.setColor(group, role, QColor(colour));
    }
}

} // namespace

QPalette schemePalette(ColorScheme scheme)
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette palette = fusion->standardPalette();
    const auto allGroups = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};
    if (scheme == ColorScheme::Dark) {
        setColours(palette, darkColours, allGroups);
        setColours(palette, darkDisabledColours, {QPalette::Disabled});
    } else {
        setColours(palette, lightColours, allGroups);
        setColours(palette, lightDisabledColours, {QPalette::Disabled});
    }
    return palette;
}
