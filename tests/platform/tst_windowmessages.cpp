#include "runtimefolder.h"
#include "smalldisk.h"
#include "windowmessages.h"

#include <QCoreApplication>
#include <QDir>
#include <QSet>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QtTest>

#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace WindowMessages;

namespace {

// A mailboxpeer process: its mailbox handle and its stdout lines.
class Peer
{
public:
    explicit Peer(const QString& className)
    {
        m_process.setProgram(QCoreApplication::applicationDirPath() + "/mailboxpeer");
        m_process.setArguments({className});
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
    }
    ~Peer()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    bool waitForLine(QByteArray* line, int timeout = 5000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!m_process.canReadLine()) {
            if (clock.elapsed() > timeout)
                return false;
            // Runs the event loop, so our own mailboxes are served meanwhile.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            m_process.waitForReadyRead(10);
        }
        *line = m_process.readLine().trimmed();
        return true;
    }
    WindowHandle start()
    {
        QByteArray line;
        if (!m_process.waitForStarted(5000) || !waitForLine(&line) || !line.startsWith("handle "))
            return 0;
        return line.mid(7).toUInt();
    }
    QProcess& process() { return m_process; }

private:
    QProcess m_process;
};

QByteArray socketPath(WindowHandle handle)
{
    return QFile::encodeName(runtimeFolder()) + "/wnd-" + QByteArray::number(handle) + ".sock";
}

int rawConnect(WindowHandle handle)
{
    const QByteArray path = socketPath(handle);
    sockaddr_un address;
    std::memset(&address, 0, sizeof(address));
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The inodes of this process's open sockets.
QSet<QString> openSockets()
{
    QSet<QString> sockets;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString& fd : fds.entryList(QDir::Files | QDir::System)) {
        const QString target = QFile::symLinkTarget(fds.filePath(fd));
        if (target.contains(QLatin1String("socket:")))
            sockets.insert(target);
    }
    return sockets;
}

} // namespace

class TestWindowMessages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void answers_data();
    void answers();
    void reentrantSends();
    void dispatchFromEventLoop();
    void noAnswerGivesZero();
    void timeoutGivesZeroAndPeerSurvives();
    void connectionIsKept();
    void brokenConnectionIsReopenedOnce();
    void answerTakenLater();
    void junkFramesAreDropped();
    void findWindowByClass();
    void deadOwner();
    void folderOfAnotherUserWithoutRuntimeDir();
    void mailboxInARemadeFolder();

private:
    Peer* m_peer = nullptr;
    WindowHandle m_peerHandle = 0;
};

void TestWindowMessages::initTestCase()
{
    QVERIFY(!runtimeFolder().isEmpty());
    m_peer = new Peer("TestPeerClass");
    m_peerHandle = m_peer->start();
    QVERIFY(m_peerHandle != 0);
    QCOMPARE(pid_t(m_peerHandle >> 10), pid_t(m_peer->process().processId()));
}

void TestWindowMessages::cleanupTestCase()
{
    if (m_peer) {
        sendMessage(m_peerHandle, WM_CLOSE);
        QVERIFY(m_peer->process().waitForFinished(5000));
        QCOMPARE(m_peer->process().exitCode(), 0);
        // The owner removed its files on the way out.
        QVERIFY(!QFile::exists(QFile::decodeName(socketPath(m_peerHandle))));
        delete m_peer;
    }
}

void TestWindowMessages::answers_data()
{
    QTest::addColumn<quint64>("wParam");
    QTest::addColumn<qint64>("lParam");
    QTest::addColumn<qint64>("answer");
    QTest::newRow("small") << quint64(40) << qint64(2) << qint64(42);
    QTest::newRow("negative lParam") << quint64(5) << qint64(-12) << qint64(-7);
    QTest::newRow("64-bit") << quint64(0x100000000ull) << qint64(0x7fffffff) << qint64(0x17fffffffll);
}

