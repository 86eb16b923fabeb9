// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/RegisterHint.h"

#include "accessibility/FieldDescription.h"
#include "controls/TEdit.h"
#include "panel/BinaryNumber.h"
#include "panel/BitUnderCaret.h"
#include "panel/OverwriteTyping.h"
#include "panel/RegisterWords.h"

#include <QHelpEvent>
#include <QKeySequence>
#include <QToolTip>

#include <algorithm>

namespace {
// As many digits of each number as a tooltip shows comfortably, on lines of a few dozen.
constexpr int maxShownDigits = 300;
constexpr int digitsPerLine = 64;

QString shown(const QString &digits)
{
    QString lines = abbreviateDigits(digits, maxShownDigits);
    // The step is one more than a line's digits because the inserted line break takes a place too:
    // breaks go in at 64, 129 and so on. Exactly 64 digits get no break, and 128 get one, with
    // none left hanging at the end.
    for (qsizetype at = digitsPerLine; at < lines.size(); at += digitsPerLine + 1)
        lines.insert(at, QLatin1Char('\n'));
    return lines;
}

} // namespace

RegisterHint::RegisterHint(TEdit *field, const QString &name, int width, const QString &note,
                           const OverwriteTyping *typing)
    : QObject(field), field(field), name(name), note(note), width(width), typing(typing)
{
    field->installEventFilter(this);
    // The description is given a function rather than a text, so each call of it reads the field
    // as it then stands.
    new FieldDescription(field, [this] { return spokenValue(); });
}

std::optional<QString> RegisterHint::hexValue() const
{
    return fieldHex(field->text(), width);
}

QString RegisterHint::spokenValue() const
{
    const QString digits = field->text();
    const auto hex = hexValue();
    if (!hex)
        return QString();
    // binaryToDecimal's result is used unchecked, which rests on hexValue having found a number in
    // the same text; the test above has to stay ahead of it.
    return tr("value %1, hexadecimal %2")
        .arg(abbreviateDigits(*binaryToDecimal(digits), maxShownDigits), abbreviateDigits(*hex, maxShownDigits));
}

QString RegisterHint::readingLines() const
{
    QString lines = name;
    // A text that gives no reading leaves the name alone on the line.
    if (const auto reading = readBinary(field->text(), width)) {
        const QString &hex = reading->hex;
        const QString &decimal = reading->decimal;
        // Once either number needs more than one line, the decimal starts on a line of its own.
        // Hexadecimal 0F and decimal 15 stay together as ": 0x0F = 15".
        const bool wraps = hex.size() > digitsPerLine || decimal.size() > digitsPerLine;
        lines += QStringLiteral(": 0x") + shown(hex) + (wraps ? QStringLiteral("\n= ") : QStringLiteral(" = "))
            + shown(decimal);
        if (const QString further = furtherReadingsLine(*reading); !further.isEmpty())
            lines += QLatin1Char('\n') + further;
    }
    return lines;
}

QString RegisterHint::closingLines() const
{
    QString lines;
    if (!note.isEmpty())
        lines += note + QLatin1Char('\n');
    lines += tr("%1 undoes the last change in the panel; %2 shows this hint.")
                 .arg(QKeySequence(QKeySequence::Undo).toString(QKeySequence::NativeText),
                      QKeySequence(Qt::CTRL | Qt::Key_F1).toString(QKeySequence::NativeText));
    // `typing` may be null, and the hint then says nothing of overwriting. The mode is asked for
    // at each call, so the line follows the switch.
    if (typing) {
        const QString insertKey = QKeySequence(Qt::Key_Insert).toString(QKeySequence::NativeText);
        lines += QLatin1Char('\n')
            + (typing->isOn() ? tr("Typing overwrites; %1 switches to inserting.").arg(insertKey)
                              : tr("Typing inserts; %1 switches to overwriting.").arg(insertKey));
    }
    lines += QLatin1Char('\n') + tr("Ctrl+click on a digit flips its bit.");
    return lines;
}

// Only the field with the focus has a caret to speak of.
std::optional<int> RegisterHint::caretBit() const
{
    if (!field->hasFocus())
        return std::nullopt;
    return bitAtCaret(field->text(), width, field->cursorPosition());
}

// The bit numbers over the digits, a pair's in two rows (tens, then units), and a mark under
// the digit right of the caret.
QString RegisterHint::bitRows() const
{
    QString tens;
    QString units;
    // For a width of 12 the units read 109876543210 and the tens are 11 followed by ten spaces. A
    // column is one character wide, which holds for bits up to 99 and keeps the numbers over the
    // digits when the text has `width` of them.
    for (int bit = width - 1; bit >= 0; --bit) {
        tens += bit >= 10 ? QChar(u'0' + bit / 10) : QChar(u' ');
        units += QChar(u'0' + bit % 10);
    }
    // Up to ten bits, the highest is 9 and the row of tens would be blank, so it is left out.
    QString rows = width > 10 ? tens + QLatin1Char('\n') : QString();
    // As many spaces as the caret has digits to its left: at position 3 the mark stands under the
    // fourth digit.
    return rows + units + QLatin1Char('\n') + field->text() + QLatin1Char('\n')
        + QString(field->cursorPosition(), QLatin1Char(' ')) + QLatin1Char('^');
}

QString RegisterHint::text() const
{
    const auto bit = caretBit();
    if (!bit)
        return readingLines() + QLatin1Char('\n') + closingLines();
    // Rich text, for the one part that needs a fixed-width font.
    const auto paragraph = [](const QString &lines) {
        // Escaped before the line breaks become tags, as the tags themselves would be escaped
        // otherwise.
        return QStringLiteral("<p style=\"white-space:pre\">") + lines.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"))
            + QStringLiteral("</p>");
    };
    return paragraph(readingLines()) + QStringLiteral("<pre>") + bitRows().toHtmlEscaped() + QStringLiteral("</pre>")
        + paragraph(BitUnderCaret::words(*bit) + QLatin1Char('\n') + closingLines());
}

QString RegisterHint::spokenHint() const
{
    // The tooltip's words without the rows of bit numbers, which mean something only when seen in
    // columns. The parts end in line breaks as on screen, and these all turn into spaces at the
    // end.
    QString lines = readingLines() + QLatin1Char('\n');
    if (const auto bit = caretBit())
        lines += BitUnderCaret::words(*bit) + QLatin1Char('\n');
    lines += closingLines();
    return lines.replace(QLatin1Char('\n'), QLatin1Char(' '));
}

bool RegisterHint::eventFilter(QObject *watched, QEvent *event)
{
    // The text is made anew for each tooltip event, so it shows the present digits, caret and
    // typing mode. Returning true keeps the event from the field, which would otherwise handle it
    // as well.
    if (watched == field && event->type() == QEvent::ToolTip) {
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), text(), field);
        return true;
    }
    return QObject::eventFilter(watched, event);
}
