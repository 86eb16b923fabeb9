#include "TRadioButton.h"

#include "ClassicMetricsStyle.h"

#include <QKeyEvent>

TRadioButton::TRadioButton(QWidget *parent)
    : QRadioButton(parent)
{
    setStyle(ClassicMetricsStyle::instance());
    connect(this, &QAbstractButton::clicked, this, [this] { emit OnClick(this); });
    connect(this, &QAbstractButton::toggled, this, &TRadioButton::updateTabStop);
    updateTabStop();
}

bool TRadioButton::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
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
    QWidget *candidate = this;
    do {
        candidate = forward ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        auto *radio = qobject_cast<TRadioButton *>(candidate);
        if (radio && radio->parentWidget() == parentWidget() && radio->isEnabled()
            && radio->isVisibleTo(window())) {
            radio->setChecked(true);
            radio->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    } while (candidate && candidate != this);
}
