/*
 * Implements the shared screen-saver frame. wWinMain reads the mode from the command line. It then
 * either shows the configuration dialog, or registers the window class, creates a full-screen
 * popup or a child of the preview window, and runs the message loop. The screen saver's
 * ScreenSaverProcW receives each message and hands it on to DefScreenSaverProc, which in full
 * screen ends the run on input. fChildPreview is set before the window is created, so WM_CREATE
 * already sees the mode.
 */
#include "screensaverframe.h"

#include <wchar.h>

BOOL fChildPreview = FALSE;
HINSTANCE hMainInstance = NULL;

/* Mouse travel, in pixels, that counts as the user being back. */
#define MOUSE_THRESHOLD 4

/* This is the first cursor position seen in full screen; later moves are measured against it, not
   against the previous move, so slow drift still adds up. */
static POINT firstMouse;
static BOOL mouseSeen = FALSE;

enum Mode { ModeConfigure, ModeFullScreen, ModePreview };

static INT_PTR CALLBACK configureDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    return ScreenSaverConfigureDialog(dialog, message, wParam, lParam);
}

static const wchar_t* skipSpaces(const wchar_t* text)
{
    while (*text == L' ' || *text == L'\t')
        ++text;
    return text;
}

/* Skips the program's own name, quoted or not. */
static const wchar_t* arguments(const wchar_t* line)
{
    line = skipSpaces(line);
    /* A quoted name may contain spaces, so it ends only at the closing quote; an unclosed quote
       consumes the whole line. */
    if (*line == L'"') {
        ++line;
        while (*line && *line != L'"')
            ++line;
        if (*line)
            ++line;
    } else {
        while (*line && *line != L' ' && *line != L'\t')
            ++line;
    }
    return skipSpaces(line);
}

static enum Mode parseMode(const wchar_t* args, HWND* parent)
{
    *parent = NULL;
    /* Only the first letter after an optional slash or dash decides, so "/s", "-S" and "/screen"
       all give full screen. */
    if (*args == L'/' || *args == L'-')
        ++args;
    switch (*args) {
    case L's':
    case L'S':
        return ModeFullScreen;
    case L'p':
    case L'P':
    case L'l':
    case L'L': {
        ++args;
        if (*args == L':')
            ++args;
        *parent = (HWND)(ULONG_PTR)wcstoull(skipSpaces(args), NULL, 10);
        return *parent ? ModePreview : ModeConfigure;
    }
    default:
        return ModeConfigure;
    }
}

LRESULT WINAPI DefScreenSaverProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!fChildPreview) {
        switch (message) {
        case WM_SETCURSOR:
            SetCursor(NULL);
            return TRUE;
        case WM_MOUSEMOVE: {
            POINT now;
            GetCursorPos(&now);
            /* The first move only records the position; a later one more than 4 pixels away on
               either axis, e.g. from (100, 100) to (105, 100), closes the window. */
            if (!mouseSeen) {
                firstMouse = now;
                mouseSeen = TRUE;
            } else if (abs(now.x - firstMouse.x) > MOUSE_THRESHOLD || abs(now.y - firstMouse.y) > MOUSE_THRESHOLD) {
                PostMessageW(window, WM_CLOSE, 0, 0);
            }
            return 0;
        }
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
            PostMessageW(window, WM_CLOSE, 0, 0);
            return 0;
        case WM_ERASEBKGND: {
            RECT area;
            GetClientRect(window, &area);
            FillRect((HDC)wParam, &area, (HBRUSH)GetStockObject(BLACK_BRUSH));
            return 1;
        }
        default:
            break;
        }
    }
    /* In either mode, destroying the window posts the quit message that ends the loop in wWinMain. */
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE previous, LPWSTR commandLine, int show)
{
    (void)previous;
    (void)commandLine;
    (void)show;
    hMainInstance = instance;
    HWND parent = NULL;
    /* GetCommandLineW still holds the program's own name, which arguments() skips; the commandLine
       parameter goes unused. */
    const enum Mode mode = parseMode(arguments(GetCommandLineW()), &parent);
    if (mode == ModeConfigure) {
        if (RegisterDialogClasses(instance))
            DialogBoxW(instance, MAKEINTRESOURCEW(DLG_SCRNSAVECONFIGURE), GetForegroundWindow(), configureDialog);
        return 0;
    }

    WNDCLASSW windowClass;
    ZeroMemory(&windowClass, sizeof(windowClass));
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = ScreenSaverProcW;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = L"WindowsScreenSaverClass";
    if (!RegisterClassW(&windowClass))
        return 1;

    HWND window;
    if (mode == ModePreview) {
        RECT area;
        fChildPreview = TRUE;
        /* The child fills the parent's client area; that rectangle's left and top are 0, so its
           right and bottom are the size. */
        if (!GetClientRect(parent, &area))
            return 1;
        window = CreateWindowExW(0, windowClass.lpszClassName, L"", WS_CHILD | WS_VISIBLE, 0, 0, area.right,
                                 area.bottom, parent, NULL, instance, NULL);
    } else {
        window = CreateWindowExW(WS_EX_TOPMOST, windowClass.lpszClassName, L"", WS_POPUP | WS_VISIBLE, 0, 0,
                                 GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), NULL, NULL, instance,
                                 NULL);
    }
    if (!window)
        return 1;
    MSG message;
    /* GetMessageW returns 0 after PostQuitMessage and -1 on error, and either ends the loop. */
    while (GetMessageW(&message, NULL, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
