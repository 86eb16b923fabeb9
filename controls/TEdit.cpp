#include "TEdit.h"

#include "ClassicMetricsStyle.h"
#include "InsertionLimit.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QValidator>

#include <algorithm>
#include <limits>

// Every change of the text, typed, pasted, dropped, undone or set, passes through the
// validator, so this is where the user's limit is kept; setText passes untouched.
class UserInputLimit : public QValidator
{
public:
    explicit UserInputLimit(TEdit *edit)
        : QValidator(edit), edit(edit), accepted(edit->text())
    {
    }

    State validate(QString &input, int &pos) const override
    {
        if (!edit->settingText) {
            if (const auto limited = limitInsertion(accepted, input, pos, edit->userMaxLength)) {
                if (limited->text == accepted)
                    return Invalid; // nothing fits: the line edit undoes the keystroke itself
                input = limited->text;
                pos = limited->cursor;
            }
        }
        accepted = input;
        return Acceptable;
    }

private:
    TEdit *edit;
    mutable QString accepted; // the text as it stood after the last change
};

TEdit::TEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setStyle(ClassicMetricsStyle::instance());
    // QLineEdit's own limit (32767 by default) would also cut texts set by the program.
    QLineEdit::setMaxLength(std::numeric_limits<int>::max());
}

void TEdit::setUserLimit(int limit)
{
    // Only a limited edit pays for the check.
    userMaxLength = std::max(limit, 0);
    if (userMaxLength > 0 && !validator())
        setValidator(new UserInputLimit(this));
    else if (userMaxLength == 0 && validator())
        delete validator();
}

void TEdit::setText(const QString &text)
{
    settingText = true;
    QLineEdit::setText(text);
    settingText = false;
}

QColor TEdit::color() const
{
    return palette().color(QPalette::Base);
}

void TEdit::setColor(const QColor &color)
{
    QPalette colored = palette();
    colored.setColor(QPalette::Base, color);
    setPalette(colored);
}

void TEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // Coming back to the window or from a context menu keeps the user's selection and caret.
    const auto reason = event->reason();
    const bool returning = reason == Qt::PopupFocusReason
        || (reason == Qt::ActiveWindowFocusReason && hadFocus);
    if (reason != Qt::MouseFocusReason && !returning)
        selectAll();
    hadFocus = true;
}

void TEdit::focusOutEvent(QFocusEvent *event)
{
    const int start = selectionStart();
    const int length = selectionLength();
    const bool caretAtStart = cursorPosition() == start;
    QLineEdit::focusOutEvent(event);
    if (!hideSelection && start >= 0 && !hasSelectedText()) {
        if (caretAtStart)
            setSelection(start + length, -length);
        else
            setSelection(start, length);
    }
}

void TEdit::mousePressEvent(QMouseEvent *event)
{
    leftPressedInside = event->button() == Qt::LeftButton;
    QLineEdit::mousePressEvent(event);
}

void TEdit::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click is a click of its own.
    leftPressedInside = event->button() == Qt::LeftButton;
    QLineEdit::mouseDoubleClickEvent(event);
}

void TEdit::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    const bool click = leftPressedInside && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        leftPressedInside = false;
    if (click)
        emit OnClick(this);
}
