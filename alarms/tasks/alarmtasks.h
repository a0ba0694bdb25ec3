#ifndef ALARMTASKS_H
#define ALARMTASKS_H

#include <QList>

class ZaTask;
class ZcAlarmManager;

// The nine task kinds, one new parentless prototype each, in the order the
// alarm dialog offers them: lock, log off, restart, shutdown, message box,
// popup, sound, program, script. The caller owns them.
QList<ZaTask*> createTaskPrototypes();

// Gives the manager these prototypes, in that order; call once at start,
// before loadAlarms.
void registerAlarmTasks(ZcAlarmManager* manager);

// A new parentless task of the given type id, or null for an unknown id.
ZaTask* createTask(int type);

#endif
