// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class WindowPlacement;

// A top-level window laid out in pixels.
// - Left, Top, Width and Height are its outer rectangle, frame and title bar included; its
//   placement puts it there as the window manager allows, keeping the client area large
//   enough for every control.
// - FontHeight is the character height of the window's font in pixels, negated.
// - Its children keep their places when it is resized; where its font family is missing,
//   the nearest installed sans-serif stands in.
// - Ctrl+Tab and Ctrl+Shift+Tab walk every control that can take the focus, in tab order,
//   including those Tab skips (the radio buttons that are not checked), so that the keyboard
//   reaches every one of them.
class TForm : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int Left READ left WRITE setLeft)
    Q_PROPERTY(int Top READ top WRITE setTop)
    Q_PROPERTY(int Width READ outerWidth WRITE setOuterWidth)
    Q_PROPERTY(int Height READ outerHeight WRITE setOuterHeight)
    Q_PROPERTY(int FontHeight READ fontHeight WRITE setFontHeight)

public:
    explicit TForm(QWidget *parent = nullptr);

    int left() const;
    void setLeft(int left);
    int top() const;
    void setTop(int top);
    int outerWidth() const;
    void setOuterWidth(int width);
    int outerHeight() const;
    void setOuterHeight(int height);
    int fontHeight() const;
    void setFontHeight(int height);

    WindowPlacement *placement() const { return windowPlacement; }

protected:
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void focusAnyControl(bool forward);

    WindowPlacement *windowPlacement;
};
