#ifndef SYSTEMACTIONS_H
#define SYSTEMACTIONS_H

#include <functional>

class QDBusConnection;

// System actions: shut down, restart, log the user off, lock the workstation.
//
// Linux stand-in: logind over the system D-Bus (org.freedesktop.login1).
// Its "CanPowerOff"/"CanReboot" answers stand in for the shutdown privilege:
// anything but "yes" fails. Shutdown is a forced power-off, restart a forced
// reboot; log off terminates and lock locks the caller's session. The calls
// only start the operation. All the calls of one action together wait at most
// a second for their answers: no answer in time is a failure.
// Whenever the environment variable QUILLET_TEST is set, the logind back-end
// refuses every action (false) without talking to logind. Tests install a
// recorder with setSystemActionBackend.

enum ZeSystemAction {
    ShutdownAction = 0,
    RestartAction = 1,
    LogOffAction = 2,
    LockWorkstationAction = 3
};

// Starts the action; true when it was started. An action code outside
// 0..3 (compared as unsigned) does nothing and returns true.
bool performSystemAction(int action);

// The logind road on `bus` (the program uses the system bus). While
// QUILLET_TEST is set the system bus is never asked.
bool performThroughLogind(ZeSystemAction action, const QDBusConnection& bus);

// The back-end that performs actions 0..3; an empty function restores logind.
using SystemActionBackend = std::function<bool(ZeSystemAction action)>;
void setSystemActionBackend(const SystemActionBackend& backend);

#endif
