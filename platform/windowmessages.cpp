/*
 * Carries window-style messages between processes of the same user over Unix stream sockets in the
 * runtime folder. Each ZcMailbox gets a handle made of its process id shifted left by ten bits
 * plus a sequence number, listens on wnd-<handle>.sock and, when given a class name, publishes it
 * in wnd-<handle>.class for findWindow. A sender writes a 32-byte request and reads a 16-byte
 * reply, keeping one connection per target in a thread-local cache; while it waits it polls and
 * serves its own thread's mailboxes, so mutual sends do not deadlock. ZcMessageService holds the
 * registry and the receiving connections under one mutex.
 */
#include "windowmessages.h"

#include "runtimefolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QSocketNotifier>
#include <QThread>
#include <QVector>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace WindowMessages;

namespace {

constexpr quint32 kMagic = 0x314d5751; // "QWM1"
// The low ten bits of a handle hold a per-process sequence and the rest the owner's pid; for
// example, pid 1234 with sequence 5 gives 1234 * 1024 + 5 = 1263621.
constexpr int kSequenceBits = 10;
constexpr quint32 kSequenceMask = (1u << kSequenceBits) - 1;
// Longest class name accepted by findWindow and ZcMailbox, counted in QString characters; the
// class file limit below is counted in bytes.
constexpr int kMaxClassName = 256;
constexpr int kMaxClassFile = 1024;
constexpr int kMaxParked = 16;           // open connections a mailbox keeps per thread
constexpr qint64 kParkedLifetime = 2000; // ms a started request may take to arrive whole
constexpr int kMaxCached = 8;            // connections a thread keeps to other mailboxes

// Wire format of a request, sent as its raw in-memory bytes. The size field comes first, so a
// foreign frame is recognised after four bytes.
struct RequestFrame {
    quint32 size;
    quint32 magic;
    quint32 target;
    quint32 message;
    quint64 wParam;
    qint64 lParam;
};
static_assert(sizeof(RequestFrame) == 32, "request frame layout");

struct ReplyFrame {
    quint32 size;
    quint32 magic;
    qint64 result;
};
static_assert(sizeof(ReplyFrame) == 16, "reply frame layout");

// Milliseconds a single send may take in all, including connecting and waiting for the answer;
// shared by every thread.
std::atomic<int> s_sendTimeout{3000};

// Recovers the pid from the upper bits: 1263621 >> 10 is 1234.
pid_t ownerPid(WindowHandle handle)
{
    return pid_t(handle >> kSequenceBits);
}

// For handle 1263621 and suffix ".sock" this gives <folder>/wnd-1263621.sock.
QByteArray filePath(const QString& folder, WindowHandle handle, const char* suffix)
{
    return QFile::encodeName(folder) + "/wnd-" + QByteArray::number(handle) + suffix;
}

// Signal 0 only probes; EPERM means the process exists under another user, so it still counts as
// alive.
bool processAlive(pid_t pid)
{
    return pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM);
}

// A socket of this user at path (not following a symbolic link).
bool isOurSocket(const QByteArray& path)
{
    struct stat st;
    return ::lstat(path.constData(), &st) == 0 && S_ISSOCK(st.st_mode) && st.st_uid == ::getuid();
}

// SO_PEERCRED gives the uid of the process at the other end; both connect and accept refuse peers
// of another user with it.
bool peerIsSameUser(int fd)
{
    struct ucred cred;
    socklen_t length = sizeof(cred);
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &length) == 0 && length == sizeof(cred) &&
           cred.uid == ::getuid();
}

void closeFd(int fd)
{
    if (fd >= 0)
        ::close(fd);
}

// Non-blocking, so a full socket buffer fails instead of blocking; MSG_NOSIGNAL turns a closed
// peer into an error instead of SIGPIPE.
bool sendAll(int fd, const void* data, size_t size)
{
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::send(fd, p, size, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        size -= size_t(n);
    }
    return true;
}

enum class ConnectResult { Connected, Busy, Failed };

