// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/PanelText.h"

#include <QCoreApplication>
#include <QHash>

#include <optional>

namespace {

// The context of this file's words, for lupdate and the translations.
struct PanelText
{
    Q_DECLARE_TR_FUNCTIONS(PanelText)
};

// Characters that would not survive a clipboard, an editor or a line split as they are.
bool needsCodeEscape(const QString &text, qsizetype at)
{
    const char16_t unit = text.at(at).unicode();
    if (unit < 0x20 || (unit >= 0x7f && unit <= 0x9f) || unit == 0x2028 || unit == 0x2029 || unit == 0xfeff)
        return true;
    // A surrogate is judged by its neighbour: a high one with a low one right after it stands as
    // it is, and so does that low one when its turn comes. At either end of the text the missing
    // neighbour counts as no pair.
    if (QChar::isHighSurrogate(unit))
        return at + 1 >= text.size() || !text.at(at + 1).isLowSurrogate();
    if (QChar::isLowSurrogate(unit))
        return at == 0 || !text.at(at - 1).isHighSurrogate();
    return false;
}

struct Quoted
{
    QString text;
    qsizetype end = 0; // just after the closing quote
};

// The text quoted from `from`, which holds the opening quote; or why not.
std::optional<Quoted> unquote(QStringView line, qsizetype from, QString &why)
{
    // Only a closing quote returns a text. Both breaks below mean the line ran out first and lead
    // to the refusal after the loop; each nullopt leaves its reason in `why`.
    Quoted quoted;
    qsizetype at = from + 1;
    while (at < line.size()) {
        // What stands up to the next quote or backslash goes in as it is, at once.
        qsizetype plain = at;
        while (plain < line.size() && line.at(plain) != QLatin1Char('"') && line.at(plain) != QLatin1Char('\\'))
            ++plain;
        quoted.text += line.sliced(at, plain - at);
        at = plain;
        if (at == line.size())
            break;
        if (line.at(at) == QLatin1Char('"')) {
            quoted.end = at + 1;
            return quoted;
        }
        // Steps from the backslash to the character it escapes; a backslash that ends the line has
        // none and counts as a missing closing quote.
        if (++at == line.size())
            break;
        switch (line.at(at).unicode()) {
        case '"': quoted.text += QLatin1Char('"'); break;
        case '\\': quoted.text += QLatin1Char('\\'); break;
        case 'n': quoted.text += QLatin1Char('\n'); break;
        case 'r': quoted.text += QLatin1Char('\r'); break;
        case 't': quoted.text += QLatin1Char('\t'); break;
        case 'b': quoted.text += QLatin1Char('\b'); break;
        case 'f': quoted.text += QLatin1Char('\f'); break;
        case '/': quoted.text += QLatin1Char('/'); break;
        case 'u': {
            // Here `at` is on the u, so the digits are at + 1 to at + 4 and the last of them must
            // still be inside the line. The check comes first because the loop below reads those
            // places.
            bool isHex = at + 4 < line.size();
            const uint unit = isHex ? line.mid(at + 1, 4).toUInt(&isHex, 16) : 0;
            // toUInt takes a sign or spaces that are no digits of ours.
            for (qsizetype digit = at + 1; isHex && digit <= at + 4; ++digit)
                isHex = QStringLiteral("0123456789abcdefABCDEF").contains(line.at(digit));
            if (!isHex) {
                why = PanelText::tr("\\u takes four hexadecimal digits");
                return std::nullopt;
            }
            // One code unit goes in unchecked, so a pair written as two escapes joins up again and
            // a lone surrogate stays lone.
            quoted.text += QChar(char16_t(unit));
            // Leaves `at` on the last digit; the step after the switch then passes it, as it
            // passes the single letter of the other escapes.
            at += 4;
            break;
        }
        default:
            why = PanelText::tr("unknown escape \\%1").arg(line.at(at));
            return std::nullopt;
        }
        ++at;
    }
    why = PanelText::tr("the closing quote is missing");
    return std::nullopt;
}

} // namespace

QString quotedText(const QString &text)
{
    QString quoted;
    quoted.reserve(text.size() + 2);
    quoted += QLatin1Char('"');
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text.at(at);
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\') + c;
        else if (c == QLatin1Char('\n'))
            quoted += QLatin1String("\\n");
        else if (c == QLatin1Char('\r'))
            quoted += QLatin1String("\\r");
        else if (c == QLatin1Char('\t'))
            quoted += QLatin1String("\\t");
        else if (needsCodeEscape(text, at))
            quoted += QLatin1String("\\u") + QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0'));
        else
            quoted += c;
    }
    quoted += QLatin1Char('"');
    return quoted;
}

