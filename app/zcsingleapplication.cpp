#include "zcsingleapplication.h"

#include "runtimefolder.h"
#include "zcdatafolder.h"
#include "zcinstancemessage.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <QtEndian>

#include <climits>
#include <cstddef>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr int kReadLimitMs = 5000;
constexpr char kAck = 'A';
// The secret the guard's names are made of, in the data folder.
const char kSecretName[] = "single.key";
constexpr int kSecretBytes = 32;
// Names tried for the guard: one held by another user is passed over.
constexpr int kGuardNames = 4;
// What a running instance says of its display, and how long a later start
// waits for it.
constexpr int kMaxDisplayBytes = 256;
constexpr int kDisplayWaitMs = 500;

QByteArray hostName()
{
    char name[HOST_NAME_MAX + 1] = {};
    return ::gethostname(name, sizeof name - 1) == 0 ? QByteArray(name) : QByteArray();
}

bool peerIsSameUser(qintptr fd)
{
    struct ucred cred;
    socklen_t length = sizeof(cred);
    return ::getsockopt(int(fd), SOL_SOCKET, SO_PEERCRED, &cred, &length) == 0 && length == sizeof(cred) &&
           cred.uid == ::getuid();
}

// A socket address of the abstract namespace: nothing in a folder, gone
// with the last process that holds it.
socklen_t abstractAddress(const QByteArray& name, sockaddr_un* address)
{
    std::memset(address, 0, sizeof *address);
    address->sun_family = AF_UNIX;
    const size_t size = qMin(size_t(name.size()), sizeof address->sun_path - 1);
    std::memcpy(address->sun_path + 1, name.constData(), size);
    return socklen_t(offsetof(sockaddr_un, sun_path) + 1 + size);
}

// The secret in the open file: kSecretBytes bytes of a regular file of the
// user's; empty when it is anything else.
QByteArray readSecret(int folder)
{
    const int fd = ::openat(folder, kSecretName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return QByteArray();
    struct stat st;
    char bytes[kSecretBytes + 1];
    ssize_t got = -1;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077) == 0)
        got = ::read(fd, bytes, sizeof bytes);
    ::close(fd);
    return got == kSecretBytes ? QByteArray(bytes, kSecretBytes) : QByteArray();
}

// The user's secret, kept 0600 in the private data folder (made there
// through the folder held open, first come first kept): the guard's names
// cannot be known by another user. Empty without a data folder of the user's.
QByteArray guardSecret()
{
    if (ZcDataFolder::ofAnotherUser())
        return QByteArray();
    const QByteArray path = QFile::encodeName(ZcDataFolder::path());
    ::mkdir(path.constData(), 0700);
    const int folder = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (folder < 0)
        return QByteArray();
    struct stat st;
    QByteArray secret;
    if (::fstat(folder, &st) == 0 && st.st_uid == ::getuid() && (st.st_mode & 022) == 0) {
        secret = readSecret(folder);
        if (secret.isEmpty()) {
            // Written whole under a name of its own, then linked: a reader sees it whole or not at all.
            const QByteArray fresh = QByteArray::number(qlonglong(::getpid())) + ".new";
            const QByteArray temporary = QByteArray(kSecretName) + '.' + fresh;
            ::unlinkat(folder, temporary.constData(), 0);
            const int fd = ::openat(folder, temporary.constData(),
                                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600);
            if (fd >= 0) {
                quint32 random[kSecretBytes / 4];
                QRandomGenerator::system()->fillRange(random);
                const bool written = ::write(fd, random, sizeof random) == ssize_t(sizeof random) && ::fsync(fd) == 0;
                ::close(fd);
                // What is there and is not a secret (damaged, another owner's) is replaced.
                if (written && ::linkat(folder, temporary.constData(), folder, kSecretName, 0) != 0 && errno == EEXIST
                    && readSecret(folder).isEmpty())
                    ::renameat(folder, temporary.constData(), folder, kSecretName);
                ::unlinkat(folder, temporary.constData(), 0);
            }
            secret = readSecret(folder);
        }
    }
    ::close(folder);
    return secret;
}

} // namespace

ZcSingleApplication::ZcSingleApplication(ZeGuardLater, int& argc, char** argv) : QApplication(argc, argv)
{
    m_id = QCoreApplication::applicationFilePath();
}

ZcSingleApplication::ZcSingleApplication(int& argc, char** argv, bool guiEnabled) : QApplication(argc, argv)
{
    // QApplication's third argument is not a GUI switch in Qt 5.
    Q_UNUSED(guiEnabled);
    startGuard(QCoreApplication::applicationFilePath());
}

ZcSingleApplication::ZcSingleApplication(const QString& id, int& argc, char** argv) : QApplication(argc, argv)
{
    startGuard(id);
}