// Non-blocking connect to a mailbox socket; *fd is set when Connected.
ConnectResult connectTo(const QByteArray& path, int* fd)
{
    *fd = -1;
    sockaddr_un address;
    // The path must fit sun_path with its terminating zero, and must already be a socket of this
    // user before anything connects to it.
    if (size_t(path.size()) >= sizeof(address.sun_path) || !isOurSocket(path))
        return ConnectResult::Failed;
    std::memset(&address, 0, sizeof(address));
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (s < 0)
        return ConnectResult::Failed;
    int rc;
    do {
        rc = ::connect(s, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    } while (rc != 0 && errno == EINTR);
    // A non-blocking connect to a Unix stream socket fails with EAGAIN when the listener's backlog
    // is full; callers treat that as Busy and retry.
    if (rc != 0) {
        const bool busy = errno == EAGAIN;
        ::close(s);
        return busy ? ConnectResult::Busy : ConnectResult::Failed;
    }
    // Refuses a listener run by another user, even when the socket file itself is ours.
    if (!peerIsSameUser(s)) {
        ::close(s);
        return ConnectResult::Failed;
    }
    *fd = s;
    return ConnectResult::Connected;
}

// The connections a thread keeps open to the mailboxes it sends to: one per
// mailbox, taken out while a message is under way (a nested send to the same
// mailbox opens one of its own) and put back once it was answered. A
// connection may carry a message sent without waiting whose answer is still
// to come; the answers read meanwhile wait for takeAnswer().
class ZcConnectionCache
{
public:
    struct Entry {
        WindowHandle handle = 0;
        int fd = -1;
        bool awaiting = false; // an answer is still to come on fd
    };

    // Runs when the owning thread ends, because the cache is thread_local, and closes every kept
    // connection.
    ~ZcConnectionCache()
    {
        for (const Entry& entry : qAsConst(m_entries))
            ::close(entry.fd);
    }

    // The open connection to handle, taken out of the cache; fd -1 when none.
    Entry take(WindowHandle handle)
    {
        for (int i = 0; i < m_entries.size(); ++i) {
            if (m_entries.at(i).handle == handle) {
                const Entry entry = m_entries.at(i);
                m_entries.remove(i);
                return entry;
            }
        }
        // The empty entry still carries the handle, so a later put files a newly opened connection
        // under it.
        Entry none;
        none.handle = handle;
        return none;
    }

    // The open connection to handle, left in the cache; -1 when none.
    int openFd(WindowHandle handle) const
    {
        for (const Entry& kept : m_entries)
            if (kept.handle == handle)
                return kept.fd;
        return -1;
    }

    // When a connection to the same handle is already kept (one a nested send put back first), the
    // one being returned is closed, so at most one per handle stays. When eight are kept, the
    // earliest added is closed to make room.
    void put(const Entry& entry)
    {
        for (const Entry& kept : qAsConst(m_entries)) {
            if (kept.handle == entry.handle) {
                ::close(entry.fd);
                return;
            }
        }
        if (m_entries.size() >= kMaxCached) {
            ::close(m_entries.first().fd);
            m_entries.remove(0);
        }
        m_entries.append(entry);
    }

    // At most one stored answer per handle: a newer answer replaces an older one.
    void keepAnswer(WindowHandle handle, LResult result)
    {
        dropAnswer(handle);
        m_answers.append(Answer{handle, result});
    }

    bool takeAnswer(WindowHandle handle, LResult* result)
    {
        for (int i = 0; i < m_answers.size(); ++i) {
            if (m_answers.at(i).handle == handle) {
                *result = m_answers.at(i).result;
                m_answers.remove(i);
                return true;
            }
        }
        return false;
    }

    void dropAnswer(WindowHandle handle)
    {
        LResult unused;
        takeAnswer(handle, &unused);
    }

private:
    struct Answer {
        WindowHandle handle;
        LResult result;
    };
    QVector<Entry> m_entries;
    QVector<Answer> m_answers;
};

// One cache per thread, so it needs no lock.
thread_local ZcConnectionCache t_connections;

// Removes what a dead process left behind for handle.
void removeLeftovers(const QString& folder, WindowHandle handle)
{
    // Entries of a living process are left alone. The socket is removed only while it is still a
    // socket of this user, not some other file under that name.
    if (processAlive(ownerPid(handle)))
        return;
    ::unlink(filePath(folder, handle, ".class").constData());
    const QByteArray socket = filePath(folder, handle, ".sock");
    if (isOurSocket(socket))
        ::unlink(socket.constData());
}

// Accepts wnd-<decimal><suffix> with a value from 1 to 0xffffffff; "wnd-1263621.sock" with suffix
// ".sock" gives 1263621, while a ".class.tmp" name fails the ".class" suffix test.
bool parseHandle(const QString& fileName, const QString& suffix, WindowHandle* handle)
{
    if (!fileName.startsWith(QLatin1String("wnd-")) || !fileName.endsWith(suffix))
        return false;
    bool ok = false;
    const qulonglong value = fileName.midRef(4, fileName.size() - 4 - suffix.size()).toULongLong(&ok);
    if (!ok || value == 0 || value > 0xffffffffull)
        return false;
    *handle = WindowHandle(value);
    return true;
}

// Reads a class file without following links; empty on any doubt.
QByteArray readClassFile(const QByteArray& path)
{
    // O_NONBLOCK keeps a FIFO under that name from blocking the open. The file must be a regular
    // file of this user holding 1 to 1024 bytes, and it is taken in a single read.
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return QByteArray();
    struct stat st;
    QByteArray data;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::getuid() && st.st_size > 0 &&
        st.st_size <= kMaxClassFile) {
        data.resize(int(st.st_size));
        ssize_t n;
        do {
            n = ::read(fd, data.data(), size_t(data.size()));
        } while (n < 0 && errno == EINTR);
        data.resize(n > 0 ? int(n) : 0);
    }
    ::close(fd);
    return data;
}

bool writeClassFile(const QString& folder, WindowHandle handle, const QByteArray& name)
{
    // The name goes to a .tmp file that is then renamed, so a reader sees either no class file or
    // the whole name.
    const QByteArray temporary = filePath(folder, handle, ".class.tmp");
    ::unlink(temporary.constData());
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    bool ok = ::write(fd, name.constData(), size_t(name.size())) == name.size();
    ok = ::close(fd) == 0 && ok;
    if (ok)
        ok = ::rename(temporary.constData(), filePath(folder, handle, ".class").constData()) == 0;
    if (!ok)
        ::unlink(temporary.constData());
    return ok;
}

