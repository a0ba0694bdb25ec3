// A stand-in renderer for the screen saver's tests: appends its module, working
// folder and command line to C:\record.txt; while C:\hold exists (at most a
// minute) it stays running, then appends "ended".

#include <windows.h>

// Converts name and then value to UTF-8 into one stack buffer and writes them as a single line. If
// either conversion fails, including when the text does not fit, nothing is written.
static void append(HANDLE file, const WCHAR* name, const WCHAR* value)
{
    char line[4096];
    int used = WideCharToMultiByte(CP_UTF8, 0, name, -1, line, sizeof line, NULL, NULL);
    if (used <= 0)
        return;
    // The -1 length makes the count include name's terminator, so backing up one lets value
    // overwrite it.
    --used;
    // One byte is held back for the newline. For "folder=", used is 7, so value may take 4096 - 7
    // - 1 = 4088 bytes with its terminator.
    const int more = WideCharToMultiByte(CP_UTF8, 0, value, -1, line + used, (int)sizeof line - used - 1, NULL, NULL);
    if (more <= 0)
        return;
    // The newline goes where value's counted terminator was.
    used += more - 1;
    line[used++] = '\n';
    DWORD written = 0;
    WriteFile(file, line, (DWORD)used, &written, NULL);
}

static HANDLE openRecord(void)
{
    // FILE_APPEND_DATA puts every write at the end, and OPEN_ALWAYS creates the file on the first
    // run.
    return CreateFileW(L"C:\\record.txt", FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL, OPEN_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL, NULL);
}

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE previous, PWSTR commandLine, int show)
{
    (void)instance;
    (void)previous;
    (void)commandLine;
    (void)show;
    WCHAR module[MAX_PATH] = L"";
    WCHAR folder[MAX_PATH] = L"";
    GetModuleFileNameW(NULL, module, MAX_PATH);
    GetCurrentDirectoryW(MAX_PATH, folder);
    HANDLE record = openRecord();
    if (record == INVALID_HANDLE_VALUE)
        return 1;
    append(record, L"module=", module);
    append(record, L"folder=", folder);
    append(record, L"command=", GetCommandLineW());
    // Closing the file here lets the test read these lines while the hold keeps the program
    // running.
    CloseHandle(record);

    // 600 waits of 100 ms make the one-minute limit.
    for (int i = 0; i < 600 && GetFileAttributesW(L"C:\\hold") != INVALID_FILE_ATTRIBUTES; ++i)
        Sleep(100);
    record = openRecord();
    if (record != INVALID_HANDLE_VALUE) {
        // An empty name makes the line just "ended".
        append(record, L"", L"ended");
        CloseHandle(record);
    }
    return 0;
}
