/*
 * Answers the calendar popup's alarm and birthday questions by asking the process-wide alarm
 * manager for its instances, then turning each one into an entry: its name, its next alarm after
 * the given moment, and its stored birthday.
 */
#include "zcalarmmanagercalendarsource.h"

#include "zcalarminstance.h"
#include "zcalarmmanager.h"

namespace {
// An instance without "birthday" data gives an invalid date-time here.
ZiCalendarAlarmSource::ZsEntry entryOf(const ZcAlarmInstance* instance, const QDateTime& from)
{
    return {instance->a_name(), instance->nextAlarm(from), instance->data(QStringLiteral("birthday")).toDateTime()};
}
}

QList<ZiCalendarAlarmSource::ZsEntry> ZcAlarmManagerCalendarSource::upcomingAlarms(const QDateTime& from, int days,
                                                                                   int count, int mask)
{
    QList<ZsEntry> entries;
    // The order, the limits and the mask filtering are the manager's; the list keeps the order it
    // returns.
    const QList<ZcAlarmInstance*> instances = ZcAlarmManager::instance()->upcomingAlarms(from, days, count, mask);
    for (const ZcAlarmInstance* instance : instances)
        entries.append(entryOf(instance, from));
    return entries;
}

QList<ZiCalendarAlarmSource::ZsEntry> ZcAlarmManagerCalendarSource::nextBirthdays(const QDateTime& from)
{
    QList<ZsEntry> entries;
    const QList<ZcAlarmInstance*> instances = ZcAlarmManager::instance()->nextBirthdays(from);
    for (const ZcAlarmInstance* instance : instances)
        entries.append(entryOf(instance, from));
    return entries;
}
