// SPDX-License-Identifier: GPL-3.0-or-later
#include "BinaryNumber.h"

#include <QTest>

class tst_BinaryStep : public QObject
{
    Q_OBJECT

private slots:
    void stepBinary_data();
    void stepBinary();
    void binaryValue_data();
    void binaryValue();
    void binaryToHex_data();
    void binaryToHex();
    void binaryToDecimal_data();
    void binaryToDecimal();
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

namespace {
const QString twoTo200Plus12345 = "1" + QString(186, QLatin1Char('0')) + "11000000111001";
}

void tst_BinaryStep::binaryToHex_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("minDigits");
    QTest::addColumn<QString>("hex"); // empty: not a number

    QTest::newRow("zero") << "0" << 1 << "0";
    QTest::newRow("padded to the field") << "101" << 2 << "05";
    QTest::newRow("leading zeros dropped") << "0000000011111111" << 1 << "FF";
    QTest::newRow("past sixty-four digits") << QString(64, QLatin1Char('0')) + "1" << 17 << "00000000000000001";
    QTest::newRow("two hundred and one digits") << twoTo200Plus12345 << 1
                                                << "100000000000000000000000000000000000000000000003039";
    QTest::newRow("letters") << "10x1" << 1 << "";
    QTest::newRow("empty") << "" << 1 << "";
}

void tst_BinaryStep::binaryToHex()
{
    QFETCH(QString, text);
    QFETCH(int, minDigits);
    QFETCH(QString, hex);

    const auto converted = ::binaryToHex(text, minDigits);
    QCOMPARE(converted.has_value(), !hex.isEmpty());
    if (converted)
        QCOMPARE(*converted, hex);
}

void tst_BinaryStep::binaryToDecimal_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("head");
    QTest::addColumn<QString>("tail");
    QTest::addColumn<int>("size"); // 0: not a number

    QTest::newRow("zero") << "0000" << "0" << "0" << 1;
    QTest::newRow("sixty-four ones") << QString(64, QLatin1Char('1'))
                                     << "18446744073709551615" << "18446744073709551615" << 20;
    QTest::newRow("two hundred and one digits") << twoTo200Plus12345
        << "1606938044258990275541962092341162602522202993782792835313721"
        << "1606938044258990275541962092341162602522202993782792835313721" << 61;
    QTest::newRow("the longest given whole") << QString("10").repeated(exactDecimalBits / 2)
        << "133568662027123097665271490104" << "670714892963725263937146104490" << 19729;
    QTest::newRow("longer: the last digits") << QString(2 * exactDecimalBits, QLatin1Char('1'))
        << QString::fromUtf8("…9255898668806195870578996366536709926807407399180325362544275")
        << "5565838974676261850665812318570934173695" << trailingDecimalDigits + 1;
    QTest::newRow("spaces") << "1010 1010" << "" << "" << 0;
}

void tst_BinaryStep::binaryToDecimal()
{
    QFETCH(QString, text);
    QFETCH(QString, head);
    QFETCH(QString, tail);
    QFETCH(int, size);

    const auto converted = ::binaryToDecimal(text);
    QCOMPARE(converted.has_value(), size > 0);
    if (converted) {
        QCOMPARE(converted->size(), size);
        QVERIFY2(converted->startsWith(head), qPrintable(converted->left(head.size())));
        QVERIFY2(converted->endsWith(tail), qPrintable(converted->right(tail.size())));
    }
}

QTEST_APPLESS_MAIN(tst_BinaryStep)
#include "tst_binarystep.moc"
