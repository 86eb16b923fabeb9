// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/BinaryNumber.h"

#include <QCoreApplication>
#include <QStringView>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace {

bool isBinary(QStringView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar digit) {
        return digit == QLatin1Char('0') || digit == QLatin1Char('1');
    });
}

// The value of at most 64 digits already known to be binary.
quint64 valueOf(QStringView bits)
{
    quint64 value = 0;
    for (const QChar bit : bits)
        value = (value << 1) | (bit == QLatin1Char('1') ? 1 : 0);
    return value;
}

QStringView significant(QStringView digits)
{
    const qsizetype firstOne = digits.indexOf(QLatin1Char('1'));
    return firstOne < 0 ? digits.right(1) : digits.mid(firstOne);
}

// Limbs of nine decimal digits, least significant first.
constexpr std::uint64_t limbBase = 1'000'000'000;
constexpr int limbDigits = 9;
constexpr int bitsPerStep = 29; // limbBase << 29 still fits in 64 bits

// value = value * 2^bits + chunk, on the limbs.
void shiftIn(std::vector<std::uint32_t> &limbs, int bits, std::uint32_t chunk, bool grow = true)
{
    std::uint64_t carry = chunk;
    for (auto &limb : limbs) {
        const std::uint64_t next = (std::uint64_t(limb) << bits) + carry;
        limb = std::uint32_t(next % limbBase);
        carry = next / limbBase;
    }
    while (grow && carry) {
        limbs.push_back(std::uint32_t(carry % limbBase));
        carry /= limbBase;
    }
}

QString limbsToText(const std::vector<std::uint32_t> &limbs)
{
    QString text = QString::number(limbs.back());
    for (auto limb = limbs.rbegin() + 1; limb != limbs.rend(); ++limb)
        text += QString::number(*limb).rightJustified(limbDigits, QLatin1Char('0'));
    return text;
}

QString exactDecimal(QStringView bits)
{
    std::vector<std::uint32_t> limbs{0};
    for (qsizetype at = 0; at < bits.size(); at += bitsPerStep) {
        const QStringView chunk = bits.mid(at, bitsPerStep);
        shiftIn(limbs, int(chunk.size()), std::uint32_t(valueOf(chunk)));
    }
    return limbsToText(limbs);
}

// The value modulo 10^trailingDecimalDigits: the limbs that would hold more are never made.
QString trailingDecimal(QStringView bits)
{
    constexpr int limbCount = (trailingDecimalDigits + limbDigits - 1) / limbDigits;
    std::vector<std::uint32_t> limbs(limbCount, 0);
    for (qsizetype at = 0; at < bits.size(); at += bitsPerStep) {
        const QStringView chunk = bits.mid(at, bitsPerStep);
        shiftIn(limbs, int(chunk.size()), std::uint32_t(valueOf(chunk)), false);
    }
    return limbsToText(limbs).rightJustified(limbCount * limbDigits, QLatin1Char('0'))
        .right(trailingDecimalDigits);
}

// ASCII's names of its control characters, by code, and of the space among them.
constexpr std::array<const char *, 33> controlNames{
    "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS", "HT", "LF",
    "VT", "FF", "CR", "SO", "SI", "DLE", "DC1", "DC2", "DC3", "DC4", "NAK",
    "SYN", "ETB", "CAN", "EM", "SUB", "ESC", "FS", "GS", "RS", "US", QT_TRANSLATE_NOOP("BinaryNumber", "space")};
constexpr quint64 spaceCode = 32;
constexpr quint64 deleteCode = 127;

QString characterOf(quint64 code)
{
    if (code == spaceCode)
        return QCoreApplication::translate("BinaryNumber", controlNames[code]);
    if (code < controlNames.size())
        return QString::fromLatin1(controlNames[code]);
    if (code == deleteCode)
        return QStringLiteral("DEL");
    if (code > deleteCode)
        return QCoreApplication::translate("BinaryNumber", "none");
    return QString(QLatin1Char(char(code)));
}

QString octalOf(quint64 value, int bits)
{
    return QString::number(value, 8).rightJustified((bits + 2) / 3, QLatin1Char('0'));
}

} // namespace

std::optional<quint64> binaryValue(const QString &text)
{
    if (text.size() > 64 || !isBinary(text))
        return std::nullopt;
    return valueOf(text);
}

std::optional<QString> stepBinary(const QString &text, int width, int delta)
{
    if (text.size() > width)
        return std::nullopt;
    const auto value = binaryValue(text);
    if (!value)
        return std::nullopt;
    const quint64 modulus = quint64(1) << width;
    const quint64 stepped = (*value + modulus + delta) % modulus;
    return QString::number(stepped, 2).rightJustified(width, QLatin1Char('0'));
}

std::optional<QString> binaryToHex(const QString &text, int minDigits)
{
    if (!isBinary(text))
        return std::nullopt;
    const QStringView bits = significant(text);
    const qsizetype digits = (bits.size() + 3) / 4;
    QString hex(digits, QLatin1Char('0'));
    // From the right, four bits to each hexadecimal digit.
    for (qsizetype digit = 0; digit < digits; ++digit) {
        const qsizetype end = bits.size() - 4 * digit;
        const QStringView nibble = bits.mid(std::max<qsizetype>(end - 4, 0), std::min<qsizetype>(end, 4));
        hex[digits - 1 - digit] = QLatin1Char("0123456789ABCDEF"[valueOf(nibble)]);
    }
    return hex.rightJustified(minDigits, QLatin1Char('0'));
}

std::optional<QString> fieldHex(const QString &text, int width)
{
    return binaryToHex(text, int((std::max<qsizetype>(width, text.size()) + 3) / 4));
}

std::optional<QString> binaryToDecimal(const QString &text)
{
    if (!isBinary(text))
        return std::nullopt;
    const QStringView bits = significant(text);
    if (bits.size() <= exactDecimalBits)
        return exactDecimal(bits);
    return QStringLiteral("…") + trailingDecimal(bits);
}

std::optional<BinaryReading> readBinary(const QString &text, int width)
{
    const auto hex = fieldHex(text, width);
    if (!hex)
        return std::nullopt;
    BinaryReading reading{*hex, *binaryToDecimal(text), {}, {}, {}, {}};
    if (text.size() > width || width > 16)
        return reading;
    const quint64 value = *binaryValue(text);
    reading.octal = octalOf(value, width);
    if (width == 16)
        reading.splitOctal = octalOf(value >> 8, 8) + QLatin1Char(' ') + octalOf(value & 0xFF, 8);
    if (width == 8)
        reading.character = characterOf(value);
    if (text.size() == width) {
        const quint64 signBit = quint64(1) << (width - 1);
        reading.signedValue = value & signBit ? qint64(value) - qint64(signBit << 1) : qint64(value);
    }
    return reading;
}

std::optional<int> bitAtCaret(const QString &text, int width, int caret)
{
    if (text.size() != width || caret < 0 || caret >= width || !isBinary(text))
        return std::nullopt;
    return width - 1 - caret;
}

QString abbreviateDigits(const QString &digits, int limit)
{
    if (digits.size() <= limit)
        return digits;
    const int half = limit / 2;
    return digits.left(half) + QStringLiteral("…") + digits.right(half);
}
