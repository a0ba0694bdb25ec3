#ifndef FOREIGNLISTENER_H
#define FOREIGNLISTENER_H

#include <QByteArray>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

// A listener of another user on a free loopback port, served by a thread that
// runs as that user (its own credentials only; making it takes root), so that
// the socket it accepts is that user's too. It accepts one connection, writes
// `greeting` on it, closes its listener at once when `handOver` (the port is
// then free for another), and keeps what the connection carried until the far
// end hangs up. Each wait ends after 10 s.
class ForeignListener
{
public:
    ForeignListener(uid_t owner, bool handOver, const QByteArray& greeting = QByteArray())
    {
        if (::pipe2(m_stop, O_CLOEXEC) != 0)
            return;
        m_thread = std::thread([this, owner, handOver, greeting] { run(owner, handOver, greeting); });
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this] { return m_ready; });
    }
    ~ForeignListener()
    {
        if (m_thread.joinable()) {
            ::close(m_stop[1]);
            m_thread.join();
            ::close(m_stop[0]);
        }
    }

    // 0 when it could not listen.
    quint16 port() const { return m_port; }
    bool listenerClosed() const { return m_listenerClosed; }
    // The connection is over, or none came.
    bool done() const { return m_done; }
    QByteArray received() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_received;
    }

private:
    // Whether `fd` became readable before the stop or the wait's end.
    bool waitFor(int fd) const
    {
        pollfd fds[2] = {{fd, POLLIN, 0}, {m_stop[0], POLLIN, 0}};
        return ::poll(fds, 2, 10000) > 0 && fds[1].revents == 0 && fds[0].revents != 0;
    }

    void run(uid_t owner, bool handOver, const QByteArray& greeting)
    {
        int listener = -1;
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        const int reuse = 1;
        // The raw call changes this thread's credentials, not the process's.
        if (::syscall(SYS_setresuid, -1, owner, -1) == 0)
            listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (listener >= 0
            && (::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof(reuse)) != 0
                || ::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0
                || ::listen(listener, 1) != 0
                || ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)) {
            ::close(listener);
            listener = -1;
        }
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_port = listener >= 0 ? ntohs(address.sin_port) : 0;
            m_ready = true;
        }
        m_changed.notify_all();
        const int connection = listener >= 0 && waitFor(listener) ? ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC)
                                                                  : -1;
        if (connection >= 0 && !greeting.isEmpty())
            ::send(connection, greeting.constData(), size_t(greeting.size()), MSG_NOSIGNAL);
        if (handOver && listener >= 0) {
            ::close(listener);
            listener = -1;
            m_listenerClosed = true;
        }
        char buffer[256];
        while (connection >= 0 && waitFor(connection)) {
            const ssize_t n = ::read(connection, buffer, sizeof(buffer));
            if (n <= 0)
                break;
            std::lock_guard<std::mutex> lock(m_mutex);
            m_received.append(buffer, int(n));
        }
        if (connection >= 0)
            ::close(connection);
        if (listener >= 0)
            ::close(listener);
        m_done = true;
    }

    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_stop[2] = {-1, -1};
    bool m_ready = false;
    quint16 m_port = 0;
    std::atomic<bool> m_listenerClosed{false};
    std::atomic<bool> m_done{false};
    QByteArray m_received;
};

#endif
