// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/ApplicationIcon.h"

#include <QApplication>
#include <QDirIterator>
#include <QEvent>
#include <QIcon>
#include <QImageReader>
#include <QWindow>

#include <limits>

namespace {

QIcon builtInIcon(const QString &folder, int largestSize = std::numeric_limits<int>::max())
{
    QIcon icon;
    QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        // Read from the header alone: each image is decoded only if it is taken.
        const QSize size = QImageReader(file).size();
        if (size.isValid() && size.width() <= largestSize)
            icon.addFile(file, size);
    }
    return icon;
}

} // namespace

// Before the window exists, so that it is made with its icon; decoding the larger sizes and
// looking the icon up in the theme would take longer than building the window.
ApplicationIcon::ApplicationIcon(const QString &name, const QString &builtInFolder, QObject *parent)
    : QObject(parent), name(name), builtInFolder(builtInFolder)
{
    QApplication::setWindowIcon(builtInIcon(builtInFolder, largestFirstSize));
}

void ApplicationIcon::completeAfterFirstFrame(QWindow *window)
{
    if (window)
        window->installEventFilter(this);
}

// The first exposure draws the window before the event returns; the icon comes after it.
bool ApplicationIcon::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
        watched->removeEventFilter(this);
        QMetaObject::invokeMethod(this, &ApplicationIcon::complete, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void ApplicationIcon::complete()
{
    QApplication::setWindowIcon(QIcon::fromTheme(name, builtInIcon(builtInFolder)));
}
