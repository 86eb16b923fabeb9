// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/LineEditInternals.h"

#include <QAction>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>

#include <array>

namespace LineEditInternals {

// Qt 6.4 to 6.8 have no public way to the engine: it is QLineEdit's child of the private class
// QWidgetLineControl (still so in 6.8.2, measured), found by that class name.
QObject *editingEngine(const QLineEdit *field)
{
    for (QObject *child : field->children()) {
        if (qstrcmp(child->metaObject()->className(), "QWidgetLineControl") == 0)
            return child;
    }
    return nullptr;
}

// Qt 6.4 to 6.8: QLineEdit draws formats only for an input method's text, placed from the
// caret; an event with no text to commit or compose sets them alone and leaves the text be.
QInputMethodEvent formatsOnly(const QList<QTextLayout::FormatRange> &formats, int caret)
{
    QList<QInputMethodEvent::Attribute> attributes;
    attributes.reserve(formats.size());
    for (const auto &range : formats)
        attributes.append({QInputMethodEvent::TextFormat, range.start - caret, range.length, range.format});
    return QInputMethodEvent(QString(), attributes);
}

namespace {

struct KnownEntry
{
    MenuEntry entry;
    const char *name;
    qsizetype place;
};

constexpr std::array knownEntries{
    KnownEntry{MenuEntry::Undo, "edit-undo", 0},
    KnownEntry{MenuEntry::Redo, "edit-redo", 1},
    KnownEntry{MenuEntry::Cut, "edit-cut", 3},
    KnownEntry{MenuEntry::Paste, "edit-paste", 5},
    KnownEntry{MenuEntry::Delete, "edit-delete", 6},
};

} // namespace

// Qt 6.4 names none of the standard menu's actions, so they are found by their places: Undo,
// Redo, a separator, Cut, Copy, Paste, Delete. Qt 6.5 to 6.8 name them (edit-undo …), and
// place them alike (measured in 6.8.2).
QAction *menuEntry(const QMenu *menu, MenuEntry entry)
{
    for (const KnownEntry &known : knownEntries) {
        if (known.entry != entry)
            continue;
        if (auto *named = menu->findChild<QAction *>(QLatin1String(known.name), Qt::FindDirectChildrenOnly))
            return named;
        return menu->actions().value(known.place);
    }
    return nullptr;
}

// Qt 6.4 connects the standard menu's edits to QLineEdit's slots by name, Qt 6.8 to its member
// functions (measured in 6.8.2): either way every connection of the entry's triggered signal
// is QLineEdit's own, and all of them go.
void reroute(QAction *entry, const QObject *context, const std::function<void()> &edit)
{
    QObject::disconnect(entry, &QAction::triggered, nullptr, nullptr);
    QObject::connect(entry, &QAction::triggered, context, edit);
}

} // namespace LineEditInternals
