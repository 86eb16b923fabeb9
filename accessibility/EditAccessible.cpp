// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility/EditAccessible.h"

#include "accessibility/FieldDescription.h"
#include "controls/TEdit.h"

#include <QFontMetrics>

#include <algorithm>
#include <utility>

namespace {

// A screen reader's offsets taken to the text: an end of -1 is the end of the text (as Qt's
// bridge reads it when it copies), any other offset the nearest one within the text.
std::pair<int, int> clamped(const QString &text, int startOffset, int endOffset)
{
    const int length = int(text.size());
    if (endOffset == -1)
        endOffset = length;
    return {std::clamp(startOffset, 0, length), std::clamp(endOffset, 0, length)};
}

// The same, a reversed range taken in order.
std::pair<int, int> ordered(const QString &text, int startOffset, int endOffset)
{
    const auto [start, end] = clamped(text, startOffset, endOffset);
    return std::minmax(start, end);
}

} // namespace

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
        return FieldDescription::of(edit());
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

// The caret goes to the end offset, before the start where the range is reversed.
void EditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    const auto [start, end] = clamped(edit()->text(), startOffset, endOffset);
    edit()->setSelection(start, end - start);
}

int EditAccessible::cursorPosition() const
{
    return edit()->cursorPosition();
}

void EditAccessible::setCursorPosition(int position)
{
    edit()->setCursorPosition(clamped(edit()->text(), position, position).first);
}

// Qt's bridge cuts and copies what this gives, so it must be what deleteText deletes.
QString EditAccessible::text(int startOffset, int endOffset) const
{
    const QString whole = edit()->text();
    const auto [start, end] = ordered(whole, startOffset, endOffset);
    return whole.mid(start, end - start);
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
    const auto [start, end] = clamped(edit()->text(), startIndex, endIndex);
    edit()->setCursorPosition(end);
    edit()->setCursorPosition(start);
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
    const auto [start, end] = ordered(edit()->text(), startOffset, endOffset);
    if (start == end)
        return;
    edit()->editBy(TEdit::Route::ScreenReaderDeletion, [&] {
        edit()->setSelection(start, end - start);
        edit()->del();
    });
}

// Qt's bridge lengthens the text to the length the screen reader gives, in bytes, with
// whatever lay in memory past it (QString::resize leaves it uninitialised, from Qt 6.4 to
// at least 6.8), right after the string's terminating null. A text from D-Bus has no null
// of its own, so what follows the first one was never sent.
void EditAccessible::insertText(int offset, const QString &text)
{
    const QString sent = text.left(text.indexOf(QChar::Null));
    if (sent.isEmpty())
        return;
    edit()->editBy(TEdit::Route::ScreenReaderInsertion, [&] {
        edit()->setCursorPosition(clamped(edit()->text(), offset, offset).first);
        edit()->insertWithinLimit(sent);
    });
}

void EditAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    const auto [start, end] = ordered(edit()->text(), startOffset, endOffset);
    if (start == end && text.isEmpty())
        return;
    edit()->editBy(TEdit::Route::ScreenReaderInsertion, [&] {
        edit()->setSelection(start, end - start);
        edit()->insertWithinLimit(text);
    });
}
