// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "appearance/SchemePalette.h"

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>

class QDBusMessage;
class QDBusPendingCallWatcher;

// Draws the application in the colour scheme the desktop asks for, and again whenever the
// desktop changes it. Made with the application, before any window.
//
// States, in the order they come:
// - Aside: the user chose the look (a platform theme, a style or a style sheet): nothing is
//   read and no colour is set, for good.
// - Asking: where Qt reports a scheme (Qt 6.5 on), that is the answer at once. Otherwise the
//   freedesktop settings portal is asked for `org.freedesktop.appearance color-scheme` over
//   the session bus as the application is made, so that the answer comes while the window is
//   built. The first window waits for it before it is drawn, `firstAnswerBoundMs` after the
//   question at most; then no preference (light) stands until the answer comes.
// - Following: the answer's palette is the application's; a change the portal signals (or Qt
//   reports) sets the palette again, live. A portal that is missing or fails is no preference.
class DesktopColorScheme : public QObject
{
    Q_OBJECT

public:
    DesktopColorScheme(const QStringList &arguments, QObject *parent);

    // True where the environment or the command line chooses a platform theme or a style.
    static bool userChoosesLook(const QStringList &arguments);

    // Returns once the first answer is applied, or the bound has passed.
    void awaitFirstAnswer();
    ColorScheme scheme() const { return current; }

    static constexpr int firstAnswerBoundMs = 50;

signals:
    void schemeChanged(ColorScheme scheme);

private slots:
    void portalSettingChanged(const QDBusMessage &change);

private:
    void askPortal();
    void portalAnswered(QDBusPendingCallWatcher *answer);
    void apply(ColorScheme scheme);

    enum class State { Aside, Asking, Following };
    State state = State::Asking;
    ColorScheme current = ColorScheme::NoPreference;
    QElapsedTimer sinceQuestion;
    QDBusPendingCallWatcher *firstAnswer = nullptr;
};
