// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance/DesktopColorScheme.h"
#include "tests/testsupport.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

#include <atomic>

namespace {

// The settings portal's Read of the colour scheme: answered with the number it is given, or
// never (silent), as a hung portal does. In a thread of its own, it answers while the
// application's thread waits.
class Portal : public QDBusVirtualObject
{
public:
    static constexpr int silent = -1;
    std::atomic<int> scheme = silent;

    QString introspect(const QString &) const override { return {}; }
    bool handleMessage(const QDBusMessage &question, const QDBusConnection &bus) override
    {
        if (const int number = scheme; number != silent) {
            // Read wraps the value in a variant within the variant.
            const QDBusVariant inner(QVariant::fromValue(uint(number)));
            bus.send(question.createReply(QVariant::fromValue(QDBusVariant(QVariant::fromValue(inner)))));
        }
        return true;
    }
};

} // namespace

// A session bus of the test's own, where the portal's name belongs to the portal above. Apart
// from tst_appearance: the application's session bus is made once, on its first use.
class tst_SettingsPortal : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void silentPortalHoldsTheWindowBriefly();
    void answerBeforeTheWindow_data();
    void answerBeforeTheWindow();
    void otherSettingsChangeNothing_data();
    void otherSettingsChangeNothing();

private:
    QProcess bus;
    Portal portal;
    QThread portalThread;
};

void tst_SettingsPortal::initTestCase()
{
    bus.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address=1"});
    QVERIFY2(bus.waitForStarted(), "dbus-daemon (package dbus-daemon) is needed");
    QVERIFY(bus.waitForReadyRead(10000));
    const QByteArray address = bus.readLine().trimmed();
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    portal.moveToThread(&portalThread);
    portalThread.start();
    QDBusConnection owner = QDBusConnection::connectToBus(QString::fromUtf8(address), QStringLiteral("portal"));
    QVERIFY(owner.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
    QVERIFY(owner.registerVirtualObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal,
                                        QDBusConnection::SingleNode));
}

void tst_SettingsPortal::cleanupTestCase()
{
    QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
    portalThread.quit();
    portalThread.wait();
    bus.terminate();
    bus.waitForFinished();
}

void tst_SettingsPortal::init()
{
    failOnUnexpectedWarnings();
}

// The first window waits for the portal's answer only so long; the call itself would wait
// seconds more before it gave up.
void tst_SettingsPortal::silentPortalHoldsTheWindowBriefly()
{
    portal.scheme = Portal::silent;
    QElapsedTimer took;
    took.start();
    DesktopColorScheme scheme({}, nullptr);
    scheme.awaitFirstAnswer();
    QVERIFY2(took.elapsed() < 2000, qPrintable(QString::number(took.elapsed())));
    QCOMPARE(scheme.scheme(), ColorScheme::NoPreference);
}

void tst_SettingsPortal::answerBeforeTheWindow_data()
{
    QTest::addColumn<uint>("number");
    QTest::addColumn<ColorScheme>("expected");
    QTest::newRow("prefer dark") << 1u << ColorScheme::Dark;
    QTest::newRow("prefer light") << 2u << ColorScheme::Light;
    QTest::newRow("no preference") << 0u << ColorScheme::NoPreference;
}

// A portal that answers at once: the answer is the scheme before any window is drawn, before
// the event loop runs.
void tst_SettingsPortal::answerBeforeTheWindow()
{
    QFETCH(uint, number);
    QFETCH(ColorScheme, expected);
    portal.scheme = int(number);
    DesktopColorScheme scheme({}, nullptr);
    scheme.awaitFirstAnswer();
    QCOMPARE(scheme.scheme(), expected);
}

void tst_SettingsPortal::otherSettingsChangeNothing_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("key");
    QTest::newRow("another appearance setting") << "org.freedesktop.appearance" << "contrast";
    QTest::newRow("a colour scheme of another group") << "org.gnome.desktop.interface" << "color-scheme";
}

// The portal signals every setting that changes; only the appearance's colour scheme is the
// scheme, which then follows at once.
void tst_SettingsPortal::otherSettingsChangeNothing()
{
    QFETCH(QString, group);
    QFETCH(QString, key);
    portal.scheme = 2;
    DesktopColorScheme scheme({}, nullptr);
    scheme.awaitFirstAnswer();
    QCOMPARE(scheme.scheme(), ColorScheme::Light);
    QDBusConnection owner = QDBusConnection(QStringLiteral("portal"));
    const auto signal = [&](const QString &inGroup, const QString &named) {
        QDBusMessage changed = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/portal/desktop"),
                                                          QStringLiteral("org.freedesktop.portal.Settings"),
                                                          QStringLiteral("SettingChanged"));
        changed << inGroup << named << QVariant::fromValue(QDBusVariant(QVariant::fromValue(1u)));
        QVERIFY(owner.send(changed));
    };
    signal(group, key);
    QTest::qWait(200);
    QCOMPARE(scheme.scheme(), ColorScheme::Light);
    signal(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"));
    QTRY_COMPARE(scheme.scheme(), ColorScheme::Dark);
}

PROGRAM_TEST_MAIN(tst_SettingsPortal)
#include "tst_settingsportal.moc"
