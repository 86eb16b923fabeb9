// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWidget;

// Shows the hint of the control that has the focus beside it, as hovering shows it to the
// mouse (Ctrl+F1 in GTK programs). Escape hides it, as does a move of the focus or a click.
class FocusHint : public QObject
{
    Q_OBJECT

public:
    explicit FocusHint(QWidget *window);

    // False, showing nothing, when the control has no hint.
    bool show();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *window;
};
