// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/PanelHistory.h"

#include "controls/TEdit.h"
#include "history/ChangeMarks.h"
#include "history/ChangedCharacters.h"

#include <QApplication>
#include <QScopedValueRollback>

#include <algorithm>
#include <utility>

namespace {

// What an edit's step is called by, as in "undid paste".
QString stepName(std::optional<TEdit::Route> route)
{
    if (!route)
        return PanelHistory::tr("editing");
    switch (*route) {
    case TEdit::Route::Typing:
        return PanelHistory::tr("typing");
    case TEdit::Route::Paste:
        return PanelHistory::tr("paste");
    case TEdit::Route::Cut:
        return PanelHistory::tr("cut");
    case TEdit::Route::Delete:
        return PanelHistory::tr("delete");
    case TEdit::Route::Drop:
        return PanelHistory::tr("drop");
    case TEdit::Route::ScreenReaderInsertion:
        return PanelHistory::tr("screen reader's insertion");
    case TEdit::Route::ScreenReaderDeletion:
        return PanelHistory::tr("screen reader's deletion");
    }
    return PanelHistory::tr("editing");
}

} // namespace

PanelHistory::PanelHistory(const QList<TEdit *> &fields, QObject *parent)
    : QObject(parent), fields(fields), changeMarks(new ChangeMarks(fields, this))
{
    for (TEdit *field : fields) {
        shownTexts.insert(field, field->text());
        connect(field, &QLineEdit::textChanged, this, [this, field](const QString &text) { shownTexts[field] = text; });
        // QLineEdit tells of every change the user makes, by any route, before textChanged.
        connect(field, &QLineEdit::textEdited, this, [this, field](const QString &text) { takeEdit(field, text); });
        connect(field, &QLineEdit::cursorPositionChanged, this, [this](int, int caret) {
            if (caret != caretAfterTyping)
                endTyping();
        });
        connect(field, &QLineEdit::selectionChanged, this, [this, field] {
            if (field->hasSelectedText())
                endTyping();
        });
    }
    connect(qApp, &QApplication::focusChanged, this, &PanelHistory::endTyping);
}

QList<FieldChange> PanelHistory::record(const QString &name, const QList<NewText> &texts)
{
    QList<FieldChange> changes;
    for (const auto &[field, text] : texts) {
        const QString shown = field->text();
        if (shown != text)
            changes.append({field, shown, text});
    }
    if (changes.isEmpty())
        return changes;
    endTyping();
    take(new FieldStep(name, changes, false, FieldStep::Made::ByRedo, *this));
    return changes;
}

// A field lays its text out again for its marks. Set before the new text, they are laid out
// with it, once; only where the text it replaces is the longer are they set after it, so as
// not to lay that out again.
void PanelHistory::write(const QList<FieldChange> &changes)
{
    unmarkAllBut(changes);
    for (const auto &change : changes) {
        const QList<CharacterRun> marks = changedCharacters(change.before, change.after);
        const bool shorter = change.after.size() < change.before.size();
        if (!shorter)
            changeMarks->mark(change.field, marks);
        change.field->setText(change.after);
        if (shorter)
            changeMarks->mark(change.field, marks);
        if (placingCaret) {
            const ChangedSpan span = changedSpan(change.before, change.after);
            change.field->setCursorPosition(int(span.start + span.inserted));
        }
    }
}

void PanelHistory::unmarkAllBut(const QList<FieldChange> &changes)
{
    if (changes.isEmpty() && !marksShown)
        return;
    marksShown = !changes.isEmpty();
    for (TEdit *field : std::as_const(fields)) {
        const bool changed = std::any_of(changes.begin(), changes.end(),
                                         [field](const FieldChange &change) { return change.field == field; });
        if (!changed)
            changeMarks->mark(field, {});
    }
}

void PanelHistory::takeEdit(TEdit *field, const QString &text)
{
    const QString before = std::exchange(shownTexts[field], text);
    const bool typing = field->typingInProgress();
    const bool paused = sinceTyped.isValid() && sinceTyped.elapsed() > typingPauseMs;
    if (before == text) {
        // A character typed over the same one changes nothing, and the typing goes on.
        if (typing && caretAfterTyping >= 0 && !paused) {
            sinceTyped.start();
            caretAfterTyping = field->cursorPosition();
        } else if (typing) {
            endTyping();
        }
        return;
    }
    if (!typing || paused)
        endTyping();
    unmarkAllBut({});
    take(new FieldStep(stepName(field->editRoute()), {{field, before, text}}, typing, FieldStep::Made::Already, *this));
    if (typing) {
        sinceTyped.start();
        caretAfterTyping = field->cursorPosition();
    }
}

void PanelHistory::take(FieldStep *step)
{
    steps.push(step);
    keepWithinLimit();
}

// The stack gives its steps read-only; this history made every one of them.
FieldStep *PanelHistory::lastStep()
{
    if (steps.index() == 0)
        return nullptr;
    return static_cast<FieldStep *>(const_cast<QUndoCommand *>(steps.command(steps.index() - 1)));
}

void PanelHistory::endTyping()
{
    caretAfterTyping = -1;
    if (FieldStep *step = lastStep())
        step->endTyping();
}

std::optional<StepReport> PanelHistory::undo()
{
    endTyping();
    if (!steps.canUndo())
        return std::nullopt;
    const auto *step = static_cast<const FieldStep *>(steps.command(steps.index() - 1));
    StepReport report{step->text(), reversed(step->changes())};
    const QScopedValueRollback placing(placingCaret, true);
    steps.undo();
    return report;
}

std::optional<StepReport> PanelHistory::redo()
{
    endTyping();
    if (!steps.canRedo())
        return std::nullopt;
    const auto *step = static_cast<const FieldStep *>(steps.command(steps.index()));
    StepReport report{step->text(), step->changes()};
    const QScopedValueRollback placing(placingCaret, true);
    steps.redo();
    return report;
}

// QUndoStack drops old steps only by their number, set while it is empty; to drop by size,
// the steps that stay are taken again into an empty stack. Every step is done at this point,
// as taking one drops what could have been redone. The newest step stays, however large.
void PanelHistory::keepWithinLimit()
{
    if (held <= limit)
        return;
    int dropped = 0;
    for (qsizetype excess = held - limit; excess > 0 && dropped < steps.count() - 1; ++dropped)
        excess -= static_cast<const FieldStep *>(steps.command(dropped))->bytes();
    struct Kept
    {
        QString name;
        QList<FieldChange> changes;
        bool typing;
        bool open;
    };
    QList<Kept> kept;
    for (int i = dropped; i < steps.count(); ++i) {
        const auto *step = static_cast<const FieldStep *>(steps.command(i));
        kept.append({step->text(), step->changes(), step->isTyping(), step->id() != -1});
    }
    steps.clear();
    for (Kept &step : kept) {
        auto *again = new FieldStep(step.name, std::move(step.changes), step.typing, FieldStep::Made::Already, *this);
        steps.push(again);
        if (!step.open)
            again->endTyping();
    }
}
