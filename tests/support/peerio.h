// Shared bits of the test peer programs: lines to the test on stdout, and the
// end of the peer once the test closes its stdin.
#ifndef PEERIO_H
#define PEERIO_H

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cstdarg>
#include <cstdio>
#include <unistd.h>

namespace PeerIo {

// Prints a line on stdout and flushes it, so that the test reads it at once.
inline void printLine(const char* format, ...) __attribute__((format(printf, 1, 2)));
inline void printLine(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Quits `app` once stdin reaches its end or fails.
inline void quitWhenStdinCloses(QCoreApplication* app)
{
    auto* input = new QSocketNotifier(0, QSocketNotifier::Read, app);
    QObject::connect(input, &QSocketNotifier::activated, app, [app]() {
        char buffer[64];
        if (::read(0, buffer, sizeof(buffer)) <= 0)
            app->quit();
    });
}

}

#endif
