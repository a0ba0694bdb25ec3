/* Test stand-in for the screen-saver renderer under wine: writes its working
   folder and its command line to "renderer-ran.txt" in that folder. */
#include <windows.h>
#include <stdio.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE previous, LPWSTR commandLine, int show)
{
    (void)instance;
    (void)previous;
    (void)commandLine;
    (void)show;
    wchar_t folder[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, folder);
    FILE* report = _wfopen(L"renderer-ran.txt", L"w");
    if (!report)
        return 1;
    fwprintf(report, L"folder %ls\ncommand %ls\n", folder, GetCommandLineW());
    fclose(report);
    return 0;
}
