// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/ChangedCharacters.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QTextCharFormat>

class TEdit;

// The characters a step of the history changed, drawn in their fields underlined on a tint of
// the highlight colour, in the field's colours of the moment; the text itself is untouched.
class ChangeMarks : public QObject
{
    Q_OBJECT

public:
    explicit ChangeMarks(const QList<TEdit *> &fields, QObject *parent = nullptr);

    // Marks the runs in the field, in place of its marks before; none takes them away.
    void mark(TEdit *field, const QList<CharacterRun> &runs);
    QList<CharacterRun> of(const TEdit *field) const { return marked.value(field); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTextCharFormat markFormat(const TEdit *field);
    void draw(TEdit *field);

    QHash<const TEdit *, QList<CharacterRun>> marked;
    QHash<const TEdit *, QTextCharFormat> markFormats;
};
