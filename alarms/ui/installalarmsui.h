#ifndef INSTALLALARMSUI_H
#define INSTALLALARMSUI_H

class ZcAlarmManager;

// Gives the engine its ui: popups through the notification queue and the
// skipped alarms dialog for the missed-occurrence check.
void installAlarmsUi(ZcAlarmManager* manager);

#endif
