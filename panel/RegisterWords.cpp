// SPDX-License-Identifier: GPL-3.0-or-later
#include "RegisterWords.h"

#include "BinaryNumber.h"

#include <QCoreApplication>

namespace {
// As many characters of a text as are worth hearing.
constexpr int spokenCharacters = 40;

QString tr(const char *text)
{
    return QCoreApplication::translate("RegisterWords", text);
}
} // namespace

QString spokenText(const QString &text)
{
    return text.isEmpty() ? tr("empty") : abbreviateDigits(text, spokenCharacters);
}

QString changeWords(const QString &name, const QString &before, const QString &after, int width)
{
    QString words = tr("%1 %2 to %3").arg(name, spokenText(before), spokenText(after));
    const auto hexBefore = fieldHex(before, width);
    const auto hexAfter = fieldHex(after, width);
    if (hexBefore && hexAfter) {
        words += tr(", %1 to %2, hexadecimal %3 to %4")
                     .arg(spokenText(*binaryToDecimal(before)), spokenText(*binaryToDecimal(after)),
                          spokenText(*hexBefore), spokenText(*hexAfter));
    }
    return words;
}

QString readings(const QString &text, int width, bool forSpeech)
{
    const auto shown = [forSpeech](const QString &part) { return forSpeech ? spokenText(part) : part; };
    if (const auto hex = fieldHex(text, width))
        return tr("hexadecimal %1, decimal %2").arg(shown(*hex), shown(*binaryToDecimal(text)));
    return QString();
}

QString stateLine(const QString &name, const QString &text, int width, bool forSpeech)
{
    if (text.isEmpty())
        return tr("%1: empty").arg(name);
    QString line = tr("%1: %2").arg(name, forSpeech ? spokenText(text) : text);
    if (const QString values = readings(text, width, forSpeech); !values.isEmpty())
        line += QLatin1String(", ") + values;
    return line;
}
