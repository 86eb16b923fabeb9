// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/IndicatorButton.h"
#include "controls/TObject.h"

#include <QRadioButton>

// One choice of the window-wide group (every radio button with the same parent).
// - It is a tab stop only while it is checked, whatever has the focus.
// - Its whole rectangle takes the click.
// - OnClick is raised by a mouse click or Space, checked before or not;
//   the arrow keys move the check along the tab order without raising it.
class TRadioButton : public IndicatorButton<QRadioButton>
{
    Q_OBJECT

public:
    explicit TRadioButton(QWidget *parent = nullptr);

signals:
    void OnClick(TObject *Sender);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void updateTabStop();
    void moveCheck(bool forward);
};
