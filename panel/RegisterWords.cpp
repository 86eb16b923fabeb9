// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/RegisterWords.h"

#include "panel/BinaryNumber.h"

#include <QCoreApplication>
#include <QStringList>

namespace {
// As many characters of a text as are worth hearing.
constexpr int spokenCharacters = 40;

// The context of this file's words, for lupdate and the translations.
struct RegisterWords
{
    // Gives the struct a static tr() whose context is the name "RegisterWords". The
    // QT_TRANSLATE_NOOP labels below carry the same name, and the two must stay equal or the
    // labels would not be found in a translation.
    Q_DECLARE_TR_FUNCTIONS(RegisterWords)
};

// The order of the rows is the order in which the readings are listed.
constexpr struct
{
    // Kept untranslated, since the table is a constant; furtherReadings() translates it at each
    // call, when a translator can be installed.
    const char *label;
    // A plain function pointer, so the row lambdas can capture nothing. An empty result means the
    // text has no such reading, and the row is left out.
    std::optional<QString> (*value)(const BinaryReading &);
} furtherReadingRows[] = {
    {QT_TRANSLATE_NOOP("RegisterWords", "signed"),
     [](const BinaryReading &reading) {
         // Tests whether a signed value is there, not whether it is nonzero: 0 still gives "0".
         return reading.signedValue ? std::optional(QString::number(*reading.signedValue)) : std::nullopt;
     }},
    {QT_TRANSLATE_NOOP("RegisterWords", "octal"), [](const BinaryReading &reading) { return reading.octal; }},
    {QT_TRANSLATE_NOOP("RegisterWords", "split octal"), [](const BinaryReading &reading) { return reading.splitOctal; }},
    {QT_TRANSLATE_NOOP("RegisterWords", "ASCII"), [](const BinaryReading &reading) { return reading.character; }},
};

QString joined(const QList<NamedReading> &readings)
{
    QStringList words;
    for (const auto &[label, value] : readings)
        words << label + QLatin1Char(' ') + value;
    return words.join(QStringLiteral(", "));
}
} // namespace

QList<NamedReading> furtherReadings(const BinaryReading &reading)
{
    QList<NamedReading> readings;
    for (const auto &row : furtherReadingRows) {
        // A row without a value adds nothing, not even its label.
        if (const auto value = row.value(reading))
            readings.append({RegisterWords::tr(row.label), *value});
    }
    return readings;
}

QString furtherReadingsLine(const BinaryReading &reading)
{
    return joined(furtherReadings(reading));
}

// The one place where speech gets a word for an empty text.
QString spokenText(const QString &text)
{
    return text.isEmpty() ? RegisterWords::tr("empty") : abbreviateDigits(text, spokenCharacters);
}

QString changeWords(const QString &name, const QString &before, const QString &after, int width)
{
    // One arg() call with three strings fills all places in a single pass, so a "%2" standing in a
    // field's text is not taken for a placeholder.
    QString words = RegisterWords::tr("%1 %2 to %3").arg(name, spokenText(before), spokenText(after));
    const auto readingBefore = readBinary(before, width);
    const auto readingAfter = readBinary(after, width);
    // One text that is no binary number is enough to leave out all numbers: a change from empty to
    // 00001111 is told by its texts alone.
    if (readingBefore && readingAfter) {
        words += RegisterWords::tr(", %1 to %2, hexadecimal %3 to %4")
                     .arg(spokenText(readingBefore->decimal), spokenText(readingAfter->decimal),
                          spokenText(readingBefore->hex), spokenText(readingAfter->hex));
        if (const QString further = furtherReadingsLine(*readingAfter); !further.isEmpty())
            words += QStringLiteral(", ") + further;
    }
    return words;
}

QString flipWords(const QString &name, int bit, const QString &after, int width)
{
    const auto reading = readBinary(after, width);
    // Bits count from the right, characters from the left: in 00001000 bit 3 is character 8 - 1 -
    // 3 = 4, the '1'. The bit must lie between 0 and the text's size less one.
    const bool set = after[after.size() - 1 - bit] == QLatin1Char('1');
    return (set ? RegisterWords::tr("%1 bit %2 set, %3, %4") : RegisterWords::tr("%1 bit %2 cleared, %3, %4"))
        .arg(name)
        .arg(bit)
        .arg(after, reading ? reading->decimal : QString());
}

QString readings(const QString &text, int width, bool forSpeech)
{
    const auto shown = [forSpeech](const QString &part) { return forSpeech ? spokenText(part) : part; };
    const auto reading = readBinary(text, width);
    // The empty result is what stateLine() tests to leave out the comma as well.
    if (!reading)
        return QString();
    QString values =
        RegisterWords::tr("hexadecimal %1, decimal %2").arg(shown(reading->hex), shown(reading->decimal));
    if (const QString further = furtherReadingsLine(*reading); !further.isEmpty())
        values += QStringLiteral(", ") + further;
    return values;
}

QString stateLine(const QString &name, const QString &text, int width, bool forSpeech)
{
    // Needed for a report, where the text is not passed through spokenText() and would leave
    // nothing after the colon.
    if (text.isEmpty())
        return RegisterWords::tr("%1: empty").arg(name);
    QString line = RegisterWords::tr("%1: %2").arg(name, forSpeech ? spokenText(text) : text);
    if (const QString values = readings(text, width, forSpeech); !values.isEmpty())
        line += QLatin1String(", ") + values;
    return line;
}
