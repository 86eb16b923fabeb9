// SPDX-License-Identifier: GPL-3.0-or-later
#include "FieldStep.h"

#include "TEdit.h"

#include <utility>

namespace {
constexpr int typingId = 1;
}

FieldStep::FieldStep(const QString &name, QList<FieldChange> changes, bool typing, qsizetype &heldBytes)
    : QUndoCommand(name), fieldChanges(std::move(changes)), typing(typing), open(typing), heldBytes(heldBytes)
{
    heldBytes += bytes();
}

FieldStep::~FieldStep()
{
    heldBytes -= bytes();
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
    for (auto change = fieldChanges.crbegin(); change != fieldChanges.crend(); ++change)
        change->field->setText(change->before);
}

void FieldStep::redo()
{
    if (std::exchange(alreadyDone, false))
        return;
    open = false;
    for (const auto &change : std::as_const(fieldChanges))
        change.field->setText(change.after);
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
    heldBytes -= bytes();
    fieldChanges.front().after = more->changes().front().after;
    heldBytes += bytes();
    setObsolete(fieldChanges.front().before == fieldChanges.front().after);
    return true;
}
