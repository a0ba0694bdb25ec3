/* The screen saver the system runs: in full screen it starts the suite's
   renderer "Screensaver.exe" from the folder of the file the registry value
   "path" names, and waits for it; in the preview it shows bitmap 101. */

#include "previewsquare.h"
#include "screensaverframe.h"

#include <wchar.h>

#define PREVIEW_BITMAP 101
/* Characters of the registry value, the terminator included. */
#define PATH_CHARACTERS 260

static HBITMAP previewBitmap = NULL;

/* Starts the renderer beside the file that "path" names, with that folder as
   working folder, and waits until it ends. Starts nothing when the key or the
   value is missing, the value has no backslash or the renderer is absent. */
static void runRenderer(void)
{
    HKEY key;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Varneth Software\\Quillet", 0, KEY_QUERY_VALUE, &key)
        != ERROR_SUCCESS)
        return;
    wchar_t folder[PATH_CHARACTERS];
    DWORD type = 0;
    DWORD size = sizeof(folder);
    const LONG read = RegQueryValueExW(key, L"path", NULL, &type, (LPBYTE)folder, &size);
    RegCloseKey(key);
    if (read != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ))
        return;
    /* A value stored without its terminator still ends inside the buffer. */
    folder[PATH_CHARACTERS - 1] = L'\0';
    if (size / sizeof(wchar_t) < PATH_CHARACTERS)
        folder[size / sizeof(wchar_t)] = L'\0';
    wchar_t* lastBackslash = wcsrchr(folder, L'\\');
    if (!lastBackslash)
        return;
    *lastBackslash = L'\0';

    wchar_t program[PATH_CHARACTERS + 16];
    if (swprintf(program, sizeof(program) / sizeof(program[0]), L"%ls\\Screensaver.exe", folder) < 0)
        return;
    STARTUPINFOW startup;
    PROCESS_INFORMATION process;
    ZeroMemory(&startup, sizeof(startup));
    startup.cb = sizeof(startup);
    ZeroMemory(&process, sizeof(process));
    /* The program by its full path, with no command line to search. */
    if (!CreateProcessW(program, NULL, NULL, NULL, FALSE, 0, NULL, folder, &startup, &process))
        return;
    WaitForSingleObject(process.hProcess, INFINITE);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
}

static void paintPreview(HWND window)
{
    PAINTSTRUCT paint;
    HDC target = BeginPaint(window, &paint);
    RECT area;
    GetClientRect(window, &area);
    int x;
    int y;
    int side;
    previewSquare(area.left, area.top, area.right, area.bottom, &x, &y, &side);
    HDC source = CreateCompatibleDC(target);
    HGDIOBJ previous = SelectObject(source, previewBitmap);
    BITMAP picture;
    GetObjectW(previewBitmap, sizeof(picture), &picture);
    SetStretchBltMode(target, HALFTONE);
    StretchBlt(target, x, y, side, side, source, 0, 0, picture.bmWidth, picture.bmHeight, SRCCOPY);
    SelectObject(source, previous);
    DeleteDC(source);
    EndPaint(window, &paint);
}

__declspec(dllexport) LRESULT WINAPI ScreenSaverProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        if (fChildPreview)
            previewBitmap = LoadBitmapW(hMainInstance, MAKEINTRESOURCEW(PREVIEW_BITMAP));
        else
            runRenderer();
        break;
    case WM_ERASEBKGND:
        if (fChildPreview) {
            HDC context = GetDC(window);
            RECT area;
            GetClientRect(window, &area);
            FillRect(context, &area, (HBRUSH)GetStockObject(BLACK_BRUSH));
            ReleaseDC(window, context);
        }
        break;
    case WM_PAINT:
        if (fChildPreview && previewBitmap)
            paintPreview(window);
        break;
    case WM_DESTROY:
        if (fChildPreview && previewBitmap) {
            DeleteObject(previewBitmap);
            previewBitmap = NULL;
        }
        break;
    default:
        break;
    }
    return DefScreenSaverProc(window, message, wParam, lParam);
}

__declspec(dllexport) BOOL WINAPI ScreenSaverConfigureDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    (void)dialog;
    (void)message;
    (void)wParam;
    (void)lParam;
    return FALSE;
}

BOOL WINAPI RegisterDialogClasses(HANDLE instance)
{
    (void)instance;
    return TRUE;
}
