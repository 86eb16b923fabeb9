// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

class TForm;

// What a screen reader reads of a TForm: a window of its own, not a pane inside one, named
// by its title from the start. Qt 6.11 names a window by its native window's title, which an
// unshown window may not have yet.
class FormAccessible : public QAccessibleWidget
{
public:
    explicit FormAccessible(TForm *form);

    QString text(QAccessible::Text kind) const override;
};
