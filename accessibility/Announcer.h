// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// Tells a screen reader a short message without moving the focus: a notification that
// appears for it alone (nothing is drawn) and says the message. Orca speaks a notification as
// it shows; Qt 6.4 gives no announcement of its own (Qt 6.8 does, and it is used there), and
// the name or description of the focus changing reaches Orca without the new text.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *parent = nullptr);

    void announce(const QString &message);

signals:
    // Each message as it goes out, the same message twice too.
    void announced(const QString &message);

protected:
    void paintEvent(QPaintEvent *event) override;
};
