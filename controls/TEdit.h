#pragma once

#include "TObject.h"

#include <QColor>
#include <QLineEdit>

class QValidator;

// A single-line field holding text of any length.
// - OnClick is raised by every left click inside it, the one that places the caret included.
// - Focus arriving other than by the mouse (Tab, Shift+Tab, the window's first focus)
//   selects the whole text.
// - MaxLength (0: none) limits what the user types or pastes, never what setText writes.
// - With HideSelection false the selection stays shown while the focus is elsewhere.
// - Color is the background.
class TEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(int MaxLength READ userLimit WRITE setUserLimit)
    Q_PROPERTY(bool HideSelection READ hidesSelection WRITE setHidesSelection)
    Q_PROPERTY(QColor Color READ color WRITE setColor)

public:
    explicit TEdit(QWidget *parent = nullptr);

    // Hides QLineEdit::setText, which would cut the text to the user's limit.
    void setText(const QString &text);

    int userLimit() const { return userMaxLength; }
    void setUserLimit(int limit);
    bool hidesSelection() const { return hideSelection; }
    void setHidesSelection(bool hide) { hideSelection = hide; }
    QColor color() const;
    void setColor(const QColor &color);

signals:
    void OnClick(TObject *Sender);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    friend class UserInputLimit;

    int userMaxLength = 0;
    bool hideSelection = true;
    bool settingText = false;
    bool leftPressedInside = false;
    bool hadFocus = false;
};
