#ifndef WATCHEDFIFO_H
#define WATCHEDFIFO_H

#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace TestSupport {

// A FIFO for code that must never open one (a picture or sound named by the
// user). Whoever opens it for reading, in this process or another, is noticed
// within a few milliseconds and let through at once: a writer comes and goes,
// so the open returns and a read sees an empty file. A test of such code
// therefore fails on wasOpened() instead of hanging in the open.
class WatchedFifo
{
public:
    explicit WatchedFifo(const QString& path)
        : m_path(path), m_native(QFile::encodeName(path))
    {
        m_made = ::mkfifo(m_native.constData(), 0600) == 0;
        if (m_made)
            m_watch = std::thread([this] { watch(); });
    }
    ~WatchedFifo()
    {
        m_stop = true;
        if (m_watch.joinable())
            m_watch.join();
        if (m_made)
            ::unlink(m_native.constData());
    }
    WatchedFifo(const WatchedFifo&) = delete;
    WatchedFifo& operator=(const WatchedFifo&) = delete;

    bool isMade() const { return m_made; }
    const QString& path() const { return m_path; }
    // Whether a reader opened it (or waited to) since it was made.
    bool wasOpened() const { return m_opened; }

private:
    void watch()
    {
        while (!m_stop) {
            // A writer's open without waiting succeeds only while a reader
            // has it open or waits in its open; it frees that reader.
            const int fd = ::open(m_native.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                m_opened = true;
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    QString m_path;
    QByteArray m_native;
    bool m_made = false;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_opened{false};
    std::thread m_watch;
};

}

#endif
