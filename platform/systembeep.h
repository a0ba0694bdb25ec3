#ifndef SYSTEMBEEP_H
#define SYSTEMBEEP_H

#include <functional>

// The system beep.
// Linux stand-in: the X server's bell on the display named by DISPLAY; nothing
// where there is no display (offscreen, a console session). Test seam:
// setBeepHook replaces the bell.
void systemBeep();

// An empty function restores the X bell.
void setBeepHook(const std::function<void()>& hook);

#endif
