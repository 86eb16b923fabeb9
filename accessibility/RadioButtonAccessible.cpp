// SPDX-License-Identifier: GPL-3.0-or-later
#include "RadioButtonAccessible.h"

#include "TRadioButton.h"
#include "TRadioGroup.h"

RadioButtonAccessible::RadioButtonAccessible(TRadioButton *button)
    : QAccessibleWidget(button, QAccessible::RadioButton)
{
}

TRadioButton *RadioButtonAccessible::button() const
{
    return static_cast<TRadioButton *>(widget());
}

QString RadioButtonAccessible::text(QAccessible::Text kind) const
{
    QString text = QAccessibleWidget::text(kind);
    if (kind == QAccessible::Name && text.isEmpty())
        text = button()->text();
    return text;
}

QAccessible::State RadioButtonAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = button()->isChecked();
    return state;
}

// The frame is not the button's parent, so it is found by place.
QList<std::pair<QAccessibleInterface *, QAccessible::Relation>>
RadioButtonAccessible::relations(QAccessible::Relation match) const
{
    auto found = QAccessibleWidget::relations(match);
    QWidget *window = button()->parentWidget();
    if (!(match & QAccessible::Label) || !window)
        return found;
    for (auto *frame : window->findChildren<TRadioGroup *>(Qt::FindDirectChildrenOnly)) {
        if (frame->geometry().contains(button()->geometry())) {
            found.append({QAccessible::queryAccessibleInterface(frame), QAccessible::Label});
            break;
        }
    }
    return found;
}

QStringList RadioButtonAccessible::actionNames() const
{
    return QStringList{pressAction(), toggleAction()} + QAccessibleWidget::actionNames();
}

void RadioButtonAccessible::doAction(const QString &action)
{
    if (action == pressAction() || action == toggleAction())
        button()->click();
    else
        QAccessibleWidget::doAction(action);
}
