// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/PlatformChoice.h"

#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTest>

// The platform the program asks Qt for, before the application is made, in the environments
// of the desktops people run.
class tst_PlatformChoice : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void platformFor_data();
    void platformFor();
};

void tst_PlatformChoice::init()
{
    // The pattern matches any warning. Qt Test drops such patterns when a test function ends, so
    // it has to be set again in init().
    QTest::failOnWarning(QRegularExpression(".*"));
}

namespace {

// The base that many rows extend. It has both WAYLAND_DISPLAY and DISPLAY, so a Wayland session
// and an X server are both on offer.
const QStringList gnomeOnWayland = {"XDG_CURRENT_DESKTOP=GNOME", "XDG_SESSION_TYPE=wayland",
                                    "WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"};
// The macro packs the three numbers into one int, 0x060402 here and 0x060800 below, so versions
// compare as plain integers.
constexpr int qt64 = QT_VERSION_CHECK(6, 4, 2);
constexpr int qt68 = QT_VERSION_CHECK(6, 8, 0);

QProcessEnvironment environmentOf(const QStringList &variables)
{
    // It starts empty and takes nothing from the machine's own environment, so the rows give the
    // same result on any desktop.
    QProcessEnvironment environment;
    // A later entry replaces an earlier one of the same name, which is how a row overrides the
    // base. The value is all that follows the first equals sign: "QT_QPA_PLATFORM=" gives a
    // variable that is present but empty.
    for (const QString &variable : variables)
        environment.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    return environment;
}

} // namespace

void tst_PlatformChoice::platformFor_data()
{
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<int>("qtVersion");
    // An empty result means that no platform is asked for.
    QTest::addColumn<QByteArray>("platform");

    QTest::newRow("GNOME on Wayland, Qt 6.4: Xwayland, native should it fail")
        << gnomeOnWayland << qt64 << QByteArray("xcb;wayland");
    // XDG_CURRENT_DESKTOP is a list parted by colons, and GNOME may be any entry of it.
    QTest::newRow("Ubuntu's GNOME on Wayland, Qt 6.4")
        << (QStringList(gnomeOnWayland) << "XDG_CURRENT_DESKTOP=ubuntu:GNOME") << qt64 << QByteArray("xcb;wayland");
    QTest::newRow("GNOME in lower case, Qt 6.4")
        << (QStringList(gnomeOnWayland) << "XDG_CURRENT_DESKTOP=gnome") << qt64 << QByteArray("xcb;wayland");
    // Only the version differs from the first row, so the version alone decides.
    QTest::newRow("GNOME on Wayland, Qt 6.8: its Adwaita title bar, natively")
        << gnomeOnWayland << qt68 << QByteArray();
    QTest::newRow("GNOME on Wayland, Qt 6.11")
        << gnomeOnWayland << QT_VERSION_CHECK(6, 11, 2) << QByteArray();
    // Without DISPLAY there is no X server for xcb to connect to.
    QTest::newRow("GNOME on Wayland without Xwayland, Qt 6.4")
        << QStringList{"XDG_CURRENT_DESKTOP=GNOME", "WAYLAND_DISPLAY=wayland-0"} << qt64 << QByteArray();
    QTest::newRow("GNOME on X11, Qt 6.4")
        << QStringList{"XDG_CURRENT_DESKTOP=GNOME", "XDG_SESSION_TYPE=x11", "DISPLAY=:0"} << qt64 << QByteArray();
    // GNOME is in the list, but no WAYLAND_DISPLAY is set, so this is not a Wayland session.
    QTest::newRow("GNOME Flashback's GNOME-Flashback:GNOME on X11")
        << QStringList{"XDG_CURRENT_DESKTOP=GNOME-Flashback:GNOME", "DISPLAY=:0"} << qt64 << QByteArray();
    QTest::newRow("Plasma on Wayland, Qt 6.4: KWin draws its frame")
        << QStringList{"XDG_CURRENT_DESKTOP=KDE", "WAYLAND_DISPLAY=wayland-0", "DISPLAY=:1"} << qt64 << QByteArray();
    // Entries are compared whole; looking for GNOME anywhere in the value would match this one.
    QTest::newRow("a desktop that only ends in GNOME")
        << (QStringList(gnomeOnWayland) << "XDG_CURRENT_DESKTOP=NotGNOME") << qt64 << QByteArray();
    QTest::newRow("weston, no desktop named")
        << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:1"} << qt64 << QByteArray();
    QTest::newRow("the user's QT_QPA_PLATFORM=wayland")
        << (QStringList(gnomeOnWayland) << "QT_QPA_PLATFORM=wayland") << qt64 << QByteArray();
    // The result is empty even where the user's choice is xcb: it is left to the variable.
    QTest::newRow("the user's QT_QPA_PLATFORM=xcb")
        << (QStringList(gnomeOnWayland) << "QT_QPA_PLATFORM=xcb") << qt64 << QByteArray();
    QTest::newRow("the user's QT_WAYLAND_DECORATION=bradient")
        << (QStringList(gnomeOnWayland) << "QT_WAYLAND_DECORATION=bradient") << qt64 << QByteArray();
    QTest::newRow("the user's QT_WAYLAND_DISABLE_WINDOWDECORATION=1")
        << (QStringList(gnomeOnWayland) << "QT_WAYLAND_DISABLE_WINDOWDECORATION=1") << qt64 << QByteArray();
    QTest::newRow("an empty QT_QPA_PLATFORM is no choice")
        << (QStringList(gnomeOnWayland) << "QT_QPA_PLATFORM=") << qt64 << QByteArray("xcb;wayland");
}

void tst_PlatformChoice::platformFor()
{
    QFETCH(QStringList, variables);
    QFETCH(int, qtVersion);
    QFETCH(QByteArray, platform);

    // The version is passed in, so both sides of the change are tested whichever Qt runs the test.
    QCOMPARE(PlatformChoice::platformFor(environmentOf(variables), qtVersion), platform);
}

QTEST_GUILESS_MAIN(tst_PlatformChoice)
#include "tst_platformchoice.moc"
