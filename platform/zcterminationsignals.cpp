/*
 * The self-pipe pattern is used. The handler only sets a flag and writes a byte to a non-blocking
 * pipe. A QSocketNotifier on the read end wakes the event loop, and onActivated drains the pipe
 * and emits terminationRequested.
 */
#include "zcterminationsignals.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Made once and kept, so a later catchSignals reuses it.
int s_pipe[2] = {-1, -1};
bool s_caught = false;
volatile sig_atomic_t s_requested = 0;

void onSignal(int)
{
    s_requested = 1;
    const char c = 1;
    // write is async-signal-safe; with a full pipe it fails at once instead of blocking, and the
    // flag still records the signal.
    const ssize_t written = ::write(s_pipe[1], &c, 1);
    (void)written;
}

}

bool ZcTerminationSignals::catchSignals()
{
    if (s_caught)
        return true;
    if (s_pipe[0] < 0 && ::pipe2(s_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // System calls interrupted by the signal are restarted.
    action.sa_flags = SA_RESTART;
    if (::sigaction(SIGTERM, &action, nullptr) != 0 || ::sigaction(SIGINT, &action, nullptr) != 0)
        return false;
    s_caught = true;
    return true;
}

bool ZcTerminationSignals::isRequested()
{
    return s_requested != 0;
}

ZcTerminationSignals::ZcTerminationSignals(QObject* parent) : QObject(parent)
{
    if (!catchSignals())
        return;
    m_notifier = new QSocketNotifier(s_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &ZcTerminationSignals::onActivated);
}

ZcTerminationSignals::~ZcTerminationSignals()
{
    // Default actions are restored only if this object was connected to the pipe.
    if (m_notifier) {
        ::signal(SIGTERM, SIG_DFL);
        ::signal(SIGINT, SIG_DFL);
        s_caught = false;
    }
}

void ZcTerminationSignals::onActivated()
{
    char buffer[16];
    // Every queued byte is read, so several signals give one emission.
    while (::read(s_pipe[0], buffer, sizeof buffer) > 0) {
    }
    emit terminationRequested();
}
