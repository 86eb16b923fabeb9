#include "BinaryStep.h"

#include <QTest>

class tst_BinaryStep : public QObject
{
    Q_OBJECT

private slots:
    void stepBinary_data();
    void stepBinary();
    void binaryValue_data();
    void binaryValue();
};

void tst_BinaryStep::stepBinary_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("delta");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<QString>("result");

    QTest::newRow("8: zero up") << "00000000" << 8 << +1 << true << "00000001";
    QTest::newRow("8: carry") << "00001111" << 8 << +1 << true << "00010000";
    QTest::newRow("8: wraps up") << "11111111" << 8 << +1 << true << "00000000";
    QTest::newRow("8: wraps down") << "00000000" << 8 << -1 << true << "11111111";
    QTest::newRow("8: borrow") << "00010000" << 8 << -1 << true << "00001111";
    QTest::newRow("8: short text widened") << "101" << 8 << +1 << true << "00000110";
    QTest::newRow("8: one digit down") << "1" << 8 << -1 << true << "00000000";
    QTest::newRow("16: wraps up") << "1111111111111111" << 16 << +1 << true << "0000000000000000";
    QTest::newRow("16: wraps down") << "0000000000000000" << 16 << -1 << true << "1111111111111111";
    QTest::newRow("16: byte carry") << "0000000011111111" << 16 << +1 << true << "0000000100000000";
    QTest::newRow("16: short text widened") << "11" << 16 << -1 << true << "0000000000000010";
    QTest::newRow("empty") << "" << 8 << +1 << false << QString();
    QTest::newRow("8: nine digits") << "000000000" << 8 << +1 << false << QString();
    QTest::newRow("16: seventeen digits") << "00000000000000000" << 16 << -1 << false << QString();
    QTest::newRow("letters") << "0000abcd" << 8 << +1 << false << QString();
    QTest::newRow("space inside") << "0000 000" << 8 << +1 << false << QString();
    QTest::newRow("trailing space") << "0000000 " << 8 << -1 << false << QString();
    QTest::newRow("sign") << "-1" << 8 << +1 << false << QString();
    QTest::newRow("other digits") << "00000002" << 8 << +1 << false << QString();
}

void tst_BinaryStep::stepBinary()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(int, delta);
    QFETCH(bool, isNumber);
    QFETCH(QString, result);

    const auto stepped = ::stepBinary(text, width, delta);
    QCOMPARE(stepped.has_value(), isNumber);
    if (stepped)
        QCOMPARE(*stepped, result);
}

void tst_BinaryStep::binaryValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<quint64>("value");

    QTest::newRow("zeros") << "0000000000000000" << true << quint64(0);
    QTest::newRow("pair value") << "0000000010100101" << true << quint64(165);
    QTest::newRow("sixty-four ones") << QString(64, QLatin1Char('1')) << true << ~quint64(0);
    QTest::newRow("sixty-five digits") << QString(65, QLatin1Char('0')) << false << quint64(0);
    QTest::newRow("empty") << "" << false << quint64(0);
    QTest::newRow("letters") << "10x1" << false << quint64(0);
}

void tst_BinaryStep::binaryValue()
{
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(quint64, value);

    const auto parsed = ::binaryValue(text);
    QCOMPARE(parsed.has_value(), isNumber);
    if (parsed)
        QCOMPARE(*parsed, value);
}

QTEST_APPLESS_MAIN(tst_BinaryStep)
#include "tst_binarystep.moc"
