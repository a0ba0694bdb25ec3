#include "zcsingleapplication.h"

#include "builtinnames.h"
#include "runtimefolder.h"
#include "zcdatafolder.h"
#include "zcinstancemessage.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QtEndian>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kReadLimitMs = 5000;
constexpr char kAck = 'A';
// What the holder notes of itself: its display, then "show" when it wants a message.
constexpr int kMaxNoteBytes = 512;
const char kWantedLine[] = "show";
// A holder that has just taken the lock writes its note at once; a later
// start looks this many times, 10 ms apart, before it goes without it.
constexpr int kNoteLooks = 100;
// Tries at the locked file, each after something else there was kept aside.
constexpr int kOpenTries = 3;

bool peerIsSameUser(qintptr fd)
{
    struct ucred cred;
    socklen_t length = sizeof(cred);
    return ::getsockopt(int(fd), SOL_SOCKET, SO_PEERCRED, &cred, &length) == 0 && length == sizeof(cred) &&
           cred.uid == ::getuid();
}

// A folder of the user's, held open and made private; -1 when it is none.
int openOwnFolder(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    // A data folder that links to a folder of the user's is that folder.
    const int fd = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid()
        || ((st.st_mode & 077) != 0 && ::fchmod(fd, 0700) != 0)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The folder as reached through its descriptor: what is made there lands in
// the folder held, whatever becomes of its name; the name where /proc is missing.
QString throughDescriptor(int fd, const QString& name)
{
    const QByteArray through = "/proc/self/fd/" + QByteArray::number(fd);
    struct stat held;
    struct stat seen;
    if (::fstat(fd, &held) == 0 && ::stat(through.constData(), &seen) == 0 && held.st_dev == seen.st_dev
        && held.st_ino == seen.st_ino)
        return QFile::decodeName(through);
    return name;
}

} // namespace

ZcSingleApplication::ZcSingleApplication(ZeGuardLater, int& argc, char** argv) : QApplication(argc, argv)
{
    m_id = BuiltinNames::productName();
}

ZcSingleApplication::ZcSingleApplication(int& argc, char** argv, bool guiEnabled) : QApplication(argc, argv)
{
    // QApplication's third argument is not a GUI switch in Qt 5.
    Q_UNUSED(guiEnabled);
    startGuard(BuiltinNames::productName());
}

ZcSingleApplication::ZcSingleApplication(const QString& id, int& argc, char** argv) : QApplication(argc, argv)
{
    startGuard(id);
}

ZcSingleApplication::~ZcSingleApplication()
{
    if (m_server) {
        m_server->close();
        delete m_server;
    }
    if (m_holder)
        ::ftruncate(m_lockFd, 0);
    // The file stays: a start that opened it meanwhile locks the same one.
    if (m_lockFd >= 0)
        ::close(m_lockFd);
    if (m_folderFd >= 0)
        ::close(m_folderFd);
}

void ZcSingleApplication::startGuard()
{
    // Once: the name is set by the first take.
    if (m_baseName.isEmpty())
        startGuard(m_id);
}

