// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QTextLayout>

#include <functional>

class QAction;
class QInputMethodEvent;
class QLineEdit;
class QMenu;
class QObject;

// Every place where the program reaches past QLineEdit's public interface, with the Qt
// versions each one is known to hold for. A new Qt that breaks one breaks it here.
namespace LineEditInternals {

// The line edit's editing engine, whose signals tell a screen reader of every change of the
// selection; holding them keeps a change unheard.
QObject *editingEngine(const QLineEdit *field);

// An input method event that commits and composes nothing and only sets the formats drawn
// over the text, at their places in it.
QInputMethodEvent formatsOnly(const QList<QTextLayout::FormatRange> &formats, int caret);

// The standard context menu's entries the program takes over.
enum class MenuEntry { Undo, Redo, Cut, Paste, Delete };
QAction *menuEntry(const QMenu *menu, MenuEntry entry);

// The entry, cut off from what QLineEdit connected it to, does `edit` instead.
void reroute(QAction *entry, const QObject *context, const std::function<void()> &edit);

} // namespace LineEditInternals