void TestWindowMessages::answers()
{
    QFETCH(quint64, wParam);
    QFETCH(qint64, lParam);
    QFETCH(qint64, answer);
    QCOMPARE(sendMessage(m_peerHandle, WM_USER + 1, wParam, lParam), answer);
    // An unhandled message is answered 0.
    QCOMPARE(sendMessage(m_peerHandle, WM_USER + 99, wParam, lParam), LResult(0));
}

void TestWindowMessages::reentrantSends()
{
    ZcMailbox own;
    QVERIFY(own.isValid());
    QVector<unsigned> seen;
    own.setHandler([&](const ZsWindowMessage& m, LResult* result) {
        seen.append(m.message);
        if (m.message == WM_USER + 3) {
            *result = m.lParam * 2;
            return true;
        }
        if (m.message == WM_USER + 7) {
            // Sends back to the peer, which is itself waiting for us.
            *result = sendMessage(WindowHandle(m.wParam), WM_USER + 1, quint64(m.lParam), 1000) * 2;
            return true;
        }
        return false;
    });

    // We send to the peer, it sends back to us while we wait: 21 * 2 + 1.
    QCOMPARE(sendMessage(m_peerHandle, WM_USER + 2, own.handle(), 21), LResult(43));
    QCOMPARE(seen, QVector<unsigned>({WM_USER + 3}));

    // Two levels: us -> peer -> us -> peer: (5 + 1000) * 2 + 1.
    QCOMPARE(sendMessage(m_peerHandle, WM_USER + 6, own.handle(), 5), LResult(2011));

    // A window of our own thread is called directly.
    QCOMPARE(sendMessage(own.handle(), WM_USER + 3, 0, 4), LResult(8));
}

void TestWindowMessages::dispatchFromEventLoop()
{
    ZcMailbox own;
    int calls = 0;
    own.setHandler([&](const ZsWindowMessage& m, LResult* result) {
        ++calls;
        *result = m.lParam * 2;
        return m.message == WM_USER + 3;
    });
    m_peer->process().write(QByteArray("send ") + QByteArray::number(own.handle()) + " 1027 0 50\n");
    QByteArray line;
    QVERIFY(m_peer->waitForLine(&line));
    QCOMPARE(line, QByteArray("result 100"));
    QCOMPARE(calls, 1);
}

void TestWindowMessages::noAnswerGivesZero()
{
    QCOMPARE(sendMessage(0, WM_USER + 1, 1, 1), LResult(0));
    QVERIFY(!isWindow(0));
    // Our own pid with a number no mailbox has.
    const WindowHandle unused = (WindowHandle(::getpid()) << 10) | 1000;
    QVERIFY(!isWindow(unused));
    QCOMPARE(sendMessage(unused, WM_USER + 1, 1, 1), LResult(0));
    // Another process without such a mailbox.
    const WindowHandle foreign = m_peerHandle + 500;
    QVERIFY(!isWindow(foreign));
    QCOMPARE(sendMessage(foreign, WM_USER + 1, 1, 1), LResult(0));
    QVERIFY(isWindow(m_peerHandle));
    QVERIFY(invalidateRect(m_peerHandle, QRect(0, 0, 5, 5), false));
    QVERIFY(!invalidateRect(foreign, QRect(0, 0, 5, 5), false));
    QVERIFY(!invalidateRect(0, QRect(0, 0, 5, 5), false));
    // Deleted mailboxes are gone at once.
    WindowHandle gone;
    {
        ZcMailbox own("TransientClass");
        gone = own.handle();
        QVERIFY(isWindow(gone));
        QCOMPARE(findWindow("TransientClass"), gone);
    }
    QVERIFY(!isWindow(gone));
    QCOMPARE(findWindow("TransientClass"), WindowHandle(0));
    QVERIFY(!QFile::exists(QFile::decodeName(socketPath(gone))));
}