bool ZcSingleApplication::openLockFile()
{
    // Another user's data folder holds no guard: the start is refused.
    if (ZcDataFolder::ofAnotherUser())
        return false;
    const QString data = ZcDataFolder::path();
    ::mkdir(QFile::encodeName(data).constData(), 0700);
    m_folderFd = openOwnFolder(data);
    QString name = data;
    if (m_folderFd < 0) {
        // No data folder (HOME unset or "/"): the user's private runtime folder.
        name = runtimeFolder();
        if (!name.isEmpty())
            m_folderFd = openOwnFolder(name);
        if (m_folderFd < 0) {
            qWarning("ZcSingleApplication: neither %s nor a runtime folder can be had; nothing guards this start",
                     qPrintable(data));
            return false;
        }
    }
    m_folder = throughDescriptor(m_folderFd, name);
    const QByteArray file = QFile::encodeName(m_baseName + QLatin1String(".lock"));
    for (int attempt = 0; attempt < kOpenTries; ++attempt) {
        m_lockFd = ::openat(m_folderFd, file.constData(),
                            O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
        struct stat st;
        if (m_lockFd >= 0 && ::fstat(m_lockFd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::getuid())
            return true;
        if (m_lockFd >= 0)
            ::close(m_lockFd);
        m_lockFd = -1;
        // What is there and no file of the user's (a link, a folder) is kept aside.
        if (ZcDataFolder::keepAside(m_folder + '/' + QFile::decodeName(file)).isEmpty())
            break;
    }
    qWarning("ZcSingleApplication: cannot make %s/%s; nothing guards this start", qPrintable(name), file.constData());
    return false;
}

void ZcSingleApplication::startGuard(const QString& identity)
{
    m_id = identity;
    m_baseName = QLatin1String("single-")
        + QString::fromLatin1(QCryptographicHash::hash(identity.toUtf8(), QCryptographicHash::Sha256).toHex().left(32));
    if (!openLockFile())
        return;
    int locked;
    do {
        locked = ::flock(m_lockFd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        if (errno == EWOULDBLOCK) {
            m_running = true;
            readNote();
        } else {
            qWarning("ZcSingleApplication: the file system of %s takes no lock; nothing guards this start",
                     qPrintable(ZcDataFolder::path()));
        }
        return;
    }
    m_holder = true;
    writeNote();

    const QString socketPath = m_folder + '/' + m_baseName + QLatin1String(".sock");
    // A socket a holder that died left behind.
    QLocalServer::removeServer(socketPath);
    m_server = new QLocalServer;
    // The folder is the user's alone.
    m_server->setSocketOptions(QLocalServer::NoOptions);
    if (!m_server->listen(socketPath)) {
        qWarning("ZcSingleApplication: cannot listen on %s", qPrintable(socketPath));
        delete m_server;
        m_server = nullptr;
        return;
    }
    connect(m_server, &QLocalServer::newConnection, this, &ZcSingleApplication::onNewConnection);
}

void ZcSingleApplication::writeNote()
{
    QByteArray note = qgetenv("DISPLAY").left(kMaxNoteBytes / 2).replace('\n', ' ') + '\n';
    if (m_wanted)
        note += QByteArray(kWantedLine) + '\n';
    // Written over the old note, then cut to its length: a reader sees a whole line.
    if (::pwrite(m_lockFd, note.constData(), size_t(note.size()), 0) != ssize_t(note.size())
        || ::ftruncate(m_lockFd, note.size()) != 0)
        qWarning("ZcSingleApplication: cannot note this copy's display");
}

void ZcSingleApplication::readNote()
{
    for (int look = 0; look < kNoteLooks; ++look) {
        char bytes[kMaxNoteBytes];
        const ssize_t got = ::pread(m_lockFd, bytes, sizeof bytes, 0);
        const QByteArray note = got > 0 ? QByteArray(bytes, int(got)) : QByteArray();
        const int end = note.indexOf('\n');
        if (end >= 0) {
            m_runningDisplay = QString::fromUtf8(note.left(end));
            m_runningWantsMessage = note.mid(end + 1).split('\n').contains(kWantedLine);
            return;
        }
        // Taken a moment ago: its note is on its way.
        QThread::msleep(10);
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

void ZcSingleApplication::setMessageWanted(bool wanted)
{
    if (!m_holder || wanted == m_wanted)
        return;
    m_wanted = wanted;
    writeNote();
}

bool ZcSingleApplication::isMessageWanted() const
{
    return m_running && m_runningWantsMessage;
}

bool ZcSingleApplication::sendMessage(const QString& message, int timeout)
{
    if (!m_running || m_folder.isEmpty())
        return false;
    const QByteArray payload = message.toUtf8();
    if (quint32(payload.size()) > ZcInstanceMessage::MaxBytes)
        return false;
    QElapsedTimer clock;
    clock.start();
    QLocalSocket socket;
    socket.connectToServer(m_folder + '/' + m_baseName + QLatin1String(".sock"));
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