ZcSingleApplication::~ZcSingleApplication()
{
    delete m_nameNotifier;
    if (m_nameFd >= 0)
        ::close(m_nameFd);
    if (m_server) {
        m_server->close();
        delete m_server;
    }
    if (m_lock) {
        ::unlink(QFile::encodeName(wantedPath()).constData());
        m_lock->unlock();
        delete m_lock;
    }
}

void ZcSingleApplication::startGuard()
{
    if (!m_lock && !m_running && !m_server && m_nameFd < 0)
        startGuard(m_id);
}

void ZcSingleApplication::startGuard(const QString& identity)
{
    m_id = identity;
    // One running copy per data folder, whatever the display or session.
    QByteArray key = identity.toUtf8() + '\n' + QByteArray::number(::getuid());
    // Names of the abstract namespace are the machine's (its network's):
    // keyed with the user's secret, so that no other user can know them.
    const QByteArray where = key + '\n' + hostName() + '\n' + QFile::encodeName(ZcDataFolder::path());
    const QByteArray secret = guardSecret();
    QList<QByteArray> names;
    for (int i = 0; i < kGuardNames; ++i) {
        const QByteArray named = where + '\n' + QByteArray::number(i);
        const QByteArray hash = secret.isEmpty()
            ? QCryptographicHash::hash(named, QCryptographicHash::Sha256)
            : QMessageAuthenticationCode::hash(named, secret, QCryptographicHash::Sha256);
        names << "zcsingle-" + hash.toHex().left(32);
    }
    QString folder = runtimeFolder();
    if (folder.isEmpty()) {
        // Without a private runtime folder (another user's) the guard lives
        // in the data folder, one for each machine that shares the home; in
        // none when that is another user's too (the start is refused).
        if (ZcDataFolder::ofAnotherUser())
            return;
        folder = ZcDataFolder::path();
        ::mkdir(QFile::encodeName(folder).constData(), 0700);
        key += '\n' + hostName();
    }
    const QString hash = QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(32));
    m_lockPath = folder + "/single-" + hash + ".lock";
    m_socketPath = folder + "/single-" + hash + ".sock";

    m_lock = new QLockFile(m_lockPath);
    // Held for the whole run: never stale by age, only when its holder died.
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0)) {
        const bool taken = m_lock->error() == QLockFile::LockFailedError;
        delete m_lock;
        m_lock = nullptr;
        if (!taken)
            qWarning("ZcSingleApplication: cannot make %s; the guard's name alone decides", qPrintable(m_lockPath));
        // Without a lock the guard's name still tells a running copy; with
        // one, where it runs.
        if (taken)
            findHolder(names, nullptr);
        m_running = taken || heldElsewhere(names);
        if (!taken)
            m_lockPath.clear();
        return;
    }
    // The runtime folder of a running instance was removed, or it runs on
    // another display or session: this lock is in a folder it does not know.
    if (heldElsewhere(names)) {
        m_running = true;
        m_lock->unlock();
        delete m_lock;
        m_lock = nullptr;
        return;
    }

    // A note an instance that died left behind.
    ::unlink(QFile::encodeName(wantedPath()).constData());
    QLocalServer::removeServer(m_socketPath);
    m_server = new QLocalServer;
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_socketPath)) {
        qWarning("ZcSingleApplication: cannot listen on %s", qPrintable(m_socketPath));
        delete m_server;
        m_server = nullptr;
        return;
    }
    connect(m_server, &QLocalServer::newConnection, this, &ZcSingleApplication::onNewConnection);
}

bool ZcSingleApplication::findHolder(const QList<QByteArray>& names, QList<QByteArray>* free)
{
    // A name held by another user, or whose holder's queue is full (it
    // cannot be told whose), is passed over at once.
    for (const QByteArray& name : names) {
        sockaddr_un address;
        const socklen_t size = abstractAddress(name, &address);
        const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (probe < 0)
            continue;
        const int connected = ::connect(probe, reinterpret_cast<const sockaddr*>(&address), size);
        const int error = errno;
        if (connected == 0 && peerIsSameUser(probe)) {
            // It tells its display, unless it is too busy to.
            pollfd ready = {probe, POLLIN, 0};
            char display[kMaxDisplayBytes];
            if (::poll(&ready, 1, kDisplayWaitMs) == 1) {
                const ssize_t got = ::recv(probe, display, sizeof display, MSG_DONTWAIT);
                if (got > 0)
                    m_runningDisplay = QString::fromUtf8(display, int(got));
            }
            ::close(probe);
            return true;
        }
        ::close(probe);
        if (free && connected != 0 && error == ECONNREFUSED)
            *free << name;
    }
    return false;
}

