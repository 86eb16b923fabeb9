// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility/SpokenNames.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

namespace {

// The words of a caption as a person says them: "Increment_Register:" is "Increment Register".
QString spoken(QString caption)
{
    caption.replace(QLatin1Char('_'), QLatin1Char(' '));
    while (caption.endsWith(QLatin1Char(':')))
        caption.chop(1);
    // Trimming comes last, as the steps above can leave spaces at the ends: "A_:" becomes "A :",
    // then "A ", then "A".
    return caption.trimmed();
}

void nameIfUnnamed(QWidget *control, const QString &caption)
{
    // A name already set is kept, so the first caption to reach a control wins.
    if (control->accessibleName().isEmpty() && !caption.isEmpty())
        control->setAccessibleName(spoken(caption));
}

} // namespace

void nameControlsForSpeech(QWidget *window)
{
    // The search takes in nested children too, but not the window itself.
    for (auto *control : window->findChildren<QWidget *>()) {
        if (auto *button = qobject_cast<QAbstractButton *>(control))
            nameIfUnnamed(button, button->text());
        else if (auto *frame = qobject_cast<QGroupBox *>(control))
            nameIfUnnamed(frame, frame->title());
        else if (auto *label = qobject_cast<QLabel *>(control)) {
            nameIfUnnamed(label, label->text());
            // A text field has no caption to be named by here, so its name comes from the label
            // whose buddy it is.
            if (label->buddy())
                nameIfUnnamed(label->buddy(), label->text());
        }
    }
}
