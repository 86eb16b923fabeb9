// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// Texts of binary digits ("0" and "1", at least one) read as unsigned numbers, stepped and
// written in other bases. Every function gives nothing for any other text.

// The value, for at most 64 digits.
std::optional<quint64> binaryValue(const QString &text);

// Adds `delta` (less than 2^width either way) to the number of at most `width` digits
// (width up to 32), modulo 2^width, and writes the result back as exactly `width` digits.
// Nothing, "not a number", for a text longer than `width`.
std::optional<QString> stepBinary(const QString &text, int width, int delta);

// In hexadecimal, upper case, with leading zeros up to `minDigits`; any number of digits.
std::optional<QString> binaryToHex(const QString &text, int minDigits = 1);
// The same with at least as many digits as a field `width` binary digits wide needs.
std::optional<QString> fieldHex(const QString &text, int width);

// In decimal, every digit for texts of up to exactDecimalBits significant binary digits; past
// that, only the last trailingDecimalDigits digits after an ellipsis, since the whole
// conversion grows with the square of the length.
inline constexpr int exactDecimalBits = 1 << 16;
inline constexpr int trailingDecimalDigits = 100;
std::optional<QString> binaryToDecimal(const QString &text);

// Every reading of a field's text `width` digits wide (8 or 16) where it is binary digits:
// hexadecimal and decimal at any length; where the text fits the field, its octal too (the
// field's octal digits, for 16 digits also the 8080's split octal, byte by byte) and, for a
// byte, its character; where it has exactly the field's width, its two's complement.
struct BinaryReading
{
    QString hex;
    QString decimal;
    std::optional<QString> octal;      // "017", "177777"
    std::optional<QString> splitOctal; // "377 377"
    std::optional<QString> character;  // "A", a control character's name ("LF"), "none" past 127
    std::optional<qint64> signedValue;
};
std::optional<BinaryReading> readBinary(const QString &text, int width);

// The number of the bit whose digit lies right of the caret (0 to width - 1, the leftmost
// digit highest), where the text is binary digits of exactly the field's width; nothing at
// the end of the text.
std::optional<int> bitAtCaret(const QString &text, int width, int caret);

// A long run of digits as its head and tail around an ellipsis, at most `limit` digits in all.
QString abbreviateDigits(const QString &digits, int limit);