// The listening socket of a mailbox in folder, with its class file; -1 when
// either could not be made.
int listenAt(const QString& folder, WindowHandle handle, const QByteArray& className)
{
    const QByteArray path = filePath(folder, handle, ".sock");
    sockaddr_un address;
    if (size_t(path.size()) >= sizeof(address.sun_path))
        return -1;
    // Anything under our own handle's name is a leftover of a dead process.
    ::unlink(filePath(folder, handle, ".class").constData());
    ::unlink(path.constData());

    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    std::memset(&address, 0, sizeof(address));
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    // The backlog is 64 pending connections. A class name is optional: a mailbox without one has
    // only its socket, and findWindow never finds it.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || ::listen(fd, 64) != 0
        || (!className.isEmpty() && !writeClassFile(folder, handle, className))) {
        ::close(fd);
        ::unlink(path.constData());
        return -1;
    }
    return fd;
}

} // namespace

// The process-wide side of the mailboxes: the registry of this process's
// mailboxes and the incoming connections whose request is not complete yet.
class ZcMessageService
{
public:
    // One accepted connection on the receiving side: the handle it may address, the thread that
    // accepted and serves it, and the request bytes gathered so far. age times either the partial
    // request or the idle spell since the last reply.
    struct Incoming {
        int fd = -1;
        WindowHandle target = 0;
        QThread* thread = nullptr;
        QSocketNotifier* notifier = nullptr;
        QElapsedTimer age;
        int received = 0;
        RequestFrame frame;
    };

    static ZcMessageService& instance()
    {
        static ZcMessageService service;
        return service;
    }

    ZcMessageService() { onRuntimeFolderRenewed(&ZcMessageService::remakeIn); }

    // The runtime folder was removed and made anew: every mailbox listens
    // there again, under its handle and the same descriptor number.
    static void remakeIn(const QString& folder)
    {
        ZcMessageService& service = instance();
        QMutexLocker locker(&service.mutex);
        // The renewed folder cannot hold leftovers of dead processes, so later mailboxes skip the
        // sweep.
        service.sweptLeftovers = true;
        for (ZcMailbox* mailbox : qAsConst(service.mailboxes)) {
            // Each mailbox gets a new socket and class file; dup3 then moves the socket onto the
            // old descriptor number, so m_listenFd and the notifier watching it need no change.
            const int fd = listenAt(folder, mailbox->m_handle, mailbox->m_className.toUtf8());
            if (fd < 0) {
                qWarning("WindowMessages: the window %u cannot be made again in %s", mailbox->m_handle,
                         qPrintable(folder));
                continue;
            }
            ::dup3(fd, mailbox->m_listenFd, O_CLOEXEC);
            ::close(fd);
        }
    }

    QMutex mutex;
    QVector<ZcMailbox*> mailboxes;
    QVector<Incoming*> parked;
    // Next sequence to try; it cycles through 1..1023 and is never 0.
    quint32 nextSequence = 1;
    bool sweptLeftovers = false;

    ZcMailbox* findLocked(WindowHandle handle) const
    {
        for (ZcMailbox* mailbox : mailboxes)
            if (mailbox->m_handle == handle)
                return mailbox;
        return nullptr;
    }

    bool hasMailbox(WindowHandle handle)
    {
        QMutexLocker locker(&mutex);
        return findLocked(handle) != nullptr;
    }

    WindowHandle allocateHandle()
    {
        QMutexLocker locker(&mutex);
        const quint64 pid = quint64(::getpid());
        // The pid must fit the 22 bits above the sequence (at most 4194303); otherwise no handle
        // can be made and 0 is returned.
        if (pid > (0xffffffffull >> kSequenceBits))
            return 0;
        // At most 1023 tries, so when every sequence is held by this process's mailboxes the
        // result is 0.
        for (quint32 tries = 0; tries < kSequenceMask; ++tries) {
            const quint32 sequence = nextSequence;
            // Wraps after 1023 and skips 0: 1023 % 1023 + 1 = 1, then 1 % 1023 + 1 = 2.
            nextSequence = nextSequence % kSequenceMask + 1;
            const WindowHandle handle = WindowHandle((pid << kSequenceBits) | sequence);
            if (!findLocked(handle))
                return handle;
        }
        return 0;
    }

    // Sockets of dead processes, once per process.
    void sweepLeftovers(const QString& folder)
    {
        {
            QMutexLocker locker(&mutex);
            // The flag is claimed under the lock but the folder is scanned outside it; a second
            // caller returns at once even while the first is still scanning.
            if (sweptLeftovers)
                return;
            sweptLeftovers = true;
        }
        // QDir::System is needed for sockets to be listed at all.
        const QStringList names = QDir(folder).entryList({"wnd-*"}, QDir::Files | QDir::System | QDir::Hidden);
        for (const QString& name : names) {
            WindowHandle handle;
            if (parseHandle(name, ".sock", &handle) || parseHandle(name, ".class", &handle))
                removeLeftovers(folder, handle);
        }
    }

