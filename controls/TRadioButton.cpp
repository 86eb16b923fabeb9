// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/TRadioButton.h"

#include "controls/FocusChain.h"

#include <QKeyEvent>

TRadioButton::TRadioButton(QWidget *parent)
    : IndicatorButton(parent)
{
    connect(this, &QAbstractButton::clicked, this, [this] { emit OnClick(this); });
    connect(this, &QAbstractButton::toggled, this, &TRadioButton::updateTabStop);
    updateTabStop();
}

void TRadioButton::focusInEvent(QFocusEvent *event)
{
    // Qt hands the group's tab stop to whichever button has the focus; put it back on the checked one.
    QRadioButton::focusInEvent(event);
    if (parentWidget()) {
        for (auto *sibling : parentWidget()->findChildren<TRadioButton *>(Qt::FindDirectChildrenOnly))
            sibling->updateTabStop();
    }
}

void TRadioButton::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        moveCheck(false);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        moveCheck(true);
        break;
    default:
        QRadioButton::keyPressEvent(event);
    }
}

void TRadioButton::updateTabStop()
{
    setFocusPolicy(isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

void TRadioButton::moveCheck(bool forward)
{
    QWidget *next = walkFocusChain(this, forward, [this](QWidget *candidate) {
        auto *radio = qobject_cast<TRadioButton *>(candidate);
        return radio && radio->parentWidget() == parentWidget() && radio->isEnabled()
            && radio->isVisibleTo(window());
    });
    if (auto *radio = static_cast<TRadioButton *>(next)) {
        radio->setChecked(true);
        radio->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    }
}
