// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility/FormAccessible.h"

#include "controls/TForm.h"

// Names a form by the name the base class gives, or by its window title where that is empty; other
// texts pass unchanged.
FormAccessible::FormAccessible(TForm *form)
    : QAccessibleWidget(form, QAccessible::Window)
{
}

QString FormAccessible::text(QAccessible::Text kind) const
{
    const QString text = QAccessibleWidget::text(kind);
    if (kind != QAccessible::Name || !text.isEmpty())
        return text;
    return widget()->windowTitle();
}
