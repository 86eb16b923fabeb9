// SPDX-License-Identifier: GPL-3.0-or-later
#include "PanelHistory.h"

#include "ChangedCharacters.h"
#include "TEdit.h"

#include <QApplication>

#include <utility>

namespace {

QList<FieldChange> reversed(QList<FieldChange> changes)
{
    for (auto &change : changes)
        std::swap(change.before, change.after);
    return changes;
}

} // namespace

PanelHistory::PanelHistory(const QList<TEdit *> &fields, QObject *parent)
    : QObject(parent), fields(fields)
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

QList<FieldChange> PanelHistory::record(const QString &name, const std::function<void()> &command)
{
    QStringList before;
    for (const TEdit *field : std::as_const(fields))
        before << field->text();
    command();
    QList<FieldChange> changes;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        QString after = fields[i]->text();
        if (after != before[i])
            changes.append({fields[i], before[i], std::move(after)});
    }
    if (changes.isEmpty())
        return changes;
    endTyping();
    take(new FieldStep(name, changes, false, held));
    mark(changes);
    return changes;
}

void PanelHistory::takeEdit(TEdit *field, const QString &text)
{
    const QString before = std::exchange(shownTexts[field], text);
    if (before == text)
        return;
    const bool typing = field->typingInProgress();
    if (!typing || (sinceTyped.isValid() && sinceTyped.elapsed() > typingPauseMs))
        endTyping();
    take(new FieldStep(tr("typing"), {{field, before, text}}, typing, held));
    if (typing) {
        sinceTyped.start();
        caretAfterTyping = field->cursorPosition();
    }
    mark({});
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
    steps.undo();
    mark(report.changes);
    return report;
}

std::optional<StepReport> PanelHistory::redo()
{
    endTyping();
    if (!steps.canRedo())
        return std::nullopt;
    const auto *step = static_cast<const FieldStep *>(steps.command(steps.index()));
    StepReport report{step->text(), step->changes()};
    steps.redo();
    mark(report.changes);
    return report;
}

void PanelHistory::mark(const QList<FieldChange> &changes)
{
    for (TEdit *field : std::as_const(fields))
        field->setMarkedCharacters({});
    for (const auto &change : changes)
        change.field->setMarkedCharacters(changedCharacters(change.before, change.after));
}

// QUndoStack drops old steps only by their number, set while it is empty; to drop by size,
// the steps that stay are taken again into an empty stack. Every step is done at this point,
// as taking one drops what could have been redone.
void PanelHistory::keepWithinLimit()
{
    if (held <= byteLimit)
        return;
    int dropped = 0;
    for (qsizetype excess = held - byteLimit; excess > 0 && dropped < steps.count(); ++dropped)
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
        auto *again = new FieldStep(step.name, std::move(step.changes), step.typing, held);
        steps.push(again);
        if (!step.open)
            again->endTyping();
    }
}
