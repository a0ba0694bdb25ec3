#ifndef ZICALENDARALARMSOURCE_H
#define ZICALENDARALARMSOURCE_H

#include <QDateTime>
#include <QList>
#include <QString>

// What the calendar popup asks of the alarms: the upcoming alarms and the
// next birthdays, each as its name, its next occurrence after `from` and, for
// a birthday, the birth date.
class ZiCalendarAlarmSource
{
public:
    struct ZsEntry {
        QString name;
        QDateTime next;
        QDateTime birthday;
    };

    // The category mask of the alarm kinds 1 to 7.
    static constexpr int kAlarmCategory = 1;

    virtual ~ZiCalendarAlarmSource() = default;

    // Active instances due after `from`, before `from` + `days` days, of the
    // categories in `mask`, earliest first; at most `count`.
    virtual QList<ZsEntry> upcomingAlarms(const QDateTime& from, int days, int count, int mask) = 0;
    // Every active birthday of the earliest coming birthday date.
    virtual QList<ZsEntry> nextBirthdays(const QDateTime& from) = 0;
};

#endif
