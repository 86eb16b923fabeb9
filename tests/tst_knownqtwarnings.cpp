// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/KnownQtWarnings.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTest>

// The warnings Qt prints where nothing is amiss are not printed; everything else is.
class tst_KnownQtWarnings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void warnings_data();
    void warnings();
};

void tst_KnownQtWarnings::init()
{
    QTest::failOnWarning(QRegularExpression(".*"));
}

void tst_KnownQtWarnings::warnings_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("dropped");

    const QString unknownMethod = QStringLiteral(
        "AtSpiAdaptor::applicationInterface does not implement \"GetApplicationBusAddress\" \"/org/a11y/atspi/accessible/root\"");
    QTest::newRow("a method of the Application interface Qt lacks")
        << "qt.accessibility.atspi" << unknownMethod << true;
    QTest::newRow("another warning of the bridge")
        << "qt.accessibility.atspi" << "Could not find accessible on path" << false;
    QTest::newRow("the bridge's words from elsewhere") << "i8080.test" << unknownMethod << false;

    const QString leave = QStringLiteral(
        "virtual void QtWaylandClient::QWaylandTextInputv3::zwp_text_input_v3_leave(wl_surface*) Got leave event for "
        "surface %1 focused surface 0x5608fe9be6a0");
    QTest::newRow("the focus left a destroyed surface, Qt 6.8")
        << "qt.qpa.wayland.textinput" << leave.arg("0x0") << true;
    QTest::newRow("the focus left a destroyed surface, later Qt's words")
        << "qt.qpa.wayland.textinput"
        << "virtual void QtWaylandClient::QWaylandTextInputv3::zwp_text_input_v3_leave(wl_surface*) Got leave event "
           "for surface 0x0 with focusing surface 0x5608fe9be6a0"
        << true;
    QTest::newRow("the focus left another surface than Qt thought")
        << "qt.qpa.wayland.textinput" << leave.arg("0x5608fe9c0010") << false;
    QTest::newRow("another warning of the text input")
        << "qt.qpa.wayland.textinput"
        << "virtual void QtWaylandClient::QWaylandTextInputv3::zwp_text_input_v3_enter(wl_surface*) Got enter event "
           "without leaving a surface 0x5608fe9be6a0"
        << false;
    QTest::newRow("the text input's words from elsewhere") << "i8080.test" << leave.arg("0x0") << false;
    const QString owner = QStringLiteral("QDBusConnection: name 'org.a11y.Bus' had owner '%1' but we thought it was ':1.10'");
    QTest::newRow("a name's first owner, told after Qt had asked for it")
        << "qt.dbus.integration" << owner.arg("") << true;
    QTest::newRow("a name's owner other than Qt thought")
        << "qt.dbus.integration" << owner.arg(":1.7") << false;
    QTest::newRow("the owner's words from elsewhere") << "i8080.test" << owner.arg("") << false;
    QTest::newRow("the text input's words in the bridge's category")
        << "qt.accessibility.atspi" << leave.arg("0x0") << false;
}

void tst_KnownQtWarnings::warnings()
{
    QFETCH(QString, category);
    QFETCH(QString, message);
    QFETCH(bool, dropped);
    dropKnownQtWarnings();
    const QByteArray categoryName = category.toUtf8();
    const QLoggingCategory logging(categoryName.constData());
    if (!dropped)
        QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
    qCWarning(logging).noquote() << message;
}

QTEST_GUILESS_MAIN(tst_KnownQtWarnings)
#include "tst_knownqtwarnings.moc"