void TestWindowMessages::timeoutGivesZeroAndPeerSurvives()
{
    const int saved = sendTimeout();
    setSendTimeout(100);
    // The peer stays busy for 8 s: the send gives up long before.
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(sendMessage(m_peerHandle, WM_USER + 4, 0, 8000), LResult(0));
    QVERIFY2(clock.elapsed() < 6000, QByteArray::number(clock.elapsed()));
    // Its late answer goes nowhere; the next message, waited for until the
    // peer is free again, is answered normally.
    setSendTimeout(20000);
    QCOMPARE(sendMessage(m_peerHandle, WM_USER + 1, 40, 2), LResult(42));
    setSendTimeout(saved);
}

// One connection per mailbox carries every message of a thread.
void TestWindowMessages::connectionIsKept()
{
    Peer other("KeptClass");
    const WindowHandle handle = other.start();
    QVERIFY(handle != 0);
    const QSet<QString> before = openSockets();
    QCOMPARE(sendMessage(handle, WM_USER + 1, 1, 1), LResult(2));
    const QSet<QString> kept = openSockets();
    QCOMPARE(kept.size(), before.size() + 1);
    for (int i = 0; i < 50; ++i)
        QCOMPARE(sendMessage(handle, WM_USER + 1, quint64(i), 1), LResult(i + 1));
    QCOMPARE(openSockets(), kept);
    sendMessage(handle, WM_CLOSE);
    QVERIFY(other.process().waitForFinished(5000));
}

// A kept connection that its mailbox closed meanwhile is opened again once,
// and the message is answered.
void TestWindowMessages::brokenConnectionIsReopenedOnce()
{
    QCOMPARE(sendMessage(m_peerHandle, WM_USER + 1, 1, 1), LResult(2));
    // The mailbox keeps a bounded number of idle connections: newer ones push
    // the oldest, ours, out.
    QVector<int> idle;
    for (int i = 0; i < 16; ++i) {
        idle << rawConnect(m_peerHandle);
        QVERIFY(idle.last() >= 0);
    }
    QTest::qWait(300);
    QCOMPARE(sendMessage(m_peerHandle, WM_USER + 1, 40, 2), LResult(42));
    for (int fd : qAsConst(idle))
        ::close(fd);
    QCOMPARE(sendMessage(m_peerHandle, WM_USER + 1, 1, 2), LResult(3));
}

// A message sent without waiting: its answer is read later, once; a send
// in between waits for it first; a window that is gone takes nothing.
void TestWindowMessages::answerTakenLater()
{
    LResult result = -1;
    QVERIFY(sendMessageNoWait(m_peerHandle, WM_USER + 1, 40, 2));
    QCOMPARE(takeAnswer(m_peerHandle, &result, true), AnswerState::Answered);
    QCOMPARE(result, LResult(42));
    QCOMPARE(takeAnswer(m_peerHandle, &result, false), AnswerState::None);

    QVERIFY(sendMessageNoWait(m_peerHandle, WM_USER + 4, 0, 300));
    QCOMPARE(takeAnswer(m_peerHandle, &result, false), AnswerState::Pending);
    QCOMPARE(sendMessage(m_peerHandle, WM_USER + 1, 1, 1), LResult(2));
    QCOMPARE(takeAnswer(m_peerHandle, &result, false), AnswerState::Answered);
    QCOMPARE(result, LResult(7));

    // Not waited for, the answer is there at the next look.
    QVERIFY(sendMessageNoWait(m_peerHandle, WM_USER + 1, 5, 5));
    AnswerState state = AnswerState::Pending;
    QElapsedTimer clock;
    clock.start();
    while ((state = takeAnswer(m_peerHandle, &result, false)) == AnswerState::Pending && clock.elapsed() < 5000)
        QTest::qWait(5);
    QCOMPARE(state, AnswerState::Answered);
    QCOMPARE(result, LResult(10));

    Peer doomed("DoomedNoWaitClass");
    const WindowHandle handle = doomed.start();
    QVERIFY(handle != 0);
    QVERIFY(sendMessageNoWait(handle, WM_USER + 1, 1, 1));
    doomed.process().kill();
    QVERIFY(doomed.process().waitForFinished(5000));
    // Its answer may have come before it died; nothing comes after.
    takeAnswer(handle, &result, true);
    QCOMPARE(takeAnswer(handle, &result, true), AnswerState::None);
    QVERIFY(!sendMessageNoWait(handle, WM_USER + 1, 1, 1));
    QCOMPARE(takeAnswer(handle, &result, false), AnswerState::None);
}

