// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/BinaryNumber.h"
#include "panel/RegisterWords.h"

#include <QTest>

// Checks the functions that read, step and describe binary digits typed as text. No window is
// involved: each _data slot lists texts and expected results, and its partner passes them to the
// free function of the same name. That function is called with a leading ::, as the member slot
// would otherwise hide it. Most of the functions return an optional, and the tests first compare
// whether there is a result and look inside only if there is. The rows lie mostly at the edges:
// wrapping, texts shorter or longer than the field, and input that is no binary number.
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
    void readBinary_data();
    void readBinary();
    void changeWords_data();
    void changeWords();
    void stateLine_data();
    void stateLine();
};

namespace {
// Pads with zeros on the left but does not cut: bits(5, 8) is 00000101, while a value that needs
// more digits than the width keeps them all.
QString bits(quint64 value, int width)
{
    return QString::number(value, 2).rightJustified(width, QLatin1Char('0'));
}
} // namespace

// A result has the field's full width whatever the length of the input: 101 in an 8-digit field is
// 5, and one up gives 00000110. Stepping past either end wraps round, as 11111111 up gives
// 00000000.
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
    // The length decides, not the value: nine zeros are refused for an 8-digit field although they
    // amount to zero.
    QTest::newRow("8: nine digits") << "000000000" << 8 << +1 << false << QString();
    QTest::newRow("16: seventeen digits") << "00000000000000000" << 16 << -1 << false << QString();
    QTest::newRow("letters") << "0000abcd" << 8 << +1 << false << QString();
    QTest::newRow("space inside") << "0000 000" << 8 << +1 << false << QString();
    QTest::newRow("trailing space") << "0000000 " << 8 << -1 << false << QString();
    // A minus sign is refused like any other character that is not 0 or 1, so no negative input
    // gets through.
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
    // Rows without a number have no result to compare, and an empty optional must not be
    // dereferenced.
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
    // The largest value that fits, all 64 bits set.
    QTest::newRow("sixty-four ones") << QString(64, QLatin1Char('1')) << true << ~quint64(0);
    // Refused for its 65 digits, even though they are all zeros and the value would fit.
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
// A leading 1, 186 zeros and the 14 binary digits of 12345 (8192 + 4096 + 57) make 201 digits. It
// is far beyond 64 bits, so a conversion that went through quint64 could not get it right.
const QString twoTo200Plus12345 = "1" + QString(186, QLatin1Char('0')) + "11000000111001";
}

// minDigits pads a short result and never cuts a long one: 101 with 2 gives 05, while 11111111
// with 1 still gives FF.
void tst_BinaryStep::binaryToHex_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("minDigits");
    QTest::addColumn<QString>("hex"); // empty: not a number

    QTest::newRow("zero") << "0" << 1 << "0";
    QTest::newRow("padded to the field") << "101" << 2 << "05";
    QTest::newRow("leading zeros dropped") << "0000000011111111" << 1 << "FF";
    QTest::newRow("past sixty-four digits") << QString(64, QLatin1Char('0')) + "1" << 17 << "00000000000000001";
    // 201 digits are one leading digit and 50 groups of four, so 51 hexadecimal digits, ending in
    // 3039 for 12345.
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
    // A converted number has at least one digit, which leaves the empty string free to mark rows
    // that are not numbers.
    QCOMPARE(converted.has_value(), !hex.isEmpty());
    if (converted)
        QCOMPARE(*converted, hex);
}

// Some results run to thousands of digits, so a row gives the beginning, the end and the length
// instead of the whole text.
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
    // As many digits as are still converted in full, alternating 1 and 0; the row below goes past
    // that limit.
    QTest::newRow("the longest given whole") << QString("10").repeated(exactDecimalBits / 2)
        << "133568662027123097665271490104" << "670714892963725263937146104490" << 19729;
    // Twice the limit gives only the last digits, after an ellipsis that shows something is left
    // out. The ellipsis is one QChar, hence the + 1 in the length.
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

