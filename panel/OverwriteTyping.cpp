// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/OverwriteTyping.h"

#include "controls/ClassicMetricsStyle.h"
#include "controls/TEdit.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QScopedValueRollback>

#include <algorithm>

OverwriteTyping::OverwriteTyping(const QList<TEdit *> &fields, QObject *parent)
    : QObject(parent), fields(fields)
{
    for (TEdit *field : fields)
        field->installEventFilter(this);
}

void OverwriteTyping::toggle()
{
    overwriting = !overwriting;
    for (TEdit *field : std::as_const(fields)) {
        field->setProperty(ClassicMetricsStyle::blockCaretProperty, overwriting);
        field->update();
    }
}

bool OverwriteTyping::eventFilter(QObject *watched, QEvent *event)
{
    // A field being destroyed is no TEdit any more by the time its last events come.
    auto *field = qobject_cast<TEdit *>(watched);
    if (!field || !overwriting || replacing || field->isReadOnly())
        return false;
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QString typed = key->text();
        const Qt::KeyboardModifiers chord = key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        if (chord == Qt::NoModifier && !typed.isEmpty() && typed.front().isPrint())
            return overwrite(field, typed, event);
    } else if (event->type() == QEvent::InputMethod) {
        const auto *method = static_cast<QInputMethodEvent *>(event);
        if (method->replacementLength() == 0 && method->replacementStart() == 0)
            return overwrite(field, method->commitString(), event);
    }
    return false;
}

// A typed key goes over the characters right of the caret that it replaces, selected unheard
// with the caret left where it stands: one edit of the field, laid out once, as typing that the
// history joins with the typing around into one step. An input method's commit, which QLineEdit
// lays out twice whatever, goes in after those characters are deleted, as typing too. (An input
// method's replacement would do it at once, but Qt tells of its caret's move before its edit,
// and the history takes that move for the end of typing.)
bool OverwriteTyping::overwrite(TEdit *field, const QString &typed, QEvent *original)
{
    const int caret = field->cursorPosition();
    const int replaced = int(std::min(typed.size(), field->text().size() - caret));
    if (typed.isEmpty() || field->hasSelectedText() || replaced <= 0)
        return false;
    const QScopedValueRollback busy(replacing, true);
    field->editBy(TEdit::Route::Typing, [&] {
        if (original->type() != QEvent::KeyPress) {
            for (int gone = 0; gone < replaced; ++gone)
                field->del();
            QCoreApplication::sendEvent(field, original);
            return;
        }
        field->selectUnheard(caret + replaced, -replaced);
        QCoreApplication::sendEvent(field, original);
        // A key QLineEdit takes no text from leaves the field as it was.
        if (field->hasSelectedText())
            field->selectUnheard(caret, 0);
    });
    return true;
}
