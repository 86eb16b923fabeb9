// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <array>

class QWidget;

// Scales a window laid out in pixels by one factor, in steps: every control's place and size
// (a label keeps sizing itself to its caption), the font, the style's indicators and margins,
// and the client area, its top-left where it stands, within the screen's work area (the
// largest step that fits; moved up and left where the size fits but the place does not). A
// maximised or full-screen window keeps its size, and zooms no further than its controls fit
// in it. Under Wayland, where the window's place is the compositor's, the step fits the
// output less what cannot be known (ScreenRoom), and a window that grows is placed afresh.
// 100 % is exactly the stored layout, taken when the zoom is made. Ctrl with the mouse
// wheel steps too, a step a notch.
// The window's popups, its tooltips and context menus, take their fonts by the same factor,
// for the whole application and back when the zoom goes: Qt gives a popup window the
// application's font for its class, not its parent's. A tooltip that shows is fitted to its
// text in the new font where it stands.
class PanelZoom : public QObject
{
    Q_OBJECT

public:
    static constexpr std::array steps{100, 125, 150, 175, 200, 250, 300};
    // What a larger step lacks room in: the screen's work area, or a window that keeps its size.
    enum class Room { Enough, OnScreen, InWindow };
    Q_ENUM(Room)

    explicit PanelZoom(QWidget *window);
    ~PanelZoom() override;

    int percent() const { return current; }
    void zoomIn();
    void zoomOut();
    void reset();

signals:
    // After every key or notch, also where the zoom stayed as it was: where that was for want
    // of room for the `refused` step, `lacking` says where.
    void zoomed(int percent, PanelZoom::Room lacking = Room::Enough, int refused = 0);
    // Just before a step sizes the window: whatever else sizes it is to let it be.
    void sizingWindow();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void zoomTo(int percent);
    void scaleControls();
    void scaleClientArea();
    void scalePopupFonts();
    bool keepsItsSize() const;
    Room roomFor(int percent) const;
    QSize clientAt(int percent) const;
    QSize controlsAt(int percent) const;

    QWidget *window;
    int current = 100;
    struct StoredControl
    {
        QPointer<QWidget> control;
        QRect geometry;
    };
    QList<StoredControl> stored;
    int storedFontPixels;
    struct StoredFont
    {
        const char *className;
        QFont font;
    };
    QList<StoredFont> popupFonts;
    QSize storedClient; // taken at the first zoom, when the window has taken its place
    int wheelTurned = 0;
};
