// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class TEdit;

// What a screen reader hears as a field's description: its describer's words for the text of
// the moment, or "empty" while the field is empty. A screen reader keeps what it has read of
// a control until told that it changed; the field's focus holds that news back until it
// leaves, as a new description of the focus would be spoken.
class FieldDescription : public QObject
{
    Q_OBJECT

public:
    using Describer = std::function<QString()>;

    // Owned by the field.
    FieldDescription(TEdit *field, Describer describer);

    // A field without a describer of its own is described only when empty.
    static QString of(const TEdit *field);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void textChanged();

    TEdit *field;
    Describer describe;
    bool changedWhileFocused = false;
};