bool ZcSingleApplication::heldElsewhere(const QList<QByteArray>& names)
{
    QList<QByteArray> free;
    if (findHolder(names, &free))
        return true;
    for (const QByteArray& name : qAsConst(free)) {
        sockaddr_un address;
        const socklen_t size = abstractAddress(name, &address);
        m_nameFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (m_nameFd < 0)
            break;
        if (::bind(m_nameFd, reinterpret_cast<const sockaddr*>(&address), size) == 0
            && ::listen(m_nameFd, SOMAXCONN) == 0) {
            // Woken only when a later start looks.
            m_nameNotifier = new QSocketNotifier(m_nameFd, QSocketNotifier::Read);
            connect(m_nameNotifier, &QSocketNotifier::activated, this, &ZcSingleApplication::onNameContacted);
            return false;
        }
        ::close(m_nameFd);
        m_nameFd = -1;
    }
    qWarning("ZcSingleApplication: no name of the guard can be held");
    return false;
}

void ZcSingleApplication::onNameContacted()
{
    // Being there is the answer; the display it runs on is said.
    const QByteArray display = qgetenv("DISPLAY").left(kMaxDisplayBytes);
    for (int fd; (fd = ::accept4(m_nameFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)) >= 0;) {
        if (!display.isEmpty() && peerIsSameUser(fd))
            ::send(fd, display.constData(), size_t(display.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
        ::close(fd);
    }
}

bool ZcSingleApplication::isRunning() const
{
    return m_running;
}

QString ZcSingleApplication::runningDisplay() const
{
    return m_runningDisplay;
}

QString ZcSingleApplication::id() const
{
    return m_id;
}

void ZcSingleApplication::setActivationWindow(QWidget* window, bool activateOnMessage)
{
    m_activationWindow = window;
    disconnect(this, &ZcSingleApplication::messageReceived, this, &ZcSingleApplication::activateWindow);
    if (activateOnMessage)
        connect(this, &ZcSingleApplication::messageReceived, this, &ZcSingleApplication::activateWindow);
}

QWidget* ZcSingleApplication::activationWindow() const
{
    return m_activationWindow;
}

QString ZcSingleApplication::wantedPath() const
{
    QString path = m_lockPath;
    path.chop(int(sizeof ".lock") - 1);
    return path + QStringLiteral(".wanted");
}

void ZcSingleApplication::setMessageWanted(bool wanted)
{
    if (!m_lock)
        return;
    const QByteArray path = QFile::encodeName(wantedPath());
    if (!wanted) {
        ::unlink(path.constData());
        return;
    }
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0)
        qWarning("ZcSingleApplication: cannot make %s", path.constData());
    else
        ::close(fd);
}

bool ZcSingleApplication::isMessageWanted() const
{
    if (!m_running || m_lockPath.isEmpty())
        return false;
    struct stat st;
    return ::lstat(QFile::encodeName(wantedPath()).constData(), &st) == 0 && S_ISREG(st.st_mode)
        && st.st_uid == ::getuid();
}

bool ZcSingleApplication::sendMessage(const QString& message, int timeout)
{
    if (!m_running || m_socketPath.isEmpty())
        return false;
    const QByteArray payload = message.toUtf8();
    if (quint32(payload.size()) > ZcInstanceMessage::MaxBytes)
        return false;
    QElapsedTimer clock;
    clock.start();
    QLocalSocket socket;
    socket.connectToServer(m_socketPath);
    if (!socket.waitForConnected(timeout) || !peerIsSameUser(socket.socketDescriptor()))
        return false;
    uchar length[4];
    qToBigEndian<quint32>(quint32(payload.size()), length);
    socket.write(reinterpret_cast<const char*>(length), 4);
    socket.write(payload);
    while (socket.bytesToWrite() > 0) {
        const int left = timeout - int(clock.elapsed());
        if (left <= 0 || !socket.waitForBytesWritten(left))
            return false;
    }
    while (socket.bytesAvailable() < 1) {
        const int left = timeout - int(clock.elapsed());
        if (left <= 0 || !socket.waitForReadyRead(left))
            return false;
    }
    char ack = 0;
    return socket.getChar(&ack) && ack == kAck;
}

void ZcSingleApplication::activateWindow()
{
    QWidget* window = m_activationWindow;
    if (!window)
        return;
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
    window->activateWindow();
}

void ZcSingleApplication::onNewConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        if (!peerIsSameUser(socket->socketDescriptor())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket]() { readMessage(socket); });
        QTimer::singleShot(kReadLimitMs, socket, [socket]() { socket->abort(); });
        readMessage(socket);
    }
}

void ZcSingleApplication::readMessage(QLocalSocket* socket)
{
    if (socket->property("zcDone").toBool())
        return;
    QString message;
    const ZcInstanceMessage::ZeFrame frame = ZcInstanceMessage::read(socket, &message);
    if (frame == ZcInstanceMessage::Refused)
        socket->abort();
    if (frame != ZcInstanceMessage::Complete)
        return;
    socket->setProperty("zcDone", true);
    socket->putChar(kAck);
    socket->flush();
    socket->disconnectFromServer();
    emit messageReceived(message);
}
