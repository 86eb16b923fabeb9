#include "InsertionLimit.h"

#include <QTest>

class tst_InsertionLimit : public QObject
{
    Q_OBJECT

private slots:
    void limitInsertion_data();
    void limitInsertion();
};

void tst_InsertionLimit::limitInsertion_data()
{
    QTest::addColumn<QString>("previous");
    QTest::addColumn<QString>("proposed");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("standsAsItIs");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("newCursor");

    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two UTF-16 units

    QTest::newRow("fits the limit") << "1010" << "10101" << 5 << 8 << true << QString() << 0;
    QTest::newRow("exactly the limit") << "1010101" << "10101010" << 8 << 8 << true << QString() << 0;
    QTest::newRow("deleting from an over-long text") << "1111111111" << "111111111" << 9 << 8 << true << QString() << 0;
    QTest::newRow("typed past the limit at the end") << "10101010" << "101010101" << 9 << 8
                                                   << false << "10101010" << 8;
    QTest::newRow("typed past the limit in the middle") << "11110000" << "111x10000" << 4 << 8
                                                      << false << "11110000" << 3;
    QTest::newRow("paste cut to the room left") << "1111" << "1111000000" << 10 << 8
                                              << false << "11110000" << 8;
    QTest::newRow("paste at the start") << "1111" << "0000001111" << 6 << 8
                                      << false << "00001111" << 4;
    QTest::newRow("paste over a selection") << "11000011" << "11abcdef11" << 8 << 8
                                          << false << "11abcd11" << 6;
    QTest::newRow("paste where the text repeats") << "ab" << "abab" << 4 << 3
                                                << false << "aba" << 3;
    QTest::newRow("no room in an over-long text") << "1111111111" << "11111111110" << 11 << 8
                                                << false << "1111111111" << 10;
    QTest::newRow("surrogate pair kept whole") << "1234567" << "1234567" + emoji + emoji << 11 << 8
                                             << false << "1234567" << 7;
    QTest::newRow("surrogate pairs up to the room") << "12" << "12" + emoji + emoji + emoji << 8 << 6
                                                  << false << "12" + emoji + emoji << 6;
}

void tst_InsertionLimit::limitInsertion()
{
    QFETCH(QString, previous);
    QFETCH(QString, proposed);
    QFETCH(int, cursor);
    QFETCH(int, limit);
    QFETCH(bool, standsAsItIs);
    QFETCH(QString, text);
    QFETCH(int, newCursor);

    const auto limited = ::limitInsertion(previous, proposed, cursor, limit);
    QCOMPARE(!limited.has_value(), standsAsItIs);
    if (limited) {
        QCOMPARE(limited->text, text);
        QCOMPARE(limited->cursor, newCursor);
        QVERIFY(limited->text.size() <= std::max<qsizetype>(limit, previous.size()));
    }
}

QTEST_APPLESS_MAIN(tst_InsertionLimit)
#include "tst_insertionlimit.moc"
