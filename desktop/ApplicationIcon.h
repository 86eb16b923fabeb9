// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class QWindow;

// The application's icon, given in two steps so that the first window does not wait for it:
// at once, the sizes a task bar shows first, from the images built into the program; once the
// window has drawn its first frame, every size, from the icon theme where it has the icon of
// that name, else from the images built in.
class ApplicationIcon : public QObject
{
public:
    // `builtInFolder` holds one image for each size.
    ApplicationIcon(const QString &name, const QString &builtInFolder, QObject *parent);

    void completeAfterFirstFrame(QWindow *window);

    static constexpr int largestFirstSize = 48;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void complete();

    QString name;
    QString builtInFolder;
};
