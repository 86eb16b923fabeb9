// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/TEdit.h"

#include "appearance/Contrast.h"
#include "controls/ClassicMetricsStyle.h"
#include "controls/InsertionLimit.h"
#include "controls/LineEditInternals.h"
#include "controls/MergedFormats.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include <algorithm>
#include <limits>
#include <utility>

TEdit::TEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setStyle(ClassicMetricsStyle::instance());
    // QLineEdit's own limit (32767 by default) would also cut texts set by the program.
    QLineEdit::setMaxLength(std::numeric_limits<int>::max());
    applyPalette();
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (withinEdit)
            textUnsettled = true;
        else
            emit textSettled(text);
    });
}

// The whole text selected as the focus arrives, and the selection dropped as it leaves, are
// part of moving the focus: a screen reader told of them says "selected" before it names the
// field and "unselected" after it has left. QLineEdit tells of every selection change through
// its editing engine's signal, so that is held while these change it; the focus readout says
// what is selected.
template<typename Change>
void TEdit::changeSelectionUnheard(Change change)
{
    const QSignalBlocker unheard(LineEditInternals::editingEngine(this));
    change();
    update();
}

void TEdit::selectUnheard(int start, int length)
{
    changeSelectionUnheard([&] {
        if (length == 0)
            setCursorPosition(start);
        else
            setSelection(start, length);
    });
}

void TEdit::setText(const QString &text)
{
    // Replacing the text drops a selection with a selection change of its own; gone first, it
    // leaves none to tell of.
    if (hasSelectedText())
        changeSelectionUnheard([this] { deselect(); });
    QLineEdit::setText(text);
}

void TEdit::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    // The colours set here are copies of the palette's, made again when it changes.
    if (event->type() == QEvent::PaletteChange && !applyingPalette)
        applyPalette();
}

void TEdit::setUserLimit(int limit)
{
    userMaxLength = std::max(limit, 0);
}

void TEdit::setHidesSelection(bool hide)
{
    hideSelection = hide;
    applyPalette();
}

QColor TEdit::color() const
{
    return palette().color(QPalette::Base);
}

void TEdit::setColor(const QColor &color)
{
    background = color;
    applyPalette();
}

// Qt keeps the selection when the window loses activation and paints it with the inactive
// colours; a hidden selection is painted there in the field's own colours instead, so it
// comes back untouched when the window is active again. Only the roles changed here are the
// field's own: the rest follow the application's palette, and a new one (a colour scheme
// switched while the program runs) reaches the field as a change of its palette.
void TEdit::applyPalette()
{
    const QScopedValueRollback applying(applyingPalette, true);
    const QPalette scheme = QApplication::palette(this);
    QPalette own;
    if (background) {
        // A field of its own colour keeps the scheme's text where it is readable there.
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            own.setColor(group, QPalette::Base, *background);
            own.setColor(group, QPalette::Text, Contrast::readableOn(*background, scheme.color(group, QPalette::Text)));
        }
    }
    if (hideSelection) {
        const auto inactive = [&](QPalette::ColorRole role) {
            return own.isBrushSet(QPalette::Inactive, role) ? own.color(QPalette::Inactive, role)
                                                            : scheme.color(QPalette::Inactive, role);
        };
        own.setColor(QPalette::Inactive, QPalette::Highlight, inactive(QPalette::Base));
        own.setColor(QPalette::Inactive, QPalette::HighlightedText, inactive(QPalette::Text));
    }
    setPalette(own);
}

qsizetype TEdit::roomFor(qsizetype replaced) const
{
    if (userMaxLength == 0)
        return std::numeric_limits<qsizetype>::max();
    return userMaxLength - (text().size() - replaced);
}

void TEdit::insertWithinLimit(const QString &inserted)
{
    const QString fitting = fitToRoom(inserted, roomFor(selectedText().size()));
    if (fitting.isEmpty() && !inserted.isEmpty()) {
        emit inputRejected();
        return;
    }
    separateUndoStep();
    insert(fitting);
    separateUndoStep();
}

void TEdit::pasteWithinLimit(QClipboard::Mode mode)
{
    const QString clip = QGuiApplication::clipboard()->text(mode);
    if (!clip.isEmpty() || hasSelectedText())
        insertWithinLimit(clip);
}