// The two tables give full-width values for 8 and 16 digits; the single rows after them cover
// shorter and longer texts and refused input. hex and decimal are worked out from the value, while
// the further readings are written out by hand.
void tst_BinaryStep::readBinary_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("further"); // the readings past hexadecimal and decimal

    const struct
    {
        quint64 value;
        const char *further;
    } bytes[] = {
        {0, "signed 0, octal 000, ASCII NUL"},
        {1, "signed 1, octal 001, ASCII SOH"},
        {10, "signed 10, octal 012, ASCII LF"},
        {27, "signed 27, octal 033, ASCII ESC"},
        {32, "signed 32, octal 040, ASCII space"},
        {65, "signed 65, octal 101, ASCII A"},
        {126, "signed 126, octal 176, ASCII ~"},
        {127, "signed 127, octal 177, ASCII DEL"},
        {128, "signed -128, octal 200, ASCII none"},
        {255, "signed -1, octal 377, ASCII none"},
    };
    for (const auto &[value, further] : bytes) {
        QTest::addRow("8: %llu", value) << bits(value, 8) << 8 << true
                                        << QString::number(value, 16).toUpper().rightJustified(2, QLatin1Char('0'))
                                        << QString::number(value) << further;
    }
    const struct
    {
        quint64 value;
        const char *further;
    } pairs[] = {
        {0, "signed 0, octal 000000, split octal 000 000"},
        {1, "signed 1, octal 000001, split octal 000 001"},
        {127, "signed 127, octal 000177, split octal 000 177"},
        {128, "signed 128, octal 000200, split octal 000 200"},
        {255, "signed 255, octal 000377, split octal 000 377"},
        {256, "signed 256, octal 000400, split octal 001 000"},
        {32767, "signed 32767, octal 077777, split octal 177 377"},
        {32768, "signed -32768, octal 100000, split octal 200 000"},
        {65535, "signed -1, octal 177777, split octal 377 377"},
    };
    for (const auto &[value, further] : pairs) {
        QTest::addRow("16: %llu", value) << bits(value, 16) << 16 << true
                                         << QString::number(value, 16).toUpper().rightJustified(4, QLatin1Char('0'))
                                         << QString::number(value) << further;
    }
    // Shorter than the field: no sign, which needs the field's top bit.
    QTest::newRow("8: one digit") << "1" << 8 << true << "01" << "1" << "octal 001, ASCII SOH";
    // The missing eighth digit takes away the sign alone; octal and ASCII still read the value
    // 127.
    QTest::newRow("8: seven ones") << "1111111" << 8 << true << "7F" << "127" << "octal 177, ASCII DEL";
    QTest::newRow("16: eight ones") << "11111111" << 16 << true << "00FF" << "255"
                                    << "octal 000377, split octal 000 377";
    // Longer than the field: read as ever, hexadecimal and decimal alone.
    QTest::newRow("8: 256") << bits(256, 9) << 8 << true << "100" << "256" << "";
    // The hexadecimal width follows the digits typed when they outnumber the field's: nine binary
    // digits need three, so zero is shown as 000.
    QTest::newRow("8: nine zeros") << bits(0, 9) << 8 << true << "000" << "0" << "";
    QTest::newRow("16: 65536") << bits(65536, 17) << 16 << true << "10000" << "65536" << "";
    // 100 digits make 25 groups of four, and the decimal is 2 to the power of 100 less 1.
    QTest::newRow("16: a hundred ones") << QString(100, QLatin1Char('1')) << 16 << true
                                        << QString(25, QLatin1Char('F')) << "1267650600228229401496703205375" << "";
    QTest::newRow("empty") << "" << 8 << false << "" << "" << "";
    QTest::newRow("sign") << "-1" << 8 << false << "" << "" << "";
    QTest::newRow("spaces") << "0000 1111" << 8 << false << "" << "" << "";
    QTest::newRow("letters") << "0000abcd" << 16 << false << "" << "" << "";
}