void TestWindowMessages::junkFramesAreDropped()
{
    // Wrong size field, garbage, a truncated frame, a well-sized frame with a
    // bad magic, and a connection that stays open with half a frame.
    QByteArray badSize(32, '\0');
    badSize[0] = char(0xff);
    QByteArray badMagic(32, '\0');
    badMagic[0] = 32;
    const QByteArray inputs[] = {badSize, QByteArray(4096, 'x'), QByteArray("\x20\0\0\0QWM", 7), badMagic};
    for (const QByteArray& input : inputs) {
        const int fd = rawConnect(m_peerHandle);
        QVERIFY(fd >= 0);
        QVERIFY(::send(fd, input.constData(), size_t(input.size()), MSG_NOSIGNAL) > 0);
        char reply[16];
        ::shutdown(fd, SHUT_WR);
        QVERIFY(::recv(fd, reply, sizeof(reply), 0) <= 0); // closed without an answer
        ::close(fd);
    }
    const int lingering = rawConnect(m_peerHandle);
    QVERIFY(lingering >= 0);
    QVERIFY(::send(lingering, "\x20\0\0\0", 4, MSG_NOSIGNAL) == 4);

    QCOMPARE(sendMessage(m_peerHandle, WM_USER + 1, 40, 2), LResult(42));
    ::close(lingering);
    QCOMPARE(sendMessage(m_peerHandle, WM_USER + 1, 1, 2), LResult(3));
}

void TestWindowMessages::findWindowByClass()
{
    QCOMPARE(findWindow("TestPeerClass"), m_peerHandle);
    QCOMPARE(findWindow("testpeerclass"), WindowHandle(0));
    QCOMPARE(findWindow("NoSuchClass"), WindowHandle(0));
    QCOMPARE(findWindow(QString()), WindowHandle(0));

    ZcMailbox tray("Shell_TrayWnd");
    ZcMailbox plain;
    QVERIFY(tray.handle() != plain.handle());
    QVERIFY(tray.handle() != 0 && plain.handle() != 0);
    QCOMPARE(findWindow("Shell_TrayWnd"), tray.handle());
    QCOMPARE(tray.className(), QString("Shell_TrayWnd"));

    // A class file pointing elsewhere through a link is not read.
    const QString folder = runtimeFolder();
    const WindowHandle fake = (WindowHandle(::getpid()) << 10) | 1001;
    const QString link = folder + "/wnd-" + QString::number(fake) + ".class";
    QFile target(folder + "/elsewhere");
    QVERIFY(target.open(QIODevice::WriteOnly));
    target.write("LinkedClass");
    target.close();
    QVERIFY(QFile::link(target.fileName(), link));
    QCOMPARE(findWindow("LinkedClass"), WindowHandle(0));
    QFile::remove(link);
    target.remove();
}