// QLineEdit closes its undo step whenever the caret moves, and QLineEdit::insert opens none
// of its own; a step of the caret away and back keeps an insertion apart from the typing
// around it. Replacing a selection closes the step by itself.
void TEdit::separateUndoStep()
{
    if (hasSelectedText())
        return;
    const int caret = cursorPosition();
    const int away = caret > 0 ? caret - 1 : caret + 1;
    if (away > text().size())
        return;
    setCursorPosition(away);
    setCursorPosition(caret);
}

void TEdit::editBy(Route by, const std::function<void()> &edit)
{
    const QScopedValueRollback<std::optional<Route>> editing(route, by);
    {
        const QScopedValueRollback within(withinEdit, true);
        edit();
    }
    if (!withinEdit && std::exchange(textUnsettled, false))
        emit textSettled(text());
}

// QLineEdit lays its line out again whenever its formats are set, the same ones too.
void TEdit::setTextFormats(FormatLayer layer, const QList<QTextLayout::FormatRange> &formats)
{
    formatLayers[layer] = formats;
    if (!formatsHeldOff)
        drawLayers();
}

// The layers overlap (a change mark over digits spaced for the gaps), and QLineEdit's layout
// would merge them again for every run at every layout of the text.
void TEdit::drawLayers()
{
    QList<QTextLayout::FormatRange> layers;
    for (const auto &[ignored, own] : formatLayers)
        layers += own;
    const QList<QTextLayout::FormatRange> drawn = mergedFormats(layers);
    if (drawn != drawnFormats)
        drawFormats(drawn);
}

void TEdit::drawFormats(const QList<QTextLayout::FormatRange> &drawn)
{
    drawnFormats = drawn;
    QInputMethodEvent formatsOnly = LineEditInternals::formatsOnly(drawn, cursorPosition());
    {
        const QSignalBlocker unheard(LineEditInternals::editingEngine(this));
        QLineEdit::inputMethodEvent(&formatsOnly);
    }
    update();
}

// QLineEdit lays a typed character out with the formats of the text before it, which an
// insertion moves, and the layers' new ones lay the line out again. A line with formats costs
// two to four plain ones to lay out (every run of a format is shaped apart, its font looked up
// anew), so the formats are taken off first and drawn once the edit is done: two plain layouts
// and, where the new text has formats, one with them, in place of two with them.
void TEdit::typeWithFormatsOff(QKeyEvent *event)
{
    drawFormats({});
    {
        const QScopedValueRollback off(formatsHeldOff, true);
        typeWithinLimit(event);
    }
    drawLayers();
}

void TEdit::focusInEvent(QFocusEvent *event)
{
    // QLineEdit itself selects everything when the focus comes by Tab.
    changeSelectionUnheard([&] { QLineEdit::focusInEvent(event); });
    // Coming back to the window or from a context menu keeps the user's selection and caret.
    const auto reason = event->reason();
    const bool returning = reason == Qt::PopupFocusReason
        || (reason == Qt::ActiveWindowFocusReason && hadFocus);
    if (reason != Qt::MouseFocusReason && !returning)
        changeSelectionUnheard([this] { selectAll(); });
    hadFocus = true;
}