    // Accepts the pending connections of a mailbox of the calling thread.
    void acceptOn(WindowHandle handle)
    {
        // Takes at most 16 connections per activation; more stay in the backlog and fire the
        // notifier again. The listen descriptor is looked up afresh under the lock each time,
        // since a handler run by readIncoming may destroy the mailbox.
        for (int i = 0; i < 16; ++i) {
            int listenFd;
            {
                QMutexLocker locker(&mutex);
                ZcMailbox* mailbox = findLocked(handle);
                if (!mailbox)
                    return;
                listenFd = mailbox->m_listenFd;
            }
            const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0) {
                if (errno == EINTR || errno == ECONNABORTED)
                    continue;
                return;
            }
            if (!peerIsSameUser(fd)) {
                ::close(fd);
                continue;
            }
            Incoming* incoming = new Incoming;
            incoming->fd = fd;
            incoming->target = handle;
            incoming->thread = QThread::currentThread();
            incoming->age.start();
            readIncoming(incoming);
        }
    }

    // Reads what arrived; dispatches a complete request and keeps the
    // connection for the sender's next one; parks a partial one.
    // Takes ownership of incoming (parked or not).
    void readIncoming(Incoming* incoming)
    {
        // The frame is filled in place across as many calls as the bytes need; received counts
        // what is already there.
        char* buffer = reinterpret_cast<char*>(&incoming->frame);
        for (;;) {
            const ssize_t n = ::recv(incoming->fd, buffer + incoming->received,
                                     sizeof(RequestFrame) - size_t(incoming->received), 0);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                break;
            // n == 0 means the sender closed; any other error also ends the connection.
            if (n <= 0) {
                drop(incoming);
                return;
            }
            // age restarts at a request's first byte, so the 2000 ms limit in park counts from
            // there and not from the idle time before it.
            if (incoming->received == 0)
                incoming->age.restart(); // a request begins
            incoming->received += int(n);
            // Refuses a frame whose size field, complete after four bytes, is not 32, before the
            // rest arrives.
            if (incoming->received >= 4 && incoming->frame.size != sizeof(RequestFrame)) {
                drop(incoming);
                return;
            }
            if (incoming->received == int(sizeof(RequestFrame)))
                break;
        }
        if (incoming->received < int(sizeof(RequestFrame))) {
            park(incoming);
            return;
        }

        // Out of reach while it is served: nested event loops and waits skip it.
        unpark(incoming);
        if (incoming->notifier)
            incoming->notifier->setEnabled(false);
        const RequestFrame request = incoming->frame;
        // received is reset so the next request on this connection starts a new frame.
        incoming->received = 0;
        // A request naming a handle other than the mailbox it was accepted on is dropped, so one
        // connection only ever reaches its own mailbox.
        if (request.magic != kMagic || request.target != incoming->target) {
            drop(incoming);
            return;
        }
        ReplyFrame reply{sizeof(ReplyFrame), kMagic, 0};
        // deliver answers 0 when the mailbox is gone or lives on another thread.
        reply.result = deliver(request.target, request.message, request.wParam, request.lParam, nullptr);
        // The handler may have destroyed its own mailbox; the reply is still sent, then the
        // connection is closed.
        if (!sendAll(incoming->fd, &reply, sizeof(reply)) || !hasMailbox(incoming->target)) {
            drop(incoming);
            return;
        }
        // Kept idle for the sender's next message; age now times the idle spell that park uses to
        // choose what to evict.
        incoming->age.restart();
        park(incoming);
    }

    // Calls the mailbox's handler; *found tells whether it exists.
    LResult deliver(WindowHandle handle, unsigned message, WParam wParam, LParam lParam, bool* found)
    {
        QPointer<ZcMailbox> mailbox;
        {
            QMutexLocker locker(&mutex);
            ZcMailbox* m = findLocked(handle);
            // Only a mailbox living on the calling thread is called; one on another thread counts
            // as not found.
            if (m && m->thread() == QThread::currentThread())
                mailbox = m;
        }
        if (found)
            *found = !mailbox.isNull();
        if (!mailbox)
            return 0;
        const ZsWindowMessage msg{handle, message, wParam, lParam};
        LResult result = 0;
        // A handler that returns false yields 0, whatever it wrote into result.
        if (!mailbox->winEvent(msg, &result))
            result = 0;
        return result;
    }

    // Keeps a connection: an idle one for its sender's next message, or one
    // whose request is still arriving. At the limit the longest idle one of
    // the thread goes; requests arriving too slowly are dropped.
    void park(Incoming* incoming)
    {
        QThread* current = QThread::currentThread();
        QVector<Incoming*> expired;
        Incoming* evicted = nullptr;
        {
            QMutexLocker locker(&mutex);
            // Already parked, as when more of a partial request arrives: nothing changes.
            if (parked.contains(incoming))
                return;
            int count = 0;
            for (Incoming* other : qAsConst(parked)) {
                if (other->thread != current)
                    continue;
                // This thread's partial requests older than 2000 ms are collected for dropping,
                // whatever their target. The others aimed at the same mailbox are counted, and the
                // longest idle one is remembered.
                if (other->received > 0 && other->age.elapsed() > kParkedLifetime)
                    expired.append(other);
                else if (other->target == incoming->target) {
                    ++count;
                    if (other->received == 0 && (!evicted || other->age.elapsed() > evicted->age.elapsed()))
                        evicted = other;
                }
            }
            // Below 16 nothing is evicted. At 16 the longest idle one goes, and when all 16 are
            // still receiving a request the new connection itself is dropped.
            if (count < kMaxParked)
                evicted = nullptr;
            if (count >= kMaxParked && !evicted) {
                // drop takes the mutex again through unpark, and QMutex is not recursive, so the
                // lock is released first.
                locker.unlock();
                for (Incoming* old : qAsConst(expired))
                    drop(old);
                drop(incoming);
                return;
            }
            parked.append(incoming);
        }
        for (Incoming* old : qAsConst(expired))
            drop(old);
        if (evicted)
            drop(evicted);
        // A connection parked again keeps its notifier, which readIncoming disabled while serving.
        if (incoming->notifier) {
            incoming->notifier->setEnabled(true);
            return;
        }
        // Created on the serving thread, so its activations arrive through that thread's event
        // loop.
        incoming->notifier = new QSocketNotifier(incoming->fd, QSocketNotifier::Read);
        QObject::connect(incoming->notifier, &QSocketNotifier::activated,
                         [this, incoming]() { readIncoming(incoming); });
    }

    void unpark(Incoming* incoming)
    {
        QMutexLocker locker(&mutex);
        parked.removeOne(incoming);
    }

    void drop(Incoming* incoming)
    {
        unpark(incoming);
        if (incoming->notifier) {
            incoming->notifier->setEnabled(false);
            // deleteLater, not delete: drop can run inside this notifier's own activated signal
            // through readIncoming.
            incoming->notifier->deleteLater();
        }
        closeFd(incoming->fd);
        delete incoming;
    }

    void dropParkedFor(WindowHandle handle)
    {
        // Collected under the lock and dropped outside it, because drop locks again.
        QVector<Incoming*> gone;
        {
            QMutexLocker locker(&mutex);
            for (Incoming* incoming : qAsConst(parked))
                if (incoming->target == handle)
                    gone.append(incoming);
        }
        for (Incoming* incoming : qAsConst(gone))
            drop(incoming);
    }

    // The descriptors the calling thread serves while it waits for an answer.
    void collectServed(QVector<pollfd>* fds, QVector<WindowHandle>* listeners, QVector<Incoming*>* incomings)
    {
        // Appends after whatever the caller already put into fds. listeners and incomings keep the
        // order of their pollfds, which serveReady relies on to map each descriptor back.
        QMutexLocker locker(&mutex);
        QThread* current = QThread::currentThread();
        for (ZcMailbox* mailbox : qAsConst(mailboxes)) {
            if (mailbox->thread() != current)
                continue;
            fds->append(pollfd{mailbox->m_listenFd, POLLIN, 0});
            listeners->append(mailbox->m_handle);
        }
        for (Incoming* incoming : qAsConst(parked)) {
            if (incoming->thread != current)
                continue;
            fds->append(pollfd{incoming->fd, POLLIN, 0});
            incomings->append(incoming);
        }
    }

    bool isParked(Incoming* incoming)
    {
        QMutexLocker locker(&mutex);
        return parked.contains(incoming);
    }

    // Serves what poll found ready among the descriptors of collectServed,
    // which start at fds[first].
    void serveReady(const QVector<pollfd>& fds, int first, const QVector<WindowHandle>& listeners,
                    const QVector<Incoming*>& incomings)
    {
        for (int i = first; i < fds.size(); ++i) {
            if (!fds[i].revents)
                continue;
            // The first listeners.size() served descriptors are listening sockets and the rest
            // parked connections; with first 1 and two listeners, fds[4] gives index 3 and maps to
            // incomings[1].
            const int index = i - first;
            if (index < listeners.size()) {
                acceptOn(listeners[index]);
            } else {
                Incoming* incoming = incomings[index - listeners.size()];
                // An earlier handler in the same pass may have dropped this connection, for
                // example by destroying its mailbox; only one still parked is read.
                if (isParked(incoming))
                    readIncoming(incoming);
            }
        }
    }
};