void TestWindowMessages::deadOwner()
{
    Peer doomed("DoomedClass");
    const WindowHandle handle = doomed.start();
    QVERIFY(handle != 0);
    QVERIFY(isWindow(handle));
    QCOMPARE(findWindow("DoomedClass"), handle);

    doomed.process().kill();
    QVERIFY(doomed.process().waitForFinished(5000));
    QVERIFY(QFile::exists(QFile::decodeName(socketPath(handle)))); // left behind
    QVERIFY(!isWindow(handle));
    QCOMPARE(sendMessage(handle, WM_USER + 1, 1, 1), LResult(0));
    // findWindow ignores the leftover and removes it.
    QCOMPARE(findWindow("DoomedClass"), WindowHandle(0));
    QVERIFY(!QFile::exists(QFile::decodeName(socketPath(handle))));
    QVERIFY(isWindow(m_peerHandle));
}

// Without XDG_RUNTIME_DIR, another user who made "/tmp/quillet-<uid>" first
// takes nothing from us: the folder used is private, and a process started
// later finds the same one, so messages between the two go through.
void TestWindowMessages::folderOfAnotherUserWithoutRuntimeDir()
{
    SKIP_WITHOUT_SMALL_DISK(); // a /tmp of its own; root for a folder of another user
    const SmallDisk::Scope temporary(QString::fromLatin1(SmallDisk::Temporary));
    const QString name = QStringLiteral("quillet-%1").arg(::getuid());
    QVERIFY(SmallDisk::temporaryFolderWithout(name));
    const QByteArray taken = QFile::encodeName(QStringLiteral("/tmp/") + name);
    QVERIFY(::mkdir(taken.constData(), 0777) == 0 && ::chmod(taken.constData(), 0777) == 0
            && ::chown(taken.constData(), 65534, 65534) == 0);
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const auto restore = qScopeGuard([&runtime] {
        qputenv("XDG_RUNTIME_DIR", runtime);
        QDir(QDir::homePath() + "/.Quillet").removeRecursively();
    });
    qunsetenv("XDG_RUNTIME_DIR");

    QVERIFY2(!runtimeFolder().isEmpty(), qPrintable("refused: " + runtimeFolderPath()));
    const QString folder = runtimeFolderPath();
    struct stat st = {};
    QCOMPARE(::lstat(QFile::encodeName(folder).constData(), &st), 0);
    QVERIFY(S_ISDIR(st.st_mode));
    QCOMPARE(st.st_uid, ::getuid());
    QCOMPARE(st.st_mode & 077, mode_t(0));
    QVERIFY(!(folder + '/').startsWith(QFile::decodeName(taken) + '/'));

    Peer peer("NoRuntimeDirClass");
    const WindowHandle handle = peer.start();
    QVERIFY(handle != 0);
    QCOMPARE(findWindow("NoRuntimeDirClass"), handle);
    QCOMPARE(sendMessage(handle, WM_USER + 1, 2, 3), LResult(5));
    sendMessage(handle, WM_CLOSE);
    QVERIFY(peer.process().waitForFinished(5000));
    // Nothing of ours went into the other user's folder.
    QVERIFY(QDir(QFile::decodeName(taken)).isEmpty());
}

// A cleaner of /tmp removed the runtime folder: the folder made anew holds
// the mailbox again, under its handle and class, and it takes connections.
void TestWindowMessages::mailboxInARemadeFolder()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const auto restore = qScopeGuard([&runtime] { qputenv("XDG_RUNTIME_DIR", runtime); });
    const QString base = QDir::homePath() + "/remade";
    QVERIFY(QDir().mkpath(base));
    QVERIFY(::chmod(QFile::encodeName(base).constData(), 0700) == 0);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(base));

    ZcMailbox mailbox("RemadeClass");
    QVERIFY(mailbox.isValid());
    QVERIFY(QDir(runtimeFolderPath()).removeRecursively());
    QVERIFY(!runtimeFolder().isEmpty());
    QCOMPARE(findWindow("RemadeClass"), mailbox.handle());
    const int fd = rawConnect(mailbox.handle());
    QVERIFY(fd >= 0);
    ::close(fd);
}

QTEST_GUILESS_MAIN(TestWindowMessages)
#include "tst_windowmessages.moc"
