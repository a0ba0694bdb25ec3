#ifndef ALARMTASKSUI_H
#define ALARMTASKSUI_H

// Installs the windowing side of the alarm tasks: the editors of the message,
// popup, sound, program and script tasks, the alarm message dialog, the
// Phonon sound player and the popup notifications. Called once at start-up.
void registerAlarmTaskUi();

#endif
