// Stands in for the system's screen-saver settings: a 152 x 112 window that
// starts the screen saver given on the command line in preview mode
// ("/p <window>"). Writes to C:\preview.txt the preview window found inside
// it and the screen saver's bitmap 101, then lives until it is ended.

#include <windows.h>

#include <stdio.h>

static LRESULT CALLBACK hostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY)
        PostQuitMessage(0);
    return DefWindowProcW(window, message, wParam, lParam);
}

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE previous, PWSTR commandLine, int show)
{
    (void)previous;
    (void)show;
    WNDCLASSW windowClass;
    ZeroMemory(&windowClass, sizeof windowClass);
    windowClass.lpfnWndProc = hostProc;
    windowClass.hInstance = instance;
        windowClass.lpszClassName = L"PreviewHost";
    if (!RegisterClassW(&windowClass))
        return 1;
    HWND host = CreateWindowExW(0, L"PreviewHost", L"Preview host", WS_POPUP | WS_VISIBLE, 40, 40,
                                152, 112, NULL, NULL, instance, NULL);
    if (!host)
        return 1;
    UpdateWindow(host);

    WCHAR line[1024];
    _snwprintf(line, sizeof line / sizeof line[0], L"\"%ls\" /p %llu", commandLine,
               (unsigned long long)(ULONG_PTR)host);
    line[sizeof line / sizeof line[0] - 1] = 0;
    STARTUPINFOW startup;
    ZeroMemory(&startup, sizeof startup);
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process;
    if (!CreateProcessW(commandLine, line, NULL, NULL, FALSE, 0, NULL, NULL, &startup, &process))
        return 1;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);

    // The preview window, once the screen saver has made it.
    HWND preview = NULL;
    for (int i = 0; i < 300 && !preview; ++i) {
        Sleep(100);
        preview = FindWindowExW(host, NULL, L"WindowsScreenSaverClass", NULL);
    }
    RECT area = {0, 0, 0, 0};
    if (preview)
        GetClientRect(preview, &area);
    BITMAP picture;
    ZeroMemory(&picture, sizeof picture);
    HMODULE module = LoadLibraryExW(commandLine, NULL, LOAD_LIBRARY_AS_DATAFILE);
    if (module) {
        HBITMAP bitmap = (HBITMAP)LoadImageW(module, MAKEINTRESOURCEW(101), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
        if (bitmap) {
            GetObjectW(bitmap, sizeof picture, &picture);
            DeleteObject(bitmap);
        }
        FreeLibrary(module);
    }
    FILE* record = _wfopen(L"C:\\preview.txt", L"wb");
    if (record) {
        fprintf(record, "preview=%ldx%ld\nchild=%d\nbitmap=%ldx%ldx%d\n", area.right - area.left,
                area.bottom - area.top, preview && (GetWindowLongW(preview, GWL_STYLE) & WS_CHILD) ? 1 : 0,
                picture.bmWidth, picture.bmHeight, picture.bmBitsPixel);
        fclose(record);
    }

    MSG message;
    while (GetMessageW(&message, NULL, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