namespace {

enum class Exchange {
    Answered, // *result holds the answer; *fd stays open for the next message
    Broken,   // the connection closed before any of the answer came
    Failed    // no connection, a time-out, a malformed answer
};

// Sends request on *fd (connecting first when it is -1) and waits for the
// answer until the send time-out, counted from clock, runs out, serving the
// calling thread's own mailboxes meanwhile. Without a request it waits for
// the answer to the one already sent on *fd.
Exchange exchange(const QByteArray& path, const RequestFrame* request, const QElapsedTimer& clock, int* fd,
                  LResult* result)
{
    ZcMessageService& service = ZcMessageService::instance();
    // The budget covers connecting, sending and the answer, measured from clock, which the caller
    // may have started earlier: sendMessage's second attempt shares the first one's time.
    const qint64 timeout = std::max(0, s_sendTimeout.load());
    ReplyFrame reply;
    int replyReceived = 0;
    // Without a request there is nothing to send, only an answer to read, and that needs an open
    // connection.
    bool sent = request == nullptr;
    if (sent && *fd < 0)
        return Exchange::Failed;

    QVector<pollfd> fds;
    QVector<WindowHandle> listeners;
    QVector<ZcMessageService::Incoming*> incomings;
    for (;;) {
        const qint64 remaining = timeout - clock.elapsed();
        if (remaining <= 0)
            return Exchange::Failed;
        // Polls at most a second at a time so the deadline is checked again.
        int waitMs = int(std::min<qint64>(remaining, 1000));
        if (*fd < 0) {
            const ConnectResult connected = connectTo(path, fd);
            if (connected == ConnectResult::Failed)
                return Exchange::Failed;
            // With the backlog full, the connect is retried after at most 5 ms while this thread's
            // own mailboxes are served meanwhile.
            if (connected == ConnectResult::Busy)
                waitMs = std::min(waitMs, 5);
        }
        if (*fd >= 0 && !sent) {
            if (!sendAll(*fd, request, sizeof(*request)))
                return Exchange::Broken;
            sent = true;
        }

        fds.clear();
        listeners.clear();
        incomings.clear();
        if (*fd >= 0)
            fds.append(pollfd{*fd, POLLIN, 0});
        // When connected, the connection is fds[0] and the served descriptors start at 1; before
        // that they start at 0.
        const int firstServed = fds.size();
        service.collectServed(&fds, &listeners, &incomings);
        const int rc = ::poll(fds.data(), nfds_t(fds.size()), waitMs);
        if (rc < 0 && errno != EINTR)
            return Exchange::Failed;
        // A time-out or EINTR loops back to recheck the deadline and to retry a busy connect or
        // the pending send.
        if (rc <= 0)
            continue;

        if (*fd >= 0 && fds[0].revents) {
            char* buffer = reinterpret_cast<char*>(&reply);
            const ssize_t n = ::recv(*fd, buffer + replyReceived, sizeof(reply) - size_t(replyReceived), 0);
            // EAGAIN or a signal: poll again, without serving this round.
            if (n < 0 && (errno == EINTR || errno == EAGAIN))
                continue;
            // A close before any reply byte is Broken, so the caller may retry on a fresh
            // connection; a close in the middle of a reply is Failed.
            if (n <= 0)
                return replyReceived == 0 ? Exchange::Broken : Exchange::Failed;
            replyReceived += int(n);
            if (replyReceived >= 4 && reply.size != sizeof(ReplyFrame))
                return Exchange::Failed;
            if (replyReceived == int(sizeof(reply))) {
                if (reply.magic != kMagic)
                    return Exchange::Failed;
                *result = reply.result;
                return Exchange::Answered;
            }
        }
        // Sent messages for our own mailboxes: served now, as Windows does.
        service.serveReady(fds, firstServed, listeners, incomings);
    }
}

enum class Route { Delivered, Socket, Nowhere };

// A mailbox of the calling thread is called directly (its answer in
// *direct); any other is reached through its socket at *path.
Route route(WindowHandle handle, unsigned message, WParam wParam, LParam lParam, LResult* direct, QByteArray* path)
{
    *direct = 0;
    if (handle == 0)
        return Route::Nowhere;
    ZcMessageService& service = ZcMessageService::instance();
    // For a handle of this process, the mailbox is called directly when it lives on this thread;
    // an unknown handle of this process is Nowhere, without touching the folder.
    if (ownerPid(handle) == ::getpid()) {
        bool found = false;
        *direct = service.deliver(handle, message, wParam, lParam, &found);
        if (found)
            return Route::Delivered;
        if (!service.hasMailbox(handle))
            return Route::Nowhere;
        // A mailbox of another thread of this process: through its socket.
    }
    const QString folder = runtimeFolder();
    if (folder.isEmpty())
        return Route::Nowhere;
    *path = filePath(folder, handle, ".sock");
    return Route::Socket;
}

// Waits for the answer still to come on the entry's connection and keeps it
// for takeAnswer(); a connection that gives none is closed.
void settleAnswer(const QByteArray& path, const QElapsedTimer& clock, ZcConnectionCache::Entry* entry)
{
    // A no-wait answer still due on this connection must be read before a new request goes out on
    // it, or the next reply read would be the old one.
    if (!entry->awaiting)
        return;
    entry->awaiting = false;
    LResult result = 0;
    if (exchange(path, nullptr, clock, &entry->fd, &result) == Exchange::Answered) {
        t_connections.keepAnswer(entry->handle, result);
        return;
    }
    // No answer in time: the connection is closed, since its position in the reply stream is
    // unknown.
    closeFd(entry->fd);
    entry->fd = -1;
}

} // namespace

