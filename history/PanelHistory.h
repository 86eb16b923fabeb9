// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/FieldStep.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QUndoStack>

#include <utility>
#include <optional>

class ChangeMarks;
class TEdit;

// What one step did to the fields, the way they just went: for an undo, from the texts it
// left back to those it found.
struct StepReport
{
    QString name;
    QList<FieldChange> changes;
};

// One history of every change to a panel's fields, in the order they happened: what the user
// types, pastes, cuts, deletes or drops and what a screen reader inserts or deletes, and every
// command. Typing in one field is one step while it goes on; a pause, a move of the caret, a
// selection or a move of the focus ends it. A change that changes nothing is no step. After
// each step the characters it changed are marked in the fields, until the next step.
// The history holds at most byteLimit() bytes of texts (64 MiB unless set), dropping its
// oldest steps first; the newest step is never dropped, so one larger than that is kept alone.
class PanelHistory : public QObject
{
    Q_OBJECT

public:
    static constexpr qsizetype defaultByteLimit = qsizetype(64) << 20;
    static constexpr int typingPauseMs = 1000;

    explicit PanelHistory(const QList<TEdit *> &fields, QObject *parent = nullptr);

    QUndoStack *stack() { return &steps; }
    ChangeMarks *marks() { return changeMarks; }
    qsizetype heldBytes() const { return held; }
    qsizetype byteLimit() const { return limit; }
    // Takes effect from the next step on.
    void setByteLimit(qsizetype bytes) { limit = bytes; }

    // A command: gives each field its new text, as one step of what that changed.
    using NewText = std::pair<TEdit *, QString>;
    QList<FieldChange> record(const QString &name, const QList<NewText> &texts);
    std::optional<StepReport> undo();
    std::optional<StepReport> redo();

private:
    friend class FieldStep;
    // Writes the texts, from `before` to `after` each, and marks what changed: the marks only
    // in these fields. For an undo or a redo the caret goes to the end of what changed, where
    // the change was: before what an undo took out, after what it put back.
    void write(const QList<FieldChange> &changes);
    void takeEdit(TEdit *field, const QString &text);
    void take(FieldStep *step);
    FieldStep *lastStep();
    void endTyping();
    void unmarkAllBut(const QList<FieldChange> &changes);
    void keepWithinLimit();

    QList<TEdit *> fields;
    ChangeMarks *changeMarks;
    bool marksShown = false;
    bool placingCaret = false;
    QHash<const TEdit *, QString> shownTexts;
    qsizetype limit = defaultByteLimit;
    qsizetype held = 0; // before the steps, which count on it until they are gone
    QUndoStack steps;
    QElapsedTimer sinceTyped;
    qsizetype caretAfterTyping = -1;
};
