#ifndef REGISTERALARMKINDS_H
#define REGISTERALARMKINDS_H

class ZcAlarmManager;

// Gives the manager a prototype of every alarm kind (one-off to periodic,
// event, reminder, birthday); call once at start, before loadAlarms.
void registerAlarmKinds(ZcAlarmManager* manager);

#endif
