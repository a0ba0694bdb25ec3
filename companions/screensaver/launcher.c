// The screen saver that Windows runs: full screen starts the renderer
// "Screensaver.exe" from the installation folder and waits for it; the preview
// shows bitmap 101.

#include "previewgeometry.h"
#include "screensaverlib.h"

#include <wchar.h>

#define QL_PREVIEW_BITMAP 101
// The registry value's buffer, its terminator included.
#define QL_PATH_CHARS 260

static const WCHAR kInstallKey[] = L"Software\\Varneth Software\\Quillet";
static const WCHAR kInstallValue[] = L"path";
static const WCHAR kRendererName[] = L"\\Screensaver.exe";

static HBITMAP previewBitmap = NULL;

// The recorded installation path, terminated; FALSE when it cannot be read.
static BOOL readInstallPath(WCHAR* path)
{
    HKEY key;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kInstallKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return FALSE;
    DWORD type = REG_NONE;
    // The size is in bytes, as RegQueryValueExW expects, covering the whole 260-character buffer;
    // the call writes back how many bytes it stored.
    DWORD bytes = QL_PATH_CHARS * sizeof(WCHAR);
    const LONG status = RegQueryValueExW(key, kInstallValue, NULL, &type, (BYTE*)path, &bytes);
    RegCloseKey(key);
    if (status != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ))
        return FALSE;
    // A stored string need not carry its terminator.
    const DWORD chars = bytes / sizeof(WCHAR);
    // The data already ends in a terminator, so nothing is added.
    if (chars > 0 && path[chars - 1] == 0)
        return TRUE;
    // A full buffer without a terminator, e.g. 520 bytes ending in a letter, leaves no room for
    // one, so the path is refused rather than cut.
    if (chars >= QL_PATH_CHARS)
        return FALSE;
    path[chars] = 0;
    return TRUE;
}

// Starts the renderer beside the recorded path and waits until it has ended.
static void runRenderer(void)
{
    STARTUPINFOW startup;
    ZeroMemory(&startup, sizeof startup);
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process;
    ZeroMemory(&process, sizeof process);

    WCHAR folder[QL_PATH_CHARS];
    if (!readInstallPath(folder))
        return;
    // The path names a file, and cutting at the last backslash leaves its folder: "a\b\c.exe"
    // gives "a\b". A path without a backslash gives no folder to start from.
    WCHAR* lastSeparator = wcsrchr(folder, L'\\');
    if (!lastSeparator)
        return;
    *lastSeparator = 0;

    // The buffer is sized as the folder's buffer plus the name's characters, terminator included
    // by sizeof, so the longest folder (259 characters) still fits with the name.
    WCHAR program[QL_PATH_CHARS + sizeof kRendererName / sizeof(WCHAR)];
    wcscpy(program, folder);
    wcscat(program, kRendererName);

    // By its full path and without a command line, so no search applies.
    if (!CreateProcessW(program, NULL, NULL, NULL, FALSE, 0, NULL, folder, &startup, &process))
        return;
    // WM_CREATE does not return until the renderer has ended, so the screen saver's window lives
    // as long as the renderer; the two handles are closed afterwards.
    WaitForSingleObject(process.hProcess, INFINITE);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
}

static void erasePreview(HWND window)
{
    // This draws through its own device context, not the one WM_ERASEBKGND passes in wParam.
    HDC context = GetDC(window);
    RECT area;
    GetClientRect(window, &area);
    FillRect(context, &area, (HBRUSH)GetStockObject(BLACK_BRUSH));
    ReleaseDC(window, context);
}

static void paintPreview(HWND window)
{
    PAINTSTRUCT paint;
    HDC context = BeginPaint(window, &paint);
    // If the bitmap failed to load, only the paint cycle is completed; BeginPaint and EndPaint
    // still validate the window, so WM_PAINT is not sent again.
    if (previewBitmap) {
        RECT area;
        GetClientRect(window, &area);
        // For example, a client rectangle (0, 0, 152, 112) gives side 112 and x = 0 + 76 - 56 =
        // 20.
        const QlPreviewSquare square = qlPreviewSquare(area.left, area.top, area.right, area.bottom);
        HDC memory = CreateCompatibleDC(context);
        HGDIOBJ previous = SelectObject(memory, previewBitmap);
        BITMAP picture;
        GetObjectW(previewBitmap, sizeof picture, &picture);
        // HALFTONE averages the source pixels when the picture is shrunk into a small preview.
        SetStretchBltMode(context, HALFTONE);
        StretchBlt(context, square.x, square.y, square.side, square.side, memory, 0, 0, picture.bmWidth,
                   picture.bmHeight, SRCCOPY);
        // The previous object is selected back before the memory context is deleted, so
        // previewBitmap can be selected again at the next paint.
        SelectObject(memory, previous);
        DeleteDC(memory);
    }
    EndPaint(window, &paint);
}

__declspec(dllexport) LRESULT WINAPI ScreenSaverProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        // The preview only loads the bitmap, which WM_DESTROY frees; full screen runs the renderer
        // here instead.
        if (fChildPreview)
            previewBitmap = LoadBitmapW(hMainInstance, MAKEINTRESOURCEW(QL_PREVIEW_BITMAP));
        else
            runRenderer();
        break;
    case WM_ERASEBKGND:
        if (fChildPreview)
            erasePreview(window);
        break;
    case WM_PAINT:
        if (fChildPreview)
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
    // Every message, handled here or not, also goes to the default handling, which closes on input
    // in full screen and ends the loop on WM_DESTROY.
    return DefScreenSaverProc(window, message, wParam, lParam);
}

__declspec(dllexport) INT_PTR WINAPI ScreenSaverConfigureDialog(HWND dialog, UINT message, WPARAM wParam,
                                                                LPARAM lParam)
{
    (void)dialog;
    (void)message;
    (void)wParam;
    (void)lParam;
    // FALSE for every message, so the configuration dialog handles nothing of its own.
    return FALSE;
}

BOOL WINAPI RegisterDialogClasses(HANDLE instance)
{
    (void)instance;
    // TRUE lets runConfigure go on to show the configuration dialog.
    return TRUE;
}
