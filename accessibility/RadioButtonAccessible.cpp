// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility/RadioButtonAccessible.h"

#include "controls/TRadioButton.h"
#include "controls/TRadioGroup.h"

#include <QCoreApplication>

// Reports a radio button's texts, state, label and actions to a screen reader, and carries out its
// press. The frame is looked up from the geometry at each request and not stored, so it follows a
// changed layout. Both placeInFrame, whose words text puts before the description, and relations
// depend on that lookup.
RadioButtonAccessible::RadioButtonAccessible(TRadioButton *button)
    : QAccessibleWidget(button, QAccessible::RadioButton)
{
}

TRadioButton *RadioButtonAccessible::button() const
{
    return static_cast<TRadioButton *>(widget());
}

// The frame is not the button's parent, so it is found by place.
TRadioGroup *RadioButtonAccessible::frame() const
{
    QWidget *window = button()->parentWidget();
    if (!window)
        return nullptr;
    // Geometry is relative to the parent, so only frames that share the button's parent can be
    // compared with it. The first that contains the whole button is taken.
    for (auto *frame : window->findChildren<TRadioGroup *>(Qt::FindDirectChildrenOnly)) {
        if (frame->geometry().contains(button()->geometry()))
            return frame;
    }
    return nullptr;
}

QString RadioButtonAccessible::placeInFrame() const
{
    const TRadioGroup *around = frame();
    if (!around)
        return QString();
    QWidget *window = button()->window();
    int place = 0;
    int count = 0;
    // The focus chain is a ring, so the walk starts after the window and ends on coming back to
    // it.
    for (QWidget *next = window->nextInFocusChain(); next != window; next = next->nextInFocusChain()) {
        auto *member = qobject_cast<TRadioButton *>(next);
        if (!member || member->parentWidget() != around->parentWidget()
            || !around->geometry().contains(member->geometry()))
            continue;
        // Counting goes on past the button itself: for the third of six, place stays 3 while count
        // reaches 6, giving "3 of 6".
        ++count;
        if (member == button())
            place = count;
    }
    return place ? QCoreApplication::translate("RadioButtonAccessible", "%1 of %2").arg(place).arg(count)
                 : QString();
}

QString RadioButtonAccessible::text(QAccessible::Text kind) const
{
    QString text = QAccessibleWidget::text(kind);
    if (kind == QAccessible::Name && text.isEmpty())
        text = button()->text();
    if (kind == QAccessible::Description) {
        // With the place "2 of 3" and a description "Slow", the result is "2 of 3. Slow".
        if (const QString place = placeInFrame(); !place.isEmpty())
            text = text.isEmpty() ? place : place + QLatin1String(". ") + text;
    }
    return text;
}

QAccessible::State RadioButtonAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = button()->isChecked();
    return state;
}

QList<std::pair<QAccessibleInterface *, QAccessible::Relation>>
RadioButtonAccessible::relations(QAccessible::Relation match) const
{
    auto found = QAccessibleWidget::relations(match);
    // The match is a set of flags, so the frame is added only when labels are among the relations
    // asked for.
    if (match & QAccessible::Label) {
        if (TRadioGroup *around = frame())
            found.append({QAccessible::queryAccessibleInterface(around), QAccessible::Label});
    }
    return found;
}

QStringList RadioButtonAccessible::actionNames() const
{
    return QStringList{pressAction(), toggleAction()} + QAccessibleWidget::actionNames();
}

void RadioButtonAccessible::doAction(const QString &action)
{
    // Both actions do the same, and click() does nothing on a disabled button.
    if (action == pressAction() || action == toggleAction())
        button()->click();
    else
        QAccessibleWidget::doAction(action);
}
