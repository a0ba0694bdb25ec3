// The second process of the window-message tests. Usage: mailboxpeer <class>
// Prints "handle <n>", then answers messages; stdin lines
// "send <handle> <message> <wParam> <lParam>" print "result <answer>".
#include "peerio.h"
#include "windowmessages.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

using namespace WindowMessages;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    ZcMailbox mailbox(QString::fromUtf8(argv[1]));
    if (!mailbox.isValid())
        return 3;
    mailbox.setHandler([&app, &mailbox](const ZsWindowMessage& m, LResult* result) {
        switch (m.message) {
        case WM_USER + 1: // sum
            *result = LResult(m.wParam) + m.lParam;
            return true;
        case WM_USER + 2: // calls the sender back while it waits
            *result = sendMessage(WindowHandle(m.wParam), WM_USER + 3, 0, m.lParam) + 1;
            return true;
        case WM_USER + 4: // busy without serving
            ::usleep(useconds_t(m.lParam) * 1000);
            *result = 7;
            return true;
        case WM_USER + 6: // calls the sender back, which calls us again
            *result = sendMessage(WindowHandle(m.wParam), WM_USER + 7, mailbox.handle(), m.lParam) + 1;
            return true;
        case WM_CLOSE:
            app.quit();
            return true;
        default:
            return false;
        }
    });
    PeerIo::printLine("handle %u", mailbox.handle());

    QSocketNotifier input(0, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, [&]() {
        char buffer[256];
        const ssize_t n = ::read(0, buffer, sizeof(buffer));
        if (n <= 0) {
            app.quit();
            return;
        }
        pending.append(buffer, int(n));
        int end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QByteArray line = pending.left(end);
            pending.remove(0, end + 1);
            unsigned handle, message;
            unsigned long long wParam;
            long long lParam;
            if (std::sscanf(line.constData(), "send %u %u %llu %lld", &handle, &message, &wParam, &lParam) == 4) {
                const LResult result = sendMessage(handle, message, wParam, lParam);
                PeerIo::printLine("result %lld", static_cast<long long>(result));
            }
        }
    });
    return app.exec();
}
