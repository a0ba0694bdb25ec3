#ifndef ZCALARMMANAGERCALENDARSOURCE_H
#define ZCALARMMANAGERCALENDARSOURCE_H

#include "zicalendaralarmsource.h"

// The calendar popup's questions answered by the process-wide alarm manager.
class ZcAlarmManagerCalendarSource : public ZiCalendarAlarmSource
{
public:
    QList<ZsEntry> upcomingAlarms(const QDateTime& from, int days, int count, int mask) override;
    QList<ZsEntry> nextBirthdays(const QDateTime& from) override;
};

#endif
