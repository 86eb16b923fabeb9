// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

struct BinaryReading;

// A register field's text and its changes in words, for a screen reader and for a report.

// "empty", or the text, its middle left out when it is too long to hear.
QString spokenText(const QString &text);

// The readings of a binary text past hexadecimal and decimal, those it has, in the order they
// are shown and said: "signed -1", "octal 377", "ASCII none".
struct NamedReading
{
    QString label;
    QString value;
};
QList<NamedReading> furtherReadings(const BinaryReading &reading);
// "signed -1, octal 377, ASCII none".
QString furtherReadingsLine(const BinaryReading &reading);

// "B Register 00001111 to 00010000, 15 to 16, hexadecimal 0F to 10, signed 16, octal 020,
// ASCII DLE": the change first, then the new text's further readings; the numbers only where
// both texts are binary digits.
QString changeWords(const QString &name, const QString &before, const QString &after, int width);

// "B Register bit 3 set, 00001000, 8": a bit turned over, what it leads to and its value. The
// text is binary digits of the field's width.
QString flipWords(const QString &name, int bit, const QString &after, int width);

// "hexadecimal 0F, decimal 15, signed 15, octal 017, ASCII SI" where the text is binary
// digits, else nothing. Shortened as spokenText for speech, else whole.
QString readings(const QString &text, int width, bool forSpeech);

// "B Register: 00001111, hexadecimal 0F, decimal 15, signed 15, octal 017, ASCII SI",
// "Data Lines: empty"; a text that is no
// binary number as it stands. Shortened as spokenText for speech, else whole.
QString stateLine(const QString &name, const QString &text, int width, bool forSpeech);
