#ifndef XSTACKING_H
#define XSTACKING_H

#include <QList>
#include <qwindowdefs.h>

// What the window manager of the X display (DISPLAY) says of its windows.
namespace XStacking {

// The managed windows as it stacks them, the lowest first; empty without one.
QList<WId> stacking();
// The window the window's WM_TRANSIENT_FOR names; 0 for none.
WId owner(WId window);

}

#endif
