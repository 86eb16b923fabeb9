// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/HistoryKeys.h"

#include "controls/LineEditInternals.h"
#include "controls/TEdit.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QUndoStack>

// Filters the fields' key events and rewires their context menus so that undo and redo go to the
// window's actions. A matching key is withheld from the field at both stages, the shortcut
// override and the key press. The menu is adjusted as it opens, so its entries show what the
// history allows at that moment.
HistoryKeys::HistoryKeys(const QList<TEdit *> &fields, const QUndoStack *history, QAction *undo, QAction *redo,
                         QObject *parent)
    : QObject(parent), history(history), undoAction(undo), redoAction(redo)
{
    for (TEdit *field : fields) {
        field->installEventFilter(this);
        connect(field, &TEdit::contextMenuOpening, this, &HistoryKeys::takeMenuEntries);
    }
}

bool HistoryKeys::isHistoryKey(const QKeyEvent *event) const
{
    const auto matches = [event](const QAction *action) {
        return action->shortcuts().contains(QKeySequence(event->keyCombination()));
    };
    return event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)
        || matches(undoAction) || matches(redoAction);
}

// A key the field does not override goes to the window's shortcuts; should one still reach
// the field, the field's own undo never sees it.
bool HistoryKeys::eventFilter(QObject *watched, QEvent *event)
{
    const auto type = event->type();
    if ((type == QEvent::ShortcutOverride || type == QEvent::KeyPress)
        && isHistoryKey(static_cast<QKeyEvent *>(event))) {
        // An ignored ShortcutOverride lets Qt go on to the window's shortcuts; an accepted
        // KeyPress stops here instead of passing to the parent widget.
        event->setAccepted(type == QEvent::KeyPress);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void HistoryKeys::takeMenuEntries(QMenu *menu) const
{
    using LineEditInternals::MenuEntry;
    const struct
    {
        MenuEntry entry;
        QAction *window;
        bool available;
    } entries[] = {{MenuEntry::Undo, undoAction, history->canUndo()},
                   {MenuEntry::Redo, redoAction, history->canRedo()}};
    for (const auto &[entry, window, available] : entries) {
        QAction *action = LineEditInternals::menuEntry(menu, entry);
        if (!action)
            continue;
        action->setEnabled(available);
        // The lambda copies the pointer because the entries array is gone by the time the user
        // picks the entry.
        LineEditInternals::reroute(action, window, [window = window] { window->trigger(); });
    }
}
