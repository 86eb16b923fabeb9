// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/PlatformChoice.h"

#include <QLibraryInfo>
#include <QProcessEnvironment>
#include <QStringList>
#include <QVersionNumber>

#include <array>

namespace PlatformChoice {

namespace {

constexpr std::array usersChoices = {"QT_QPA_PLATFORM", "QT_WAYLAND_DECORATION",
                                     "QT_WAYLAND_DISABLE_WINDOWDECORATION"};

// XDG_CURRENT_DESKTOP is a colon-separated list, "ubuntu:GNOME" on Ubuntu; Qt matches it
// without regard to case.
bool isGnome(const QProcessEnvironment &environment)
{
    const QStringList desktops = environment.value(QStringLiteral("XDG_CURRENT_DESKTOP")).split(QLatin1Char(':'));
    return desktops.contains(QStringLiteral("GNOME"), Qt::CaseInsensitive);
}

bool isSet(const QProcessEnvironment &environment, const char *name)
{
    return !environment.value(QString::fromLatin1(name)).isEmpty();
}

} // namespace

QByteArray platformFor(const QProcessEnvironment &environment, int qtVersion)
{
    // Qt 6.8's Wayland plugin brings an Adwaita decoration and chooses it under GNOME.
    if (qtVersion >= QT_VERSION_CHECK(6, 8, 0))
        return {};
    for (const char *name : usersChoices) {
        if (isSet(environment, name))
            return {};
    }
    if (!isGnome(environment) || !isSet(environment, "WAYLAND_DISPLAY") || !isSet(environment, "DISPLAY"))
        return {};
    // Native Wayland still, should Xwayland fail to come up.
    return QByteArrayLiteral("xcb;wayland");
}

void apply()
{
    const QVersionNumber qt = QLibraryInfo::version();
    const QByteArray platform = platformFor(QProcessEnvironment::systemEnvironment(),
                                            QT_VERSION_CHECK(qt.majorVersion(), qt.minorVersion(), qt.microVersion()));
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}

} // namespace PlatformChoice
