#ifndef SCREENSAVERLIB_H
#define SCREENSAVERLIB_H

// The screen-saver library's contract: it owns the entry point, the command
// line (/s full screen, /p <hwnd> preview, /c configuration), the window class
// "WindowsScreenSaverClass" and the message loop; the program supplies the
// three functions declared last.

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

#define QL_CONFIGURE_DIALOG_TEMPLATE 2003

// True while running inside the preview window that the system passed.
extern BOOL fChildPreview;
// The program's module.
extern HINSTANCE hMainInstance;

// The library's handling of every message; the program's window procedure
// passes each message on to it.
LRESULT WINAPI DefScreenSaverProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Supplied by the program.
LRESULT WINAPI ScreenSaverProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Returns as a DLGPROC does, so the 64-bit result is whole.
INT_PTR WINAPI ScreenSaverConfigureDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL WINAPI RegisterDialogClasses(HANDLE instance);

#ifdef __cplusplus
}
#endif

#endif
