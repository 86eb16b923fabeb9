// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

class TRadioButton;
class TRadioGroup;

// What a screen reader reads and does in a TRadioButton.
// - Pressing or toggling it is a click, as a mouse click or Space is: Qt's own radio button
//   toggles for a screen reader without raising clicked().
// - The frame drawn around it labels it, so a screen reader says which frame it is in.
// - Its description begins with its place among the frame's buttons ("1 of 6"), in the
//   order the arrow keys walk them. Screen readers say that place for buttons whose group
//   they are told of, and Qt has no way to tell it (no member-of relation, to Qt 6.8).
class RadioButtonAccessible : public QAccessibleWidget
{
public:
    explicit RadioButtonAccessible(TRadioButton *button);

    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
    QList<std::pair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override;
    QStringList actionNames() const override;
    void doAction(const QString &action) override;

private:
    TRadioButton *button() const;
    TRadioGroup *frame() const;
    QString placeInFrame() const;
};
