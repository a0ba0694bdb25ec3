// The screen-saver library's side: command line, window, message loop and the
// default handling of the screen saver's messages.

#include "screensaverlib.h"

#include <stdlib.h>
#include <wchar.h>

// The window procedure reads this flag; runPreview is the only code that sets it, and it does so
// before its window exists.
BOOL fChildPreview = FALSE;
HINSTANCE hMainInstance = NULL;

static const WCHAR kWindowClass[] = L"WindowsScreenSaverClass";
// Mouse travel, in pixels, that ends the full-screen screen saver.
static const int kMouseThreshold = 4;

// QlModeNone stands for a command line that names no known mode; wWinMain then returns 0 and shows
// nothing.
typedef enum QlMode { QlModeNone, QlModeFullScreen, QlModePreview, QlModeConfigure } QlMode;

static POINT firstMouse;
static BOOL mouseKnown = FALSE;

// The window handle given after the mode letter, as in "/p 1234" or "/c:1234".
static HWND parseWindow(const WCHAR* text)
{
    // Blanks and colons before the number are skipped alike, so "/p 1234", "/p:1234" and "/c:1234"
    // all give 1234.
    while (*text == L' ' || *text == L'\t' || *text == L':')
        ++text;
    unsigned long long value = 0;
    int digits = 0;
    // At most 20 digits are read; text without digits gives 0, a null handle.
    while (*text >= L'0' && *text <= L'9' && digits < 20) {
        value = value * 10 + (unsigned long long)(*text - L'0');
        ++text;
        ++digits;
    }
    return (HWND)(ULONG_PTR)value;
}

static QlMode parseMode(const WCHAR* text, HWND* window)
{
    *window = NULL;
    while (*text == L' ' || *text == L'\t')
        ++text;
    // An empty command line opens the configuration, as "/c" does.
    if (*text == 0)
        return QlModeConfigure;
    if (*text != L'/' && *text != L'-')
        return QlModeNone;
    // Only the letter right after the slash or dash counts, in either case; a lone "/" gives
    // letter 0 and so no mode.
    const WCHAR letter = (WCHAR)towlower(text[1]);
    if (letter == 0)
        return QlModeNone;
    *window = parseWindow(text + 2);
    switch (letter) {
    case L's':
        return QlModeFullScreen;
    case L'p':
    case L'l':
        return QlModePreview;
    case L'c':
        return QlModeConfigure;
    default:
        return QlModeNone;
    }
}

static BOOL registerWindowClass(HINSTANCE instance)
{
    WNDCLASSW windowClass;
    ZeroMemory(&windowClass, sizeof windowClass);
    // The black class brush lets the default erase paint the window black, since
    // DefScreenSaverProc leaves WM_ERASEBKGND to DefWindowProcW.
    windowClass.style = CS_OWNDC | CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = ScreenSaverProcW;
    windowClass.hInstance = instance;
    windowClass.hbrBackground = (HBRUSH)GetStockObject(BLACK_BRUSH);
    windowClass.lpszClassName = kWindowClass;
    return RegisterClassW(&windowClass) != 0;
}

static int runMessageLoop(void)
{
    MSG message;
    while (GetMessageW(&message, NULL, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // The exit code is the wParam of WM_QUIT, which PostQuitMessage(0) in DefScreenSaverProc makes
    // 0.
    return (int)message.wParam;
}

static int runFullScreen(HINSTANCE instance)
{
    if (!registerWindowClass(instance))
        return 1;
    // The virtual screen spans every monitor; its origin is negative when a monitor lies left of
    // or above the primary one.
    const int x = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int y = GetSystemMetrics(SM_YVIRTUALSCREEN);
    const int width = GetSystemMetrics(SM_CXVIRTUALSCREEN);
    const int height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    HWND window = CreateWindowExW(WS_EX_TOPMOST, kWindowClass, L"Screen saver", WS_POPUP | WS_VISIBLE, x, y,
                                  width, height, NULL, NULL, instance, NULL);
    if (!window)
        return 1;
    return runMessageLoop();
}

static int runPreview(HINSTANCE instance, HWND parent)
{
    // A handle that is zero or is no longer a window ends the run with 1, before any class is
    // registered.
    if (!parent || !IsWindow(parent) || !registerWindowClass(instance))
        return 1;
    // This is set before CreateWindowExW, because WM_CREATE arrives during that call and the
    // window procedure must already know it is a preview.
    fChildPreview = TRUE;
    RECT area;
    GetClientRect(parent, &area);
    HWND window = CreateWindowExW(0, kWindowClass, L"Preview", WS_CHILD | WS_VISIBLE, 0, 0,
                                  area.right - area.left, area.bottom - area.top, parent, NULL, instance, NULL);
    if (!window)
        return 1;
    return runMessageLoop();
}

static int runConfigure(HINSTANCE instance, HWND parent)
{
    // Without a window number after "/c", the dialog is owned by the foreground window.
    if (!parent)
        parent = GetForegroundWindow();
    if (RegisterDialogClasses(instance))
        DialogBoxW(instance, MAKEINTRESOURCEW(QL_CONFIGURE_DIALOG_TEMPLATE), parent,
                   ScreenSaverConfigureDialog);
    return 0;
}

LRESULT WINAPI DefScreenSaverProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!fChildPreview) {
        switch (message) {
        case WM_SETCURSOR:
            SetCursor(NULL);
            return TRUE;
        case WM_MOUSEMOVE: {
            // lParam holds client coordinates as signed 16-bit halves; the short casts keep
            // positions left of or above the window negative.
            const POINT at = {(short)LOWORD(lParam), (short)HIWORD(lParam)};
            // The first move only records the position; a later one more than 4 pixels from it on
            // either axis, e.g. from (10, 10) to (15, 10), closes the screen saver.
            if (!mouseKnown) {
                firstMouse = at;
                mouseKnown = TRUE;
            } else if (abs(at.x - firstMouse.x) > kMouseThreshold || abs(at.y - firstMouse.y) > kMouseThreshold) {
                PostMessageW(window, WM_CLOSE, 0, 0);
            }
            break;
        }
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
            PostMessageW(window, WM_CLOSE, 0, 0);
            break;
        case WM_SYSCOMMAND:
            // The mask drops the four low bits of wParam, which the system uses itself; returning
            // FALSE for SC_SCREENSAVE keeps the system from starting a screen saver while this one
            // runs.
            if ((wParam & 0xFFF0) == SC_SCREENSAVE)
                return FALSE;
            break;
        default:
            break;
        }
    }
    // In either mode, destroying the window posts WM_QUIT, which ends runMessageLoop.
    if (message == WM_DESTROY)
        PostQuitMessage(0);
    return DefWindowProcW(window, message, wParam, lParam);
}

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE previous, PWSTR commandLine, int show)
{
    (void)previous;
    (void)show;
    hMainInstance = instance;
    HWND window = NULL;
    // A null command line is read as empty, which means configuration.
    switch (parseMode(commandLine ? commandLine : L"", &window)) {
    case QlModeFullScreen:
        return runFullScreen(instance);
    case QlModePreview:
        return runPreview(instance, window);
    case QlModeConfigure:
        return runConfigure(instance, window);
    case QlModeNone:
        break;
    }
    return 0;
}