namespace WindowMessages {

WindowHandle findWindow(const QString& className)
{
    const QString folder = runtimeFolder();
    // Class names longer than 256 characters cannot belong to any mailbox, so they are refused
    // without a scan.
    if (folder.isEmpty() || className.isEmpty() || className.size() > kMaxClassName)
        return 0;
    const QByteArray wanted = className.toUtf8();
    // Sorted by modification time, newest first, so the most recently written class file with that
    // name is tried first.
    const QFileInfoList entries =
        QDir(folder).entryInfoList({"wnd-*.class"}, QDir::Files | QDir::System | QDir::Hidden, QDir::Time);
    for (const QFileInfo& entry : entries) {
        WindowHandle handle;
        if (!parseHandle(entry.fileName(), ".class", &handle))
            continue;
        // Compared byte for byte with the UTF-8 name; a failed read gives empty and never matches,
        // because className is not empty.
        if (readClassFile(filePath(folder, handle, ".class")) != wanted)
            continue;
        if (isWindow(handle))
            return handle;
        // A match whose mailbox does not answer has its files removed, but only when its process
        // is dead.
        removeLeftovers(folder, handle);
    }
    return 0;
}

bool serveSentMessages(int waitMs)
{
    ZcMessageService& service = ZcMessageService::instance();
    QVector<pollfd> fds;
    QVector<WindowHandle> listeners;
    QVector<ZcMessageService::Incoming*> incomings;
    service.collectServed(&fds, &listeners, &incomings);
    // Nothing is served on this thread: false at once, without waiting.
    if (fds.isEmpty())
        return false;
    int rc;
    do {
        // A negative waitMs becomes 0, a single check, rather than an endless wait.
        rc = ::poll(fds.data(), nfds_t(fds.size()), std::max(0, waitMs));
    } while (rc < 0 && errno == EINTR);
    if (rc <= 0)
        return false;
    service.serveReady(fds, 0, listeners, incomings);
    // True when anything was ready, even if nothing turned out to be a whole request.
    return true;
}

LResult sendMessage(WindowHandle handle, unsigned message, WParam wParam, LParam lParam)
{
    LResult direct = 0;
    QByteArray path;
    // Delivered directly or unreachable: the direct result, 0 when nowhere.
    if (route(handle, message, wParam, lParam, &direct, &path) != Route::Socket)
        return direct;

    QElapsedTimer clock;
    clock.start();
    const RequestFrame request{sizeof(RequestFrame), kMagic, handle, message, wParam, lParam};
    // The thread's open connection to the mailbox is used again; one that
    // broke since (its owner closed it) is opened anew, once.
    for (int attempt = 0; attempt < 2; ++attempt) {
        ZcConnectionCache::Entry entry = t_connections.take(handle);
        // An answer still due from an earlier no-wait send on this connection is read first and
        // stored for takeAnswer.
        settleAnswer(path, clock, &entry);
        const bool reused = entry.fd >= 0;
        LResult result = 0;
        switch (exchange(path, &request, clock, &entry.fd, &result)) {
        case Exchange::Answered:
            // Put back so the thread's next send to this mailbox reuses it.
            t_connections.put(entry);
            return result;
        case Exchange::Broken:
            closeFd(entry.fd);
            // Broken on a reused connection gets one retry on a fresh connection, within the same
            // time budget; a fresh connection that breaks gives 0.
            if (reused)
                continue;
            return 0;
        case Exchange::Failed:
            closeFd(entry.fd);
            return 0;
        }
    }
    return 0;
}

bool sendMessageNoWait(WindowHandle handle, unsigned message, WParam wParam, LParam lParam)
{
    LResult direct = 0;
    QByteArray path;
    switch (route(handle, message, wParam, lParam, &direct, &path)) {
    case Route::Delivered:
        // The handler has already run; its result is stored so takeAnswer reports Answered at
        // once.
        t_connections.keepAnswer(handle, direct);
        return true;
    case Route::Nowhere:
        return false;
    case Route::Socket:
        break;
    }

    QElapsedTimer clock;
    clock.start();
    const RequestFrame request{sizeof(RequestFrame), kMagic, handle, message, wParam, lParam};
    for (int attempt = 0; attempt < 2; ++attempt) {
        ZcConnectionCache::Entry entry = t_connections.take(handle);
        settleAnswer(path, clock, &entry);
        // Any stored answer for this handle is discarded: only the answer to the newest no-wait
        // send is kept.
        t_connections.dropAnswer(handle);
        const bool reused = entry.fd >= 0;
        if (entry.fd < 0) {
            // A mailbox whose backlog is full is given the send time to take us.
            ConnectResult connected;
            // Retries the connect every 2 ms while the backlog is full, until the send time-out;
            // with the default 3000 ms that is at most about 1500 tries.
            while ((connected = connectTo(path, &entry.fd)) == ConnectResult::Busy
                   && clock.elapsed() < std::max(0, s_sendTimeout.load()))
                ::usleep(2000);
            if (connected != ConnectResult::Connected)
                return false;
        }
        // Only the request is written. awaiting marks that its reply will arrive later on this
        // kept connection.
        if (sendAll(entry.fd, &request, sizeof(request))) {
            entry.awaiting = true;
            t_connections.put(entry);
            return true;
        }
        closeFd(entry.fd);
        if (!reused)
            return false;
    }
    return false;
}

AnswerState takeAnswer(WindowHandle handle, LResult* result, bool wait)
{
    *result = 0;
    // A stored answer, from a direct delivery or one read by settleAnswer, is returned first.
    if (t_connections.takeAnswer(handle, result))
        return AnswerState::Answered;
    ZcConnectionCache::Entry entry = t_connections.take(handle);
    // No send pending: a kept connection goes back untouched and None is returned.
    if (!entry.awaiting) {
        if (entry.fd >= 0)
            t_connections.put(entry);
        return AnswerState::None;
    }
    if (!wait) {
        // Only a whole answer is read; a part of one stays where it is.
        ReplyFrame reply;
        ssize_t n;
        do {
            n = ::recv(entry.fd, &reply, sizeof(reply), MSG_PEEK | MSG_DONTWAIT);
        } while (n < 0 && errno == EINTR);
        // Nothing yet, or only part of the 16 bytes: Pending, with the entry back in the cache and
        // still awaiting.
        if ((n < 0 && errno == EAGAIN) || (n > 0 && n < ssize_t(sizeof(reply)))) {
            t_connections.put(entry);
            return AnswerState::Pending;
        }
        if (n == ssize_t(sizeof(reply)) && ::recv(entry.fd, &reply, sizeof(reply), MSG_DONTWAIT) == n
            && reply.size == sizeof(ReplyFrame) && reply.magic == kMagic) {
            entry.awaiting = false;
            t_connections.put(entry);
            *result = reply.result;
            return AnswerState::Answered;
        }
        // A closed peer or a malformed reply: the connection is discarded and None returned.
        closeFd(entry.fd);
        return AnswerState::None;
    }
    // Waiting uses the full send time-out from now, serving this thread's mailboxes while it
    // waits.
    const QString folder = runtimeFolder();
    QElapsedTimer clock;
    clock.start();
    settleAnswer(filePath(folder, handle, ".sock"), clock, &entry);
    if (entry.fd >= 0)
        t_connections.put(entry);
    return t_connections.takeAnswer(handle, result) ? AnswerState::Answered : AnswerState::None;
}

bool isWindow(WindowHandle handle)
{
    if (handle == 0)
        return false;
    if (ownerPid(handle) == ::getpid())
        return ZcMessageService::instance().hasMailbox(handle);
    const QString folder = runtimeFolder();
    if (folder.isEmpty())
        return false;
    int fd;
    const ConnectResult result = connectTo(filePath(folder, handle, ".sock"), &fd);
    closeFd(fd);
    // Busy counts as alive, since a listener exists and only its backlog is full; the probe
    // connection is closed at once.
    return result != ConnectResult::Failed;
}

bool invalidateRect(WindowHandle handle, const QRect&, bool)
{
    if (handle == 0)
        return false;
    if (ownerPid(handle) == ::getpid())
        return ZcMessageService::instance().hasMailbox(handle);
    // Called for every changed rectangle: an open connection whose peer still
    // holds it stands for the mailbox; else the socket must exist.
    const int open = t_connections.openFd(handle);
    if (open >= 0) {
        // poll with no events asked still reports hang-ups and errors, so 0 ready means the peer
        // has not closed the connection.
        pollfd state = {open, 0, 0};
        if (::poll(&state, 1, 0) == 0)
            return true;
    }
    const QString folder = runtimeFolder();
    return !folder.isEmpty() && isOurSocket(filePath(folder, handle, ".sock"));
}

int sendTimeout()
{
    return s_sendTimeout.load();
}

void setSendTimeout(int milliseconds)
{
    // Negative values are stored as 0, with which every send through a socket fails at once.
    s_sendTimeout.store(std::max(0, milliseconds));
}

} // namespace WindowMessages

