/*
 * Runs a private Xvfb in a forked child, learns its display number through a pipe, and points
 * DISPLAY and Qt's platform at it. On any failure the environment stays as it was and isUp() stays
 * false. The destructor stops openbox, if manageWindows started it, then terminates and reaps the
 * server.
 */
#include "privatedisplay.h"

#include "processwait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <sys/wait.h>
#include <unistd.h>

namespace TestSupport {

PrivateDisplay::PrivateDisplay(const char* screen, const char* second)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return;
    const pid_t server = ::fork();
    // The child closes the read end and silences its output; if exec fails, _exit closes the write
    // end, so the parent's read sees end of file instead of waiting out the deadline.
    if (server == 0) {
        ::close(channel[0]);
        const int quiet = ::open("/dev/null", O_WRONLY);
        if (quiet >= 0) {
            ::dup2(quiet, STDOUT_FILENO);
            ::dup2(quiet, STDERR_FILENO);
        }
        char fd[16];
        ::snprintf(fd, sizeof fd, "%d", channel[1]);
        // The second screen's arguments end the list early when there is none.
        const char* arguments[] = {"Xvfb", "-displayfd", fd, "-noreset", "-nolisten", "tcp", "-screen", "0", screen,
                                   second ? "-screen" : nullptr, "1", second, nullptr};
        ::execvp("Xvfb", const_cast<char* const*>(arguments));
        ::_exit(127);
    }
    ::close(channel[1]);
    // The server writes its display number once it listens.
    QByteArray number;
    const QDeadlineTimer deadline(10000);
    pollfd wait = {channel[0], POLLIN, 0};
    // Reading stops at a newline, end of file, a poll error or timeout, or the 10 s deadline, and
    // the poll timeout is kept at least 1 ms; a failed fork (server -1) skips the loop.
    while (server > 0 && !number.endsWith('\n') && !deadline.hasExpired()
           && ::poll(&wait, 1, int(qMax<qint64>(1, deadline.remainingTime()))) > 0) {
        char bytes[16];
        const ssize_t read = ::read(channel[0], bytes, sizeof bytes);
        if (read <= 0)
            break;
        number.append(bytes, int(read));
    }
    ::close(channel[0]);
    if (server < 0)
        return;
    // Without a full line the server never reported a display, so it is killed and reaped, leaving
    // no stray process.
    if (!number.endsWith('\n')) {
        ::kill(server, SIGTERM);
        ::waitpid(server, nullptr, 0);
        return;
    }
    m_server = server;
    // For example, a read of 7 followed by a newline gives DISPLAY=:7.
    qputenv("DISPLAY", ":" + number.trimmed());
    qputenv("QT_QPA_PLATFORM", "xcb");
}

PrivateDisplay::~PrivateDisplay()
{
    if (m_windowManager) {
        m_windowManager->terminate();
        m_windowManager->waitForFinished(5000);
        delete m_windowManager;
    }
    if (m_server > 0) {
        ::kill(pid_t(m_server), SIGTERM);
        ::waitpid(pid_t(m_server), nullptr, 0);
    }
}

bool PrivateDisplay::manageWindows()
{
    const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (!isUp() || openbox.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        return false;
    // Later calls reuse the first openbox process instead of starting another.
    if (!m_windowManager) {
        m_windowManager = new QProcess;
        m_windowManager->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_windowManager->start(openbox, {QStringLiteral("--sm-disable")});
    }
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Ready means xdotool, run with this environment, prints a non-empty desktop count; waitFor
    // asks every 200 ms for up to 20 s.
    return m_windowManager->waitForStarted(5000) && waitFor([&] {
               return !runOutput(environment, QStringLiteral("xdotool"), {QStringLiteral("get_num_desktops")})
                           .trimmed()
                           .isEmpty();
           }, 20000);
}

}
