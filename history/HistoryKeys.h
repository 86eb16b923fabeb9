// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>

class QAction;
class QKeyEvent;
class QMenu;
class QUndoStack;
class TEdit;

// The panel's one history in place of each field's own undo: the undo and redo keys, which a
// line edit takes for itself before any shortcut of the window sees them, reach the window's
// Undo and Redo actions instead; the Undo and Redo of a field's context menu trigger those
// actions too, available as the history is.
class HistoryKeys : public QObject
{
    Q_OBJECT

public:
    HistoryKeys(const QList<TEdit *> &fields, const QUndoStack *history, QAction *undo, QAction *redo,
                QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isHistoryKey(const QKeyEvent *event) const;
    void takeMenuEntries(QMenu *menu) const;

    const QUndoStack *history;
    QAction *undoAction;
    QAction *redoAction;
};
