// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/ChangeMarks.h"

#include "controls/TEdit.h"

#include <QEvent>
#include <QTextCharFormat>

ChangeMarks::ChangeMarks(const QList<TEdit *> &fields, QObject *parent)
    : QObject(parent)
{
    for (TEdit *field : fields)
        field->installEventFilter(this);
}

void ChangeMarks::mark(TEdit *field, const QList<CharacterRun> &runs)
{
    // The same runs are drawn already, in the field's colours of the moment (a new palette draws
    // them again): a paste that changes every character of a field marks the same runs each time.
    const auto shown = marked.constFind(field);
    if (shown == marked.constEnd() ? runs.isEmpty() : *shown == runs && field->drawsLayers())
        return;
    if (runs.isEmpty())
        marked.remove(field);
    else
        marked.insert(field, runs);
    draw(field);
}

// Made once for the field's colours, as a paste marks every field.
QTextCharFormat ChangeMarks::markFormat(const TEdit *field)
{
    const auto made = markFormats.constFind(field);
    if (made != markFormats.constEnd())
        return *made;
    QTextCharFormat mark;
    const QPalette &colours = field->palette();
    QColor tint = colours.color(QPalette::Highlight);
    tint.setAlphaF(0.3f);
    mark.setBackground(tint);
    mark.setFontUnderline(true);
    mark.setUnderlineColor(colours.color(QPalette::Text));
    markFormats.insert(field, mark);
    return mark;
}

void ChangeMarks::draw(TEdit *field)
{
    const QTextCharFormat mark = markFormat(field);
    QList<QTextLayout::FormatRange> formats;
    for (const auto &run : marked.value(field))
        formats.append({int(run.start), int(run.length), mark});
    field->setTextFormats(TEdit::FormatLayer::ChangeMarks, formats);
}

// The marks' colours are the field's: they are drawn again whenever its palette changes,
// a colour scheme switched while the program runs or the field's own colours.
bool ChangeMarks::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::PaletteChange) {
        // A field being destroyed is no TEdit any more by the time its last events come.
        auto *field = qobject_cast<TEdit *>(watched);
        markFormats.remove(field);
        if (field && marked.contains(field))
            draw(field);
    }
    return QObject::eventFilter(watched, event);
}
