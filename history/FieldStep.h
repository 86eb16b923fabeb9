// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QUndoCommand>

class PanelHistory;
class TEdit;

struct FieldChange
{
    TEdit *field = nullptr;
    QString before;
    QString after;
};

// The same changes the other way, from `after` back to `before`.
QList<FieldChange> reversed(QList<FieldChange> changes);

// One step of the panel's history: the texts, before and after, of the fields it changed and
// of no other, written through the history. A step of typing is already made when it is
// taken, so its first redo leaves the fields alone; it stays open to more typing in its field,
// which joins it, until it is ended; typing that brings the text back to where it began is no
// step at all. Every step adds what it holds to its history's count of bytes.
class FieldStep : public QUndoCommand
{
public:
    enum class Made { ByRedo, Already };

    FieldStep(const QString &name, QList<FieldChange> changes, bool typing, Made made, PanelHistory &history);
    ~FieldStep() override;

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;

    const QList<FieldChange> &changes() const { return fieldChanges; }
    bool isTyping() const { return typing; }
    bool isOpenTypingIn(const TEdit *field) const;
    void endTyping() { open = false; }
    qsizetype bytes() const;

private:
    QList<FieldChange> fieldChanges;
    bool typing;
    bool open;
    bool alreadyMade;
    PanelHistory &history;
};
