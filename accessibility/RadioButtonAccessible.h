// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

class TRadioButton;

// What a screen reader reads and does in a TRadioButton.
// - Pressing or toggling it is a click, as a mouse click or Space is: Qt's own radio button
//   toggles for a screen reader without raising clicked().
// - The frame drawn around it labels it, so a screen reader says which frame it is in.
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
};
