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
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("said");

    const QString english = "i8080-registers: no display could be opened";
    QTest::newRow("DISPLAY not set") << "" << "xcb" << "en" << english;
    QTest::newRow("DISPLAY names no server") << ":4711" << "xcb" << "en" << english;
    QTest::newRow("no such platform") << ":4711" << "nosuchplatform" << "en" << english;
    // Said before the application exists, in the user's language all the same.
    QTest::newRow("in German") << ":4711" << "xcb" << "de" << "i8080-registers: kein Bildschirm ließ sich öffnen";
    QTest::newRow("in French") << ":4711" << "xcb" << "fr" << "i8080-registers: aucun écran n’a pu être ouvert";
    QTest::newRow("in a language without a translation") << ":4711" << "xcb" << "xx" << english;
}

void tst_Startup::noDisplay()
{
    QFETCH(QString, display);
    QFETCH(QString, platform);
    QFETCH(QString, language);
    QFETCH(QString, said);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The tester's own session may name a working display; both names go, so the child finds only
    // what the row gives it.
    environment.remove("WAYLAND_DISPLAY");
    environment.remove("DISPLAY");
    // An empty display leaves DISPLAY out altogether, which differs from setting it to an empty
    // string.
    if (!display.isEmpty())
        environment.insert("DISPLAY", display);
    environment.insert("QT_QPA_PLATFORM", platform);
    environment.insert("LANGUAGE", language);

    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(PROGRAM_PATH, QStringList());
    QVERIFY(program.waitForStarted());
    // A child that did open a window would go on running, so the wait has an end and the row fails
    // after 20 seconds.
    QVERIFY(program.waitForFinished(20000));

    const QString errors = QString::fromUtf8(program.readAllStandardError());
    // Comes before the exit code, which means nothing after a crash: Qt's own way out without a
    // platform plugin is to abort.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    const QStringList lines = errors.split('\n', Qt::SkipEmptyParts);
    // Exactly one line: a warning of Qt's beside the program's message would make it two.
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().startsWith(said), qPrintable(errors));
    // Qt's own message on a failed platform plugin advises reinstalling; without its first letter
    // the word matches capitalised or not.
    QVERIFY2(!errors.contains("einstall"), qPrintable(errors));
}

QTEST_GUILESS_MAIN(tst_Startup)
#include "tst_startup.moc"
