// SPDX-License-Identifier: GPL-3.0-or-later
#include "RegisterHint.h"

#include "BinaryNumber.h"
#include "RegisterWords.h"
#include "TEdit.h"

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
    for (qsizetype at = digitsPerLine; at < lines.size(); at += digitsPerLine + 1)
        lines.insert(at, QLatin1Char('\n'));
    return lines;
}

} // namespace

RegisterHint::RegisterHint(TEdit *field, const QString &name, int width, const QString &note)
    : QObject(field), field(field), name(name), note(note), width(width)
{
    field->installEventFilter(this);
    field->setDescriber([this] { return spokenValue(); });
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
    return tr("value %1, hexadecimal %2")
        .arg(abbreviateDigits(*binaryToDecimal(digits), maxShownDigits), abbreviateDigits(*hex, maxShownDigits));
}

QString RegisterHint::text() const
{
    QString hint = name;
    const QString digits = field->text();
    if (const auto reading = readBinary(digits, width)) {
        const QString &hex = reading->hex;
        const QString &decimal = reading->decimal;
        const bool wraps = hex.size() > digitsPerLine || decimal.size() > digitsPerLine;
        hint += QStringLiteral(": 0x") + shown(hex) + (wraps ? QStringLiteral("\n= ") : QStringLiteral(" = "))
            + shown(decimal);
        if (const QString further = furtherReadingsLine(*reading); !further.isEmpty())
            hint += QLatin1Char('\n') + further;
    }
    if (!note.isEmpty())
        hint += QLatin1Char('\n') + note;
    hint += QLatin1Char('\n')
        + tr("%1 undoes the last change in the panel; %2 shows this hint.")
              .arg(QKeySequence(QKeySequence::Undo).toString(QKeySequence::NativeText),
                   QKeySequence(Qt::CTRL | Qt::Key_F1).toString(QKeySequence::NativeText));
    return hint;
}

bool RegisterHint::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == field && event->type() == QEvent::ToolTip) {
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), text(), field);
        return true;
    }
    return QObject::eventFilter(watched, event);
}