QString panelTextLine(const QString &name, const QString &text, const QString &readings)
{
    // The name goes in unescaped, while readPanelText cuts a line at its first colon and trims
    // what stands before it. A name therefore reads back only if it holds no colon or line break
    // and has no space at its ends.
    QString line = name + QLatin1String(": ") + quotedText(text);
    if (!readings.isEmpty())
        line += QLatin1String(", ") + readings;
    return line;
}

FieldNames::FieldNames(const QList<NamedField> &fields)
    : named(fields)
{
    // Where two names fold to the same one, the later field replaces the earlier.
    for (qsizetype index = 0; index < fields.size(); ++index) {
        for (const QString &name : fields[index].names)
            byFoldedName.insert(name.toCaseFolded(), index);
    }
    // A second pass, because the folded names must be complete first. With field 0 named "Ab" and
    // field 1 named "AB", both spellings lead to field 1, just as "ab" does.
    for (const NamedField &field : fields) {
        for (const QString &name : field.names)
            bySpelling.insert(name, byFoldedName.value(name.toCaseFolded()));
    }
}

std::optional<qsizetype> FieldNames::find(const QString &name) const
{
    if (const auto spelt = bySpelling.constFind(name); spelt != bySpelling.constEnd())
        return *spelt;
    if (const auto folded = byFoldedName.constFind(name.toCaseFolded()); folded != byFoldedName.constEnd())
        return *folded;
    return std::nullopt;
}

PanelTextReading readPanelText(const QString &panelText, const QList<NamedField> &fields, qsizetype maxBytes)
{
    // Builds the name tables for this one call; a caller that reads often keeps a FieldNames and
    // uses the other overload.
    return readPanelText(panelText, FieldNames(fields), maxBytes);
}

PanelTextReading readPanelText(const QString &panelText, const FieldNames &names, qsizetype maxBytes)
{
    const auto refused = [](const QString &why) { return PanelTextReading{{}, why}; };
    // Counts two bytes a UTF-16 unit, so a bound of 1 MiB admits 524,288 units, and a text exactly
    // at the bound is still read.
    if (panelText.size() * qsizetype(sizeof(QChar)) > maxBytes)
        return refused(
            PanelText::tr("the text is larger than the history's bound of %L1 MiB").arg(maxBytes >> 20));

    const QList<NamedField> &fields = names.fields();
    // From a field's index to the line that named it. Going by index catches a field given twice
    // under two different names.
    QHash<qsizetype, qsizetype> namedOnLine;
    PanelTextReading reading;
    qsizetype lineNumber = 0;
    for (QStringView line : QStringView(panelText).split(QLatin1Char('\n'))) {
        // Counted before blank lines are skipped, so that a refusal gives the line's number as an
        // editor shows it.
        ++lineNumber;
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        const auto onLine = [lineNumber](const QString &why) {
            return PanelText::tr("line %1: %2").arg(lineNumber).arg(why);
        };
        // The first colon ends the name, so colons inside the quoted text do no harm.
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon < 0)
            return refused(onLine(PanelText::tr("no colon after a register's name")));
        const QString name = line.first(colon).trimmed().toString();
        if (name.isEmpty())
            return refused(onLine(PanelText::tr("no register's name before the colon")));
        qsizetype quote = colon + 1;
        while (quote < line.size() && line.at(quote).isSpace())
            ++quote;
        if (quote == line.size() || line.at(quote) != QLatin1Char('"'))
            return refused(onLine(PanelText::tr("the text after %1 is not in double quotes").arg(name)));
        QString why;
        const auto quoted = unquote(line, quote, why);
        if (!quoted)
            return refused(onLine(why));
        const QStringView rest = line.sliced(quoted->end).trimmed();
        if (!rest.isEmpty() && !rest.startsWith(QLatin1Char(',')))
            return refused(
                onLine(PanelText::tr("after the closing quote only a comma and the readings may follow")));

        // Looked up after the quoting has been checked, so a line with both faults is refused for
        // its form.
        const std::optional<qsizetype> found = names.find(name);
        if (!found)
            return refused(onLine(PanelText::tr("no register named %1").arg(name)));
        const NamedField &field = fields[*found];
        if (const auto earlier = namedOnLine.constFind(*found); earlier != namedOnLine.constEnd())
            return refused(
                onLine(PanelText::tr("%1 named twice, first on line %2").arg(field.names.front()).arg(*earlier)));
        namedOnLine.insert(*found, lineNumber);
        if (field.limit > 0 && quoted->text.size() > field.limit) {
            return refused(onLine(PanelText::tr("%1 takes at most %L2 characters, not %L3")
                                      .arg(field.names.front())
                                      .arg(field.limit)
                                      .arg(quoted->text.size())));
        }
        reading.texts.append({*found, quoted->text});
    }
    if (reading.texts.isEmpty())
        return refused(PanelText::tr("the text names no register"));
    return reading;
}
