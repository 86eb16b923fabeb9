// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>

class TEdit;

// Typing into the panel's fields inserts, as at the start, or overwrites, as Insert switches:
// overwriting, each character typed or committed by an input method takes the place of the
// one right of the caret, so that typing 1 over a bit keeps the register eight digits; at the
// end of the text, or over a selection, it goes in as ever, within the field's limit. The
// fields show a block caret while they overwrite.
class OverwriteTyping : public QObject
{
    Q_OBJECT

public:
    OverwriteTyping(const QList<TEdit *> &fields, QObject *parent);

    bool isOn() const { return overwriting; }
    void toggle();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool overwrite(TEdit *field, const QString &typed, QEvent *original);

    QList<TEdit *> fields;
    bool overwriting = false;
    bool replacing = false;
};
