#ifndef WINDOWOWNER_H
#define WINDOWOWNER_H

#include <qwindowdefs.h>

// Ties a shown top-level window to its owner, so that the window manager keeps
// it above the owner, as a dialog above the window it belongs to; for an owner
// whose native window was made after the window showed, once the owner shows.
// Linux stand-in: the window's WM_TRANSIENT_FOR names the owner, on the X
// display Qt uses (xcb); false elsewhere, for a window or owner of 0, or when
// the server refused.
bool setWindowOwner(WId window, WId owner);

#endif
