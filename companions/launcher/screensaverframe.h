#ifndef SCREENSAVERFRAME_H
#define SCREENSAVERFRAME_H

/* The screen-saver frame: the part of a Windows screen saver that every one
   shares, after the documented contract of the system's screen-saver library
   (Unicode form). It supplies the entry point, reads the command line
   ("/s" full screen, "/p <window>" preview inside that window, "/c" or
   nothing: configuration), registers the window class
   "WindowsScreenSaverClass" with the screen saver's ScreenSaverProcW, runs
   the message loop and offers DefScreenSaverProc. The screen saver supplies
   the three functions below. */

#include <windows.h>

#define DLG_SCRNSAVECONFIGURE 2003

/* Set by the frame: TRUE while running as a preview inside another window. */
extern BOOL fChildPreview;
extern HINSTANCE hMainInstance;

/* Supplied by the screen saver. */
LRESULT WINAPI ScreenSaverProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
BOOL WINAPI ScreenSaverConfigureDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL WINAPI RegisterDialogClasses(HANDLE instance);

/* The default handling: in full screen, input ends the screen saver; the
   end of the window ends the message loop. */
LRESULT WINAPI DefScreenSaverProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

#endif
