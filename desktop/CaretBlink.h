// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

// The caret stops blinking after a while without input, as the desktop's text fields do
// (GTK's cursor-blink-timeout, ten seconds), and blinks again on the next key, click or
// composed text. Without it a focused field repaints its whole line at every blink, for as
// long as the program is open.
class CaretBlink : public QObject
{
    Q_OBJECT

public:
    static constexpr int defaultTimeoutMs = 10'000;

    // Made once for the application (app/Bootstrap.h), which owns it.
    explicit CaretBlink(QObject *application);
    // The one the application owns.
    static CaretBlink *instance();

    int timeout() const { return idle.interval(); }
    void setTimeout(int milliseconds);
    bool isBlinking() const { return stoppedFlashTime == 0; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void stop();
    void resume();

    QTimer idle;
    int stoppedFlashTime = 0; // the flash time to go back to; 0 while blinking
};