void tst_BinaryStep::readBinary()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(bool, isNumber);
    QFETCH(QString, hex);
    QFETCH(QString, decimal);
    QFETCH(QString, further);

    const auto reading = ::readBinary(text, width);
    QCOMPARE(reading.has_value(), isNumber);
    // Nothing is left to compare for a text that is no number, and reading through the empty
    // optional would be undefined.
    if (!reading)
        return;
    QCOMPARE(reading->hex, hex);
    QCOMPARE(reading->decimal, decimal);
    QCOMPARE(furtherReadingsLine(*reading), further);
}

// The texts come first, then decimal and hexadecimal before and after; the further readings
// describe the new value alone. From 01111111 to 10000000 that is 127 to 128, 7F to 80, and then
// signed -128 for the result.
void tst_BinaryStep::changeWords_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("words");

    QTest::newRow("8: carry") << "00001111" << "00010000" << 8
                              << "B 00001111 to 00010000, 15 to 16, hexadecimal 0F to 10, signed 16, octal 020, ASCII DLE";
    QTest::newRow("8: wraps to the sign") << "01111111" << "10000000" << 8
                                          << "B 01111111 to 10000000, 127 to 128, hexadecimal 7F to 80, "
                                             "signed -128, octal 200, ASCII none";
    QTest::newRow("16: wraps") << "0000000000000000" << "1111111111111111" << 16
                               << "B 0000000000000000 to 1111111111111111, 0 to 65535, hexadecimal 0000 to FFFF, "
                                  "signed -1, octal 177777, split octal 377 377";
    // Decimal and hexadecimal are still given, padded to 0003 for the field, but two digits are
    // too few for a signed reading.
    QTest::newRow("16: to a short text") << "0000000000000000" << "11" << 16
                                         << "B 0000000000000000 to 11, 0 to 3, hexadecimal 0000 to 0003, "
                                            "octal 000003, split octal 000 003";
    // Nine digits are too many for an 8-digit field, so the line stops after hexadecimal.
    QTest::newRow("8: to a long text") << "00000000" << "100000000" << 8
                                       << "B 00000000 to 100000000, 0 to 256, hexadecimal 00 to 100";
    // If either text is no number the line gives just the two texts, and an empty text is named by
    // the word "empty".
    QTest::newRow("from letters") << "abc" << "00000001" << 8 << "B abc to 00000001";
    QTest::newRow("to empty") << "00000001" << "" << 8 << "B 00000001 to empty";
}

void tst_BinaryStep::changeWords()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(int, width);
    QFETCH(QString, words);

    QCOMPARE(::changeWords("B", before, after, width), words);
}

// Unlike changeWords(), this line gives hexadecimal before decimal and names both. Text that is no
// number is repeated as typed, and an empty field is called "empty".
void tst_BinaryStep::stateLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("line");

    QTest::newRow("8: 65") << bits(65, 8) << 8 << "B: 01000001, hexadecimal 41, decimal 65, signed 65, octal 101, ASCII A";
    QTest::newRow("16: 32768") << bits(32768, 16) << 16
                               << "B: 1000000000000000, hexadecimal 8000, decimal 32768, signed -32768, octal 100000, "
                                  "split octal 200 000";
    QTest::newRow("16: 65536") << bits(65536, 17) << 16 << "B: 10000000000000000, hexadecimal 10000, decimal 65536";
    QTest::newRow("letters") << "12ab" << 8 << "B: 12ab";
    QTest::newRow("empty") << "" << 8 << "B: empty";
}

void tst_BinaryStep::stateLine()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QString, line);

    // The last argument is false for all rows, so the expected lines are those of that setting.
    QCOMPARE(::stateLine("B", text, width, false), line);
}

// Runs without an application object, which is enough because these functions need neither widgets
// nor an event loop. A test added here that needs a window would need another main.
QTEST_APPLESS_MAIN(tst_BinaryStep)
#include "tst_binarystep.moc"
