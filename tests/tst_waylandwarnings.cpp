// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/WaylandWarnings.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTest>

// What Qt's Wayland plugin says as the window closes under GNOME Shell is not printed;
// everything else is.
class tst_WaylandWarnings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void textInputWarnings_data();
    void textInputWarnings();
};

void tst_WaylandWarnings::init()
{
    // A warning that reaches QtTest without being announced by ignoreMessage fails the row, which
    // is how the rows marked as dropped are checked.
    QTest::failOnWarning(QRegularExpression(".*"));
}

void tst_WaylandWarnings::textInputWarnings_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("dropped");
    // The place left open takes the surface that was left: 0x0 for one already destroyed, which
    // alone is to be dropped.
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
    // Same text as the first row, so only the category decides that it is printed.
    QTest::newRow("the same words from elsewhere") << "i8080.test" << leave.arg("0x0") << false;
}

void tst_WaylandWarnings::textInputWarnings()
{
    QFETCH(QString, category);
    QFETCH(QString, message);
    QFETCH(bool, dropped);
    dropLeaveOfDestroyedSurfaceWarnings();
    const QByteArray categoryName = category.toUtf8();
    // QLoggingCategory keeps the pointer to its name and copies nothing, so the byte array must
    // live as long as the category.
    const QLoggingCategory logging(categoryName.constData());
    // ignoreMessage also demands the message: a row that expects it printed fails if it never
    // arrives.
    if (!dropped)
        QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
    // noquote keeps quotation marks out, as ignoreMessage compares the whole text.
    qCWarning(logging).noquote() << message;
}

QTEST_GUILESS_MAIN(tst_WaylandWarnings)
#include "tst_waylandwarnings.moc"