void TEdit::focusOutEvent(QFocusEvent *event)
{
    const int start = selectionStart();
    const int length = selectionLength();
    const bool caretAtStart = cursorPosition() == start;
    changeSelectionUnheard([&] {
        QLineEdit::focusOutEvent(event);
        // QLineEdit drops the selection; a field that shows it while away keeps it.
        if (!hideSelection && start >= 0 && !hasSelectedText()) {
            if (caretAtStart)
                setSelection(start + length, -length);
            else
                setSelection(start, length);
        }
    });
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
    std::optional<Route> released = route;
    if (event->button() == Qt::MiddleButton)
        released = Route::Paste;
    const QScopedValueRollback releasing(route, released);
    // The middle button pastes the primary selection, where the platform has one.
    if (userMaxLength > 0 && event->button() == Qt::MiddleButton && !isReadOnly()
        && QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        pasteWithinLimit(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
    const bool click = leftPressedInside && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        leftPressedInside = false;
    if (click)
        emit OnClick(this);
}

void TEdit::keyPressEvent(QKeyEvent *event)
{
    // The keyboard's way to the context menu in GTK and KDE programs, besides the Menu key.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        const QPoint caret = cursorRect().center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, caret, mapToGlobal(caret));
        QCoreApplication::sendEvent(this, &menu);
        event->accept();
        return;
    }
    const Route keyRoute = event->matches(QKeySequence::Paste) ? Route::Paste
        : event->matches(QKeySequence::Cut)                    ? Route::Cut
                                                               : Route::Typing;
    const QScopedValueRollback<std::optional<Route>> keys(route, keyRoute);
    // Overwriting (an edit by editBy) keeps the length, and so the formats' places.
    const QString typed = event->text();
    const Qt::KeyboardModifiers chord = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    const bool inserts = !typed.isEmpty() && typed.front().isPrint() && chord == Qt::NoModifier && !isReadOnly();
    if (inserts && !withinEdit && drawnFormats && !drawnFormats->isEmpty())
        typeWithFormatsOff(event);
    else
        typeWithinLimit(event);
}

void TEdit::typeWithinLimit(QKeyEvent *event)
{
    if (userMaxLength == 0 || isReadOnly())
        return QLineEdit::keyPressEvent(event);

    if (event->matches(QKeySequence::Paste)) {
        // As QLineEdit does on X11: Ctrl+Shift+Insert pastes the primary selection.
        const bool selection = event->key() == Qt::Key_Insert
            && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)
            && QGuiApplication::clipboard()->supportsSelection();
        pasteWithinLimit(selection ? QClipboard::Selection : QClipboard::Clipboard);
        event->accept();
        return;
    }

    const QString typed = event->text();
    const QString fitting = fitToRoom(typed, roomFor(selectedText().size()));
    if (typed.isEmpty() || !typed.front().isPrint() || fitting == typed)
        return QLineEdit::keyPressEvent(event);
    if (fitting.isEmpty()) {
        emit inputRejected();
        event->accept();
        return;
    }
    QKeyEvent fitted(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                     event->nativeVirtualKey(), event->nativeModifiers(), fitting,
                     event->isAutoRepeat(), event->count());
    QLineEdit::keyPressEvent(&fitted);
    event->setAccepted(fitted.isAccepted());
}

void TEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    if (!menu)
        return;
    using LineEditInternals::MenuEntry;
    // The edits of the menu, made again by their routes (a paste within the limit).
    const struct
    {
        MenuEntry entry;
        Route route;
        std::function<void()> edit;
    } edits[] = {{MenuEntry::Cut, Route::Cut, [this] { cut(); }},
                 {MenuEntry::Paste, Route::Paste, [this] {
                      if (userMaxLength > 0)
                          pasteWithinLimit();
                      else
                          paste();
                  }},
                 {MenuEntry::Delete, Route::Delete, [this] { del(); }}};
    for (const auto &[entry, by, edit] : edits) {
        if (QAction *action = LineEditInternals::menuEntry(menu, entry))
            LineEditInternals::reroute(action, this, [this, by = by, edit = edit] { editBy(by, edit); });
    }
    emit contextMenuOpening(menu);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TEdit::dropEvent(QDropEvent *event)
{
    const QScopedValueRollback<std::optional<Route>> dropping(route, Route::Drop);
    const QString dropped = event->mimeData()->text();
    if (userMaxLength == 0 || isReadOnly() || dropped.isNull())
        return QLineEdit::dropEvent(event);
    // QLineEdit drags its text as a copy only, so a drag from the field into itself is an
    // insertion as any drop is; QLineEdit drops the selection for it first.
    if (event->source() == this)
        deselect();

    const QString fitting = fitToRoom(dropped, roomFor(0));
    if (fitting.isEmpty()) {
        emit inputRejected();
        event->ignore();
        return;
    }
    QMimeData fittingData;
    fittingData.setText(fitting);
    QDropEvent fitted(event->position(), event->possibleActions(), &fittingData,
                      event->buttons(), event->modifiers());
    fitted.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&fitted);
    event->setDropAction(fitted.dropAction());
    event->setAccepted(fitted.isAccepted());
}

void TEdit::inputMethodEvent(QInputMethodEvent *event)
{
    // The input method's formats take the place of the layers'.
    drawnFormats.reset();
    const QScopedValueRollback<std::optional<Route>> composing(route, Route::Typing);
    const QString committed = event->commitString();
    if (userMaxLength == 0 || committed.isEmpty())
        return QLineEdit::inputMethodEvent(event);

    const QString fitting = fitToRoom(committed, roomFor(selectedText().size() + event->replacementLength()));
    if (fitting == committed)
        return QLineEdit::inputMethodEvent(event);
    emit inputRejected();
    QInputMethodEvent fitted(event->preeditString(), event->attributes());
    fitted.setCommitString(fitting, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&fitted);
    event->setAccepted(fitted.isAccepted());
}
