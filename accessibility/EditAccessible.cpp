// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditAccessible.h"

#include "TEdit.h"

#include <QFontMetrics>

EditAccessible::EditAccessible(TEdit *edit)
    : QAccessibleWidget(edit, QAccessible::EditableText)
{
}

TEdit *EditAccessible::edit() const
{
    return static_cast<TEdit *>(widget());
}

void *EditAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString EditAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Value)
        return edit()->text();
    if (kind == QAccessible::Description && edit()->accessibleDescription().isEmpty())
        return edit()->description();
    return QAccessibleWidget::text(kind);
}

QAccessible::State EditAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.readOnly = edit()->isReadOnly();
    state.selectableText = true;
    return state;
}

void EditAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !edit()->hasSelectedText())
        return;
    *startOffset = edit()->selectionStart();
    *endOffset = edit()->selectionEnd();
}

int EditAccessible::selectionCount() const
{
    return edit()->hasSelectedText() ? 1 : 0;
}

void EditAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void EditAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        edit()->deselect();
}

void EditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        edit()->setSelection(startOffset, endOffset - startOffset);
}

int EditAccessible::cursorPosition() const
{
    return edit()->cursorPosition();
}

void EditAccessible::setCursorPosition(int position)
{
    edit()->setCursorPosition(position);
}

QString EditAccessible::text(int startOffset, int endOffset) const
{
    if (startOffset > endOffset)
        return QString();
    return edit()->text().mid(startOffset, endOffset - startOffset);
}

// An offset of -2 asks about the caret.
QString EditAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int *startOffset, int *endOffset) const
{
    return QAccessibleTextInterface::textBeforeOffset(offset == -2 ? cursorPosition() : offset,
                                                      boundaryType, startOffset, endOffset);
}

QString EditAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                        int *startOffset, int *endOffset) const
{
    return QAccessibleTextInterface::textAfterOffset(offset == -2 ? cursorPosition() : offset,
                                                     boundaryType, startOffset, endOffset);
}

QString EditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                     int *startOffset, int *endOffset) const
{
    return QAccessibleTextInterface::textAtOffset(offset == -2 ? cursorPosition() : offset,
                                                  boundaryType, startOffset, endOffset);
}

int EditAccessible::characterCount() const
{
    return edit()->text().size();
}

QRect EditAccessible::characterRect(int offset) const
{
    const QString character = text(offset, offset + 1);
    if (character.isEmpty())
        return QRect();
    // The caret placed before the character shows where it starts.
    const QFontMetrics metrics(edit()->font());
    const int x = metrics.horizontalAdvance(edit()->text().left(offset));
    QRect rect(x + edit()->textMargins().left(), edit()->textMargins().top(),
               metrics.horizontalAdvance(character), metrics.height());
    rect.moveTo(edit()->mapToGlobal(rect.topLeft()));
    return rect;
}

int EditAccessible::offsetAtPoint(const QPoint &point) const
{
    return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
}

void EditAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    edit()->setCursorPosition(endIndex);
    edit()->setCursorPosition(startIndex);
}

QString EditAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

void EditAccessible::deleteText(int startOffset, int endOffset)
{
    edit()->setSelection(startOffset, endOffset - startOffset);
    edit()->del();
}

void EditAccessible::insertText(int offset, const QString &text)
{
    edit()->setCursorPosition(offset);
    edit()->insertWithinLimit(text);
}

void EditAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    edit()->setSelection(startOffset, endOffset - startOffset);
    edit()->insertWithinLimit(text);
}
