// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility/FieldDescription.h"

#include "controls/TEdit.h"

#include <QAccessible>
#include <QEvent>

// Watches one field's text and focus, and works its description out when asked instead of storing
// it. A text change goes to textChanged, which either sends the event at once or sets
// changedWhileFocused; eventFilter then turns that flag into one event at FocusOut, however many
// edits came before.
FieldDescription::FieldDescription(TEdit *field, Describer describer)
    : QObject(field), field(field), describe(std::move(describer))
{
    connect(field, &QLineEdit::textChanged, this, &FieldDescription::textChanged);
    field->installEventFilter(this);
}

QString FieldDescription::of(const TEdit *field)
{
    if (field->text().isEmpty())
        return tr("empty");
    // The constructor makes the field the parent, so a describer is found among the field's direct
    // children.
    const auto *own = field->findChild<const FieldDescription *>(QString(), Qt::FindDirectChildrenOnly);
    return own && own->describe ? own->describe() : QString();
}

void FieldDescription::textChanged()
{
    if (field->hasFocus()) {
        changedWhileFocused = true;
        return;
    }
    QAccessibleEvent changed(field, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

bool FieldDescription::eventFilter(QObject *watched, QEvent *event)
{
    // A field being destroyed is no TEdit any more by the time its last focus leaves.
    if (event->type() == QEvent::FocusOut && changedWhileFocused && qobject_cast<TEdit *>(watched)) {
        // Cleared before the call, as textChanged sets it again if the field still counts as
        // focused, keeping the news for the next FocusOut.
        changedWhileFocused = false;
        textChanged();
    }
    return QObject::eventFilter(watched, event);
}
