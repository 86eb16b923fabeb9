// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/testsupport.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

// Starts the built program where no display can be had.
class tst_Startup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void noDisplay_data();
    void noDisplay();
};

void tst_Startup::init()
{
    failOnUnexpectedWarnings();
}

void tst_Startup::noDisplay_data()
{
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("platform");

    QTest::newRow("DISPLAY not set") << "" << "xcb";
    QTest::newRow("DISPLAY names no server") << ":4711" << "xcb";
    QTest::newRow("no such platform") << ":4711" << "nosuchplatform";
}

void tst_Startup::noDisplay()
{
    QFETCH(QString, display);
    QFETCH(QString, platform);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("WAYLAND_DISPLAY");
    environment.remove("DISPLAY");
    if (!display.isEmpty())
        environment.insert("DISPLAY", display);
    environment.insert("QT_QPA_PLATFORM", platform);

    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(PROGRAM_PATH, QStringList());
    QVERIFY(program.waitForStarted());
    QVERIFY(program.waitForFinished(20000));

    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    const QStringList lines = errors.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().startsWith("i8080-registers: no display could be opened"), qPrintable(errors));
    QVERIFY2(!errors.contains("einstall"), qPrintable(errors));
}

QTEST_GUILESS_MAIN(tst_Startup)
#include "tst_startup.moc"
