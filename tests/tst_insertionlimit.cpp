// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/InsertionLimit.h"

#include <QTest>

class tst_InsertionLimit : public QObject
{
    Q_OBJECT

private slots:
    void fitToRoom_data();
    void fitToRoom();
};

void tst_InsertionLimit::fitToRoom_data()
{
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<int>("room");
    QTest::addColumn<QString>("fitting");

    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two UTF-16 units

    QTest::newRow("fits") << "101" << 8 << "101";
    QTest::newRow("exactly the room") << "10101010" << 8 << "10101010";
    QTest::newRow("cut to the room") << "ABCDEFGHIJKLMNOPQRST" << 16 << "ABCDEFGHIJKLMNOP";
    QTest::newRow("no room") << "1" << 0 << "";
    QTest::newRow("less than no room, in an over-long text") << "1" << -4 << "";
    QTest::newRow("nothing inserted") << "" << 3 << "";
    QTest::newRow("surrogate pair kept whole") << emoji + emoji << 3 << emoji;
    QTest::newRow("no room for half a pair") << emoji << 1 << "";
    QTest::newRow("pairs up to the room") << "1" + emoji + emoji << 5 << "1" + emoji + emoji;
}

void tst_InsertionLimit::fitToRoom()
{
    QFETCH(QString, inserted);
    QFETCH(int, room);
    QFETCH(QString, fitting);

    QCOMPARE(::fitToRoom(inserted, room), fitting);
}

QTEST_APPLESS_MAIN(tst_InsertionLimit)
#include "tst_insertionlimit.moc"
