// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/BitFlipClick.h"

#include "controls/TEdit.h"
#include "panel/BinaryNumber.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScopedValueRollback>

#include <limits>
#include <utility>

std::optional<QString> flippedDigit(const QString &text, int width, qsizetype index)
{
    if (index < 0 || index > std::numeric_limits<int>::max() || !bitAtCaret(text, width, int(index)))
        return std::nullopt;
    QString flipped = text;
    flipped[index] = text[index] == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
    return flipped;
}

BitFlipClick::BitFlipClick(const QHash<TEdit *, int> &widths, Flip flip, QObject *parent)
    : QObject(parent), widths(widths), flip(std::move(flip))
{
    for (auto field = widths.keyBegin(); field != widths.keyEnd(); ++field)
        (*field)->installEventFilter(this);
}

// The caret's rectangle (QLineEdit::cursorRect, as an input method asks for it) is centred
// on the caret.
qsizetype BitFlipClick::characterAtCaret(const TEdit *field, int x)
{
    const qsizetype caret = field->cursorPosition();
    return x < field->inputMethodQuery(Qt::ImCursorRectangle).toRectF().center().x() ? caret - 1 : caret;
}

bool BitFlipClick::eventFilter(QObject *watched, QEvent *event)
{
    const auto type = event->type();
    if (pressing || (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick))
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    const Qt::KeyboardModifiers chord = mouse->modifiers() & ~Qt::KeypadModifier;
    // A field being destroyed is no TEdit any more by the time its last events come.
    auto *field = qobject_cast<TEdit *>(watched);
    if (!field || !widths.contains(field) || mouse->button() != Qt::LeftButton || chord != Qt::ControlModifier)
        return false;
    // The press places the caret as any press does, and where it went tells which character
    // lies under the mouse. Qt gives widgets a double click's second press as the double click
    // alone, which would select a word: that goes in as the press it is.
    QMouseEvent press(QEvent::MouseButtonPress, mouse->position(), mouse->scenePosition(), mouse->globalPosition(),
                      mouse->button(), mouse->buttons(), mouse->modifiers(), mouse->pointingDevice());
    {
        const QScopedValueRollback busy(pressing, true);
        QCoreApplication::sendEvent(field, &press);
    }
    const qsizetype digit = characterAtCaret(field, qRound(mouse->position().x()));
    if (flippedDigit(field->text(), widths.value(field), digit))
        flip(field, digit);
    else
        QApplication::beep();
    return true;
}
