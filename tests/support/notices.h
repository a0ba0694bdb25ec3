#ifndef NOTICES_H
#define NOTICES_H

// For tests of the ui libraries and above: needs the popup notices.
#include "zcnotificationqueue.h"
#include "zcnotificationwidget.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QList>
#include <QString>
#include <QTest>

// Notices wait in the queue as values; only the next one due and the shown
// ones are popups. A test counts what was told once nothing waits.
namespace TestSupport {
namespace Notices {

// Every popup: shown, or made for the next notice due.
inline QList<ZcNotificationWidget*> all()
{
    QList<ZcNotificationWidget*> found;
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* popup = qobject_cast<ZcNotificationWidget*>(widget))
            found << popup;
    }
    return found;
}

// The popups with this title.
inline QList<ZcNotificationWidget*> popups(const QString& title)
{
    QList<ZcNotificationWidget*> found;
    for (ZcNotificationWidget* popup : all()) {
        if (popup->title() == title)
            found << popup;
    }
    return found;
}

// Lets the queue show what waits, one a tick; false when some still waits
// after `msecs` (the screen has no room).
inline bool settle(int msecs = 10000)
{
    return QTest::qWaitFor([] { return ZcNotificationQueue::instance()->waitingCount() == 0; }, msecs);
}

// Notices of this title told so far, the waiting ones shown first; -1 while
// some still wait.
inline int told(const QString& title)
{
    return settle() ? popups(title).size() : -1;
}

// Drops every notice, shown or waiting, of any title: the popups are
// deleted, and those that wait are let through and deleted in turn. False
// when some are left after `msecs`.
inline bool clear(int msecs = 15000)
{
    const QDeadlineTimer deadline(msecs);
    for (;;) {
        qDeleteAll(all());
        if (ZcNotificationQueue::instance()->waitingCount() == 0)
            return true;
        if (deadline.hasExpired())
            return false;
        // The next tick makes the next one due a popup.
        (void)QTest::qWaitFor(
            [] { return !all().isEmpty() || ZcNotificationQueue::instance()->waitingCount() == 0; },
            int(qMax<qint64>(1, deadline.remainingTime())));
    }
}

} // namespace Notices
} // namespace TestSupport

#endif
