#include "RegisterHint.h"

#include "BinaryStep.h"
#include "TEdit.h"

#include <QHelpEvent>
#include <QToolTip>

#include <algorithm>

RegisterHint::RegisterHint(TEdit *field, const QString &name, int width, const QString &note)
    : QObject(field), field(field), name(name), note(note), width(width)
{
    field->installEventFilter(this);
}

QString RegisterHint::text() const
{
    QString hint = name;
    const QString digits = field->text();
    if (const auto value = binaryValue(digits)) {
        const int hexDigits = (std::max<int>(width, digits.size()) + 3) / 4;
        hint += QStringLiteral(": 0x%1 = %2")
                    .arg(QString::number(*value, 16).toUpper().rightJustified(hexDigits, QLatin1Char('0')))
                    .arg(*value);
    }
    if (!note.isEmpty())
        hint += QLatin1Char('\n') + note;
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
