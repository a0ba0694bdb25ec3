#ifndef ALARMTASKSUI_H
#define ALARMTASKSUI_H

// Installs the windowing side of the alarm tasks: the editors of the message,
// popup, sound, program and script tasks, the alarm message dialog and the
// Phonon sound player. Called once at start-up (popups go through the
// manager's notifier, which installAlarmsUi sets).
void registerAlarmTaskUi();

#endif
