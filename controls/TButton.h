// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/TObject.h"

#include <QPushButton>

// A push button raising OnClick when clicked with the mouse, or with Space,
// Enter or Return while it has the focus.
class TButton : public QPushButton
{
    Q_OBJECT

public:
    explicit TButton(QWidget *parent = nullptr);

signals:
    void OnClick(TObject *Sender);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
