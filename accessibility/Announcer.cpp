// SPDX-License-Identifier: GPL-3.0-or-later
#include "Announcer.h"

#include <QAccessibleWidget>

namespace {

QAccessibleInterface *announcerAccessible(const QString &className, QObject *object)
{
    auto *announcer = className == QLatin1String("Announcer") ? qobject_cast<Announcer *>(object) : nullptr;
    return announcer ? new QAccessibleWidget(announcer, QAccessible::Notification) : nullptr;
}

} // namespace

Announcer::Announcer(QWidget *parent)
    : QWidget(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(announcerAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
}

// A screen reader speaks a notification each time it is told the notification shows.
void Announcer::announce(const QString &message)
{
    setAccessibleName(message);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

void Announcer::paintEvent(QPaintEvent *)
{
}
