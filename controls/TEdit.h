// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/TObject.h"

#include <QClipboard>
#include <QColor>
#include <QLineEdit>
#include <QList>
#include <QTextLayout>

#include <functional>
#include <map>
#include <optional>

class QMenu;

// A single-line field holding text of any length.
// - OnClick is raised by every left click inside it, the one that places the caret included.
// - Focus arriving other than by the mouse (Tab, Shift+Tab, the window's first focus)
//   selects the whole text.
// - MaxLength (0: none) limits what the user puts in: typed, pasted by any route, dropped
//   (a copy dragged within the field too), composed or inserted by a screen reader, what
//   does not fit is never inserted, so undo sees only what went in. Texts set by the program
//   are never limited.
// - With HideSelection true (the default) the selection is not shown while the focus is
//   elsewhere, in this window or another program; with false it stays shown.
// - Color is the background; the selection's colours follow the application's palette
//   when it changes.
// - A text set by the program drops the selection silently.
// - Shift+F10 opens the context menu at the caret, as the Menu key does.
// - Formats can be drawn over stretches of its text, the text itself untouched, each drawer's
//   kept beside the others'.

class TEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(int MaxLength READ userLimit WRITE setUserLimit)
    Q_PROPERTY(bool HideSelection READ hidesSelection WRITE setHidesSelection)
    Q_PROPERTY(QColor Color READ color WRITE setColor)

public:
    explicit TEdit(QWidget *parent = nullptr);

    // Selects `length` characters from `start` (a negative length: before it, the caret at
    // their start; 0: none, the caret at `start`), unheard by a screen reader and by the
    // selection's and the caret's signals.
    void selectUnheard(int start, int length);

    // The program's own text: it drops any selection unheard, as a screen reader hears what
    // the command that set it says.
    void setText(const QString &text);

    int userLimit() const { return userMaxLength; }
    void setUserLimit(int limit);
    bool hidesSelection() const { return hideSelection; }
    void setHidesSelection(bool hide);
    QColor color() const;
    void setColor(const QColor &color);

    // The user's insertion at the caret, over the selection: as much as the limit leaves room
    // for, as one undo step, as a paste is. Nothing happens when none of it fits.
    void insertWithinLimit(const QString &inserted);
    void pasteWithinLimit(QClipboard::Mode mode = QClipboard::Clipboard);

    // The way the user's edit under way came, where the field knows it: typing (keys typed in
    // the field or an input method, which a history may join into one step), the clipboard,
    // the context menu's Delete, a drop, a screen reader.
    enum class Route { Typing, Paste, Cut, Delete, Drop, ScreenReaderInsertion, ScreenReaderDeletion };
    std::optional<Route> editRoute() const { return route; }
    bool typingInProgress() const { return route == Route::Typing; }
    // Makes the edit as the user's by that route. Where it changes the text more than once
    // (overwriting deletes, then types), the text settles once, at its end.
    void editBy(Route by, const std::function<void()> &edit);

    // Who draws formats over the text: the characters a step changed, the gaps between nibbles.
    enum class FormatLayer { ChangeMarks, NibbleGaps };
    // Drawn until that layer's are replaced; none takes them away. The line is laid out again
    // only where the formats drawn change.
    void setTextFormats(FormatLayer layer, const QList<QTextLayout::FormatRange> &formats);
    // The layers' formats are the ones the field draws (or draws again once the typing under way
    // is done), not an input method's.
    bool drawsLayers() const { return formatsHeldOff || drawnFormats.has_value(); }

signals:
    void OnClick(TObject *Sender);
    // The text once an edit is whole: after every change, but once only after an edit by
    // editBy, however many changes it made.
    void textSettled(const QString &text);
    // The context menu, made and about to open, for entries of others' to be put in or taken over.
    void contextMenuOpening(QMenu *menu);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    template<typename Change>
    void changeSelectionUnheard(Change change);
    qsizetype roomFor(qsizetype replaced) const;
    void separateUndoStep();
    void applyPalette();
    void typeWithinLimit(QKeyEvent *event);
    void typeWithFormatsOff(QKeyEvent *event);
    void drawLayers();
    void drawFormats(const QList<QTextLayout::FormatRange> &drawn);

    int userMaxLength = 0;
    bool hideSelection = true;
    bool leftPressedInside = false;
    bool hadFocus = false;
    bool applyingPalette = false;
    bool withinEdit = false;
    bool textUnsettled = false;
    bool formatsHeldOff = false;
    std::optional<QColor> background;
    std::optional<Route> route;
    std::map<FormatLayer, QList<QTextLayout::FormatRange>> formatLayers;
    // What QLineEdit draws, all layers together; unknown once an input method has set its own.
    std::optional<QList<QTextLayout::FormatRange>> drawnFormats = QList<QTextLayout::FormatRange>();
};
