#ifndef FRAMEWAIT_H
#define FRAMEWAIT_H

class QPoint;
class QWidget;

namespace FrameWait {

// Waits until the shown window's frame as Qt tells it is the one the X server
// has: the window shows where the server has it and, when a window manager
// manages the windows, the manager has put it in its frame and told the
// frame's extents (_NET_FRAME_EXTENTS), and the widget's frame geometry is
// that frame. Each check reads the server afresh, so a frame made before the
// wait began is seen. False, with a warning telling what was missing, when
// that did not come within timeout milliseconds.
bool waitForFrame(QWidget* window, bool managed, int timeout = 30000);

// As waitForFrame, and that frame (the window itself where no manager frames
// it) has its top left at `at`: a manager that frames the window where it
// shows and moves the frame to its place afterwards is waited for, so what
// Qt asks of the window next starts from where the window is.
bool waitForFrameAt(QWidget* window, bool managed, const QPoint& at, int timeout = 30000);

}

#endif
