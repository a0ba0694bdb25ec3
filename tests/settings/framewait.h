#ifndef FRAMEWAIT_H
#define FRAMEWAIT_H

class QWidget;

namespace FrameWait {

// Waits until the shown window's frame as Qt tells it is the one the X server
// has: the window shows, the frame's margins the window manager gives (when
// one manages the windows) are known and the window is where the server has
// it. False when that did not come within timeout milliseconds.
bool waitForFrame(QWidget* window, bool managed, int timeout = 30000);

}

#endif