ZcMailbox::ZcMailbox(const QString& className, QObject* parent) : QObject(parent), m_className(className)
{
    ZcMessageService& service = ZcMessageService::instance();
    const QString folder = runtimeFolder();
    // On this or any later failure the mailbox is never registered or given a handle here, so
    // isValid reports false.
    if (folder.isEmpty() || className.size() > kMaxClassName)
        return;
    // Leftover sockets of dead processes are cleared once, before the first mailbox of this
    // process listens.
    service.sweepLeftovers(folder);
    const WindowHandle handle = service.allocateHandle();
    if (handle == 0)
        return;

    const int fd = listenAt(folder, handle, className.toUtf8());
    if (fd < 0)
        return;
    m_handle = handle;
    // Registered only once its socket listens, so other threads never find a mailbox without a
    // listen descriptor.
    m_listenFd = fd;
    {
        QMutexLocker locker(&service.mutex);
        service.mailboxes.append(this);
    }
    m_notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    // acceptOn looks the mailbox up by handle again under the lock, and returns quietly once it is
    // gone.
    connect(m_notifier, &QSocketNotifier::activated, this,
            [handle]() { ZcMessageService::instance().acceptOn(handle); });
}

ZcMailbox::~ZcMailbox()
{
    if (m_handle == 0)
        return;
    ZcMessageService& service = ZcMessageService::instance();
    {
        QMutexLocker locker(&service.mutex);
        // Unregistered first so nothing new is delivered to it; then its parked connections are
        // dropped, and its files are removed so findWindow and isWindow stop seeing it.
        service.mailboxes.removeOne(this);
    }
    service.dropParkedFor(m_handle);
    delete m_notifier;
    m_notifier = nullptr;
    const QString folder = runtimeFolder();
    if (!folder.isEmpty()) {
        ::unlink(filePath(folder, m_handle, ".class").constData());
        ::unlink(filePath(folder, m_handle, ".sock").constData());
    }
    ::close(m_listenFd);
}

bool ZcMailbox::isValid() const
{
    return m_handle != 0;
}

WindowMessages::WindowHandle ZcMailbox::handle() const
{
    return m_handle;
}

QString ZcMailbox::className() const
{
    return m_className;
}

void ZcMailbox::setHandler(const Handler& handler)
{
    m_handler = handler;
}

bool ZcMailbox::winEvent(const WindowMessages::ZsWindowMessage& message, WindowMessages::LResult* result)
{
    // Without a handler every message answers 0, because deliver turns false into 0.
    return m_handler ? m_handler(message, result) : false;
}
