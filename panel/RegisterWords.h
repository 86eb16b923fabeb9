// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A register field's text and its changes in words, for a screen reader and for a report.

// "empty", or the text, its middle left out when it is too long to hear.
QString spokenText(const QString &text);

// "B Register 00001111 to 00010000, 15 to 16, hexadecimal 0F to 10": the numbers only where
// both texts are binary digits.
QString changeWords(const QString &name, const QString &before, const QString &after, int width);

// "hexadecimal 0F, decimal 15" where the text is binary digits, else nothing. Shortened as
// spokenText for speech, else whole.
QString readings(const QString &text, int width, bool forSpeech);

// "B Register: 00001111, hexadecimal 0F, decimal 15", "Data Lines: empty"; a text that is no
// binary number as it stands. Shortened as spokenText for speech, else whole.
QString stateLine(const QString &name, const QString &text, int width, bool forSpeech);
