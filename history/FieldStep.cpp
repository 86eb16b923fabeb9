// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/FieldStep.h"

#include "history/PanelHistory.h"

#include <utility>

namespace {
// Steps reach the fields through the history's write(), with before and after swapped for undo.
// Pushing a step makes QUndoStack call its redo(), then compare ids and try mergeWith() on the
// step below, which is how keystrokes grow into one step. A step adds its size to the history when
// made and takes it off when destroyed.
constexpr int typingId = 1;
} // namespace

QList<FieldChange> reversed(QList<FieldChange> changes)
{
    for (auto &change : changes)
        std::swap(change.before, change.after);
    return changes;
}

FieldStep::FieldStep(const QString &name, QList<FieldChange> changes, bool typing, Made made,
                     PanelHistory &history)
    : QUndoCommand(name), fieldChanges(std::move(changes)), typing(typing), open(typing),
      alreadyMade(made == Made::Already), history(history)
{
    history.held += bytes();
}

FieldStep::~FieldStep()
{
    history.held -= bytes();
}

qsizetype FieldStep::bytes() const
{
    qsizetype held = sizeof(*this);
    for (const auto &change : fieldChanges)
        held += qsizetype(sizeof(change)) + (change.before.size() + change.after.size()) * qsizetype(sizeof(QChar));
    return held;
}

void FieldStep::undo()
{
    open = false;
    history.write(reversed(fieldChanges));
}

void FieldStep::redo()
{
    // Only the redo() that comes with the push is skipped; after an undo the texts must be
    // written.
    if (std::exchange(alreadyMade, false))
        return;
    open = false;
    history.write(fieldChanges);
}

int FieldStep::id() const
{
    return open ? typingId : -1;
}

bool FieldStep::isOpenTypingIn(const TEdit *field) const
{
    return open && fieldChanges.size() == 1 && fieldChanges.front().field == field;
}

bool FieldStep::mergeWith(const QUndoCommand *other)
{
    const auto *more = static_cast<const FieldStep *>(other);
    if (more->changes().size() != 1 || !isOpenTypingIn(more->changes().front().field))
        return false;
    // The old size comes off before the text changes, as bytes() measures the current texts.
    history.held -= bytes();
    fieldChanges.front().after = more->changes().front().after;
    history.held += bytes();
    setObsolete(fieldChanges.front().before == fieldChanges.front().after);
    return true;
}
