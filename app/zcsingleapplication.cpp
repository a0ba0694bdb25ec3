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
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr int kReadLimitMs = 5000;
constexpr char kAck = 'A';

QString sessionName()
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_ID"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty())
            return QString::fromLatin1(name) + '=' + value;
    }
    return QString();
}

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
    QByteArray key = identity.toUtf8() + '\n' + QByteArray::number(::getuid()) + '\n' + sessionName().toUtf8();
    // Names of the abstract namespace are the machine's (its network's):
    // one for each data folder and runtime base, as the lock is.
    const QByteArray where = key + '\n' + hostName() + '\n' + QFile::encodeName(ZcDataFolder::path()) + '\n'
        + qgetenv("XDG_RUNTIME_DIR");
    const QByteArray name = "zcsingle-" + QCryptographicHash::hash(where, QCryptographicHash::Sha256).toHex().left(32);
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
        m_running = m_lock->error() == QLockFile::LockFailedError;
        delete m_lock;
        m_lock = nullptr;
        return;
    }
    // The runtime folder of a running instance was removed: this lock is in
    // a new one, which that instance does not know.
    if (heldElsewhere(name)) {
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

bool ZcSingleApplication::heldElsewhere(const QByteArray& name)
{
    sockaddr_un address;
    const socklen_t size = abstractAddress(name, &address);
    const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (probe < 0)
        return false;
    // A holder busy with its queue full is asked again, for at most 3 s.
    int connected = -1;
    for (int tries = 0; tries < 60; ++tries) {
        connected = ::connect(probe, reinterpret_cast<const sockaddr*>(&address), size);
        if (connected == 0 || errno != EAGAIN)
            break;
        ::usleep(50 * 1000);
    }
    // A holder of another user (who may take any name) is passed over.
    const bool held = connected == 0 && peerIsSameUser(probe);
    ::close(probe);
    if (held)
        return true;
    m_nameFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_nameFd >= 0
        && (::bind(m_nameFd, reinterpret_cast<const sockaddr*>(&address), size) != 0 || ::listen(m_nameFd, SOMAXCONN) != 0)) {
        qWarning("ZcSingleApplication: the guard's name cannot be held: %s", std::strerror(errno));
        ::close(m_nameFd);
        m_nameFd = -1;
    }
    if (m_nameFd >= 0) {
        // Woken only when a later start looks.
        m_nameNotifier = new QSocketNotifier(m_nameFd, QSocketNotifier::Read);
        connect(m_nameNotifier, &QSocketNotifier::activated, this, &ZcSingleApplication::onNameContacted);
    }
    return false;
}

void ZcSingleApplication::onNameContacted()
{
    // Being there is the whole answer.
    for (int fd; (fd = ::accept4(m_nameFd, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;)
        ::close(fd);
}

bool ZcSingleApplication::isRunning() const
{
    return m_running;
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
