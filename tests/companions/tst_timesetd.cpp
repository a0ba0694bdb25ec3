// The time-setting service through its real binary on loopback, always in a
// dry run: its log says what it would set, and nothing is set. Who may ask,
// which replies it believes, how much work callers can cause, and that the
// Sync page's request learns what the service did.
#include "chronyserver.h"
#include "scriptedntpserver.h"
#include "zcntptime.h"
#include "zctimesyncrequest.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QtTest>

#include <arpa/inet.h>
#include <grp.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

namespace {

const uid_t kNobody = 65534;
const gid_t kNogroup = 65534;
const QByteArray kWouldSet = QByteArrayLiteral("would set the clock to");

ZcNtpTime ntpNow(qint64 shiftSeconds = 0)
{
    const QDateTime utc = QDateTime::currentDateTimeUtc().addSecs(shiftSeconds);
    return ZcNtpTime(QDateTime(utc.date(), utc.time(), Qt::LocalTime));
}

// A server whose clock agrees with ours.
QList<QByteArray> agreeing(const QByteArray& request)
{
    const quint64 now = ntpNow().value();
    return {ScriptedNtpServer::answer(request, now, now)};
}

QByteArray syncRequest(quint16 ntpPort)
{
    return "SYNC127.0.0.1-$-" + QByteArray::number(ntpPort);
}

sockaddr_in loopback(quint16 port)
{
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// The real service on a free port, with --dry-run always (the tests never set
// the clock); `limit` > 0 starts it with at most that many descriptors.
class Service
{
public:
    explicit Service(const QStringList& options = {}, int limit = 0)
    {
        const QString program = QString::fromLocal8Bit(qgetenv("QUILLET_BIN_DIR")) + "/timesetd";
        const QStringList arguments = QStringList{"--dry-run", "--port", "0"} + options;
        if (limit > 0)
            m_process.start("/bin/sh", QStringList{"-c", QStringLiteral("ulimit -n %1 && exec \"$0\" \"$@\"")
                                                                 .arg(limit),
                                                   program} + arguments);
        else
            m_process.start(program, arguments);
        if (!m_process.waitForStarted() || !m_process.waitForReadyRead(5000))
            return;
        const QByteArray line = m_process.readLine().trimmed();
        if (line.startsWith("listening "))
            m_port = quint16(line.mid(10).toUInt());
    }
    ~Service()
    {
        m_process.terminate();
        m_process.waitForFinished(5000);
    }

    quint16 port() const { return m_port; }
    qint64 pid() const { return m_process.processId(); }
    QByteArray log()
    {
        m_log += m_process.readAllStandardError();
        return m_log;
    }

    // The threads of the service, from /proc.
    int threads() const
    {
        QFile status(QStringLiteral("/proc/%1/status").arg(pid()));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        const QRegularExpressionMatch match = QRegularExpression("Threads:\\s+(\\d+)").match(status.readAll());
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    }

    // Processor seconds the service used so far, from /proc.
    double processorSeconds() const
    {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid()));
        if (!stat.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        return (fields.value(11).toLongLong() + fields.value(12).toLongLong()) / double(sysconf(_SC_CLK_TCK));
    }

private:
    QProcess m_process;
    QByteArray m_log;
    quint16 m_port = 0;
};

// One exchange as this process's user: what came back before the service closed.
QByteArray exchange(quint16 port, const QByteArray& request)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress(QHostAddress::LocalHost), port);
    if (!socket.waitForConnected(3000))
        return "no connection";
    socket.write(request);
    socket.flush();
    QByteArray reply;
    while (socket.waitForReadyRead(8000))
        reply += socket.readAll();
    return reply + socket.readAll();
}

// The same exchange from a child process that runs as `uid` and `gid`.
QByteArray exchangeAs(uid_t uid, gid_t gid, quint16 port, const QByteArray& request)
{
    int out[2];
    if (::pipe(out) != 0)
        return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(out[0]);
        if (::setgroups(0, nullptr) != 0 || ::setresgid(gid, gid, gid) != 0 || ::setresuid(uid, uid, uid) != 0)
            ::_exit(3);
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address = loopback(port);
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
            ::_exit(4);
        ::send(fd, request.constData(), size_t(request.size()), MSG_NOSIGNAL);
        pollfd readable = {fd, POLLIN, 0};
        char buffer[64];
        while (::poll(&readable, 1, 8000) > 0) {
            const ssize_t n = ::read(fd, buffer, sizeof(buffer));
            if (n <= 0 || ::write(out[1], buffer, size_t(n)) != n)
                break;
        }
        ::_exit(0);
    }
    ::close(out[1]);
    QByteArray reply;
    char buffer[64];
    ssize_t n = 0;
    while ((n = ::read(out[0], buffer, sizeof(buffer))) > 0)
        reply.append(buffer, int(n));
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? reply : QByteArray("child failed");
}

// The step of the last clock setting the log tells of, in seconds.
double lastStep(const QByteArray& log)
{
    QRegularExpressionMatchIterator it = QRegularExpression("step (-?\\d+\\.\\d+) s").globalMatch(log);
    double step = qInf();
    while (it.hasNext())
        step = it.next().captured(1).toDouble();
    return step;
}

// A child as `uid` calling the service until the pipe `stop` is closed,
// at most 50 times `calls`; it writes a byte to the pipe `done` after `calls`
// calls. Every other call waits for the service to hang up (so the kernel can
// name its user), the rest hang up at once. Returns the child.
pid_t flood(uid_t uid, quint16 port, int calls, const int stop[2], const int done[2])
{
    const pid_t child = ::fork();
    if (child != 0)
        return child;
    ::close(stop[1]);
    ::close(done[0]);
    if (::setgroups(0, nullptr) != 0 || ::setresgid(kNogroup, kNogroup, kNogroup) != 0
        || ::setresuid(uid, uid, uid) != 0)
        ::_exit(3);
    const sockaddr_in address = loopback(port);
    const timeval wait = {1, 0};
    for (int i = 0; i < 50 * calls; ++i) {
        pollfd stopped = {stop[0], POLLIN, 0};
        if (::poll(&stopped, 1, 0) > 0)
            break;
        if (i == calls && ::write(done[1], "", 1) != 1)
            ::_exit(4);
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof(wait));
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 && i % 2 == 0) {
            pollfd hungUp = {fd, POLLIN, 0};
            ::poll(&hungUp, 1, 1000);
        }
        ::close(fd);
    }
    ::_exit(0);
}

}

class TestTimesetd : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void chronyOnLoopback();
    void requests_data();
    void requests();
    void replies_data();
    void replies();
    void callers_data();
    void callers();
    void pageLearnsTheTruth_data();
    void pageLearnsTheTruth();
    void refusedFlood();
    void dripFed();
    void thousandConnections();
    void outOfDescriptors();

private:
    ChronyServer* m_chrony = nullptr;
};

void TestTimesetd::initTestCase()
{
    if (ChronyServer::program().isEmpty())
        return;
    m_chrony = new ChronyServer;
    QVERIFY(m_chrony->start());
}

void TestTimesetd::cleanupTestCase()
{
    delete m_chrony;
}

// chronyd on loopback: "OK", and the clock would be set to where it is.
void TestTimesetd::chronyOnLoopback()
{
    if (!m_chrony)
        QSKIP("chronyd is not installed");
    Service service;
    QVERIFY(service.port());
    // chronyd answers once it runs.
    QTRY_COMPARE_WITH_TIMEOUT(exchange(service.port(), syncRequest(m_chrony->port())), QByteArray("OK"), 20000);
    QTRY_VERIFY(service.log().contains(kWouldSet));
    QVERIFY2(qAbs(lastStep(service.log())) < 1.0, service.log().constData());
}

// Requests as they reach the service, naming a server that answers well.
void TestTimesetd::requests_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<bool>("served");
    QTest::newRow("valid") << QByteArray("SYNC127.0.0.1-$-%1") << true;
    QTest::newRow("bad host") << QByteArray("SYNCbad host-$-%1") << false;
    QTest::newRow("command") << QByteArray("SINC127.0.0.1-$-%1") << false;
    QTest::newRow("port out of range") << QByteArray("SYNC127.0.0.1-$-70000") << false;
    QTest::newRow("no port") << QByteArray("SYNC127.0.0.1-$-") << false;
    QTest::newRow("too long") << "SYNC" + QByteArray(300, 'a') + "-$-%1" << false;
    QTest::newRow("NUL inside") << QByteArray("SYNC127.0.0.1\0x-$-%1", 20) << false;
    QTest::newRow("control byte") << QByteArray("SYNC127.0.0.1\t-$-%1") << false;
    QTest::newRow("byte above ASCII") << QByteArray("SYNC127.0.0.1\xe9-$-%1") << false;
    QTest::newRow("silent server") << QByteArray("SYNC127.0.0.1-$-9") << false;
}

void TestTimesetd::requests()
{
    QFETCH(QByteArray, request);
    QFETCH(bool, served);
    ScriptedNtpServer responder(agreeing);
    Service service;
    QVERIFY(service.port());
    request.replace("%1", QByteArray::number(responder.port()));
    QCOMPARE(exchange(service.port(), request), served ? QByteArray("OK") : QByteArray());
    if (served)
        QTRY_VERIFY(service.log().contains(kWouldSet));
    else
        QVERIFY(!service.log().contains(kWouldSet));
}

enum ZeReply {
    Agreeing,
    FiveYearsAhead,
    ThirtyYearsBehind,
    TransmitZero,
    ReceiveAndTransmitZero,
    Stratum16,
    Version0,
    ForeignOriginate,
    LeapIndicator3,
    ClientMode,
    Stratum0,
    NegativeDelay,
    DelayOverTheWait,
    BadThenGood
};

// Each crafted reply of a local responder; the service refuses steps over a day.
void TestTimesetd::replies_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("logged");
    const QByteArray refused("Response read error");
    const QByteArray tooFar("more than --max-step");
    QTest::newRow("server agrees") << int(Agreeing) << kWouldSet;
    QTest::newRow("server five years ahead") << int(FiveYearsAhead) << tooFar;
    QTest::newRow("server thirty years behind") << int(ThirtyYearsBehind) << tooFar;
    QTest::newRow("transmit time 0") << int(TransmitZero) << refused;
    QTest::newRow("receive and transmit 0") << int(ReceiveAndTransmitZero) << refused;
    QTest::newRow("stratum 16") << int(Stratum16) << refused;
    QTest::newRow("version 0") << int(Version0) << refused;
    QTest::newRow("originate mismatch") << int(ForeignOriginate) << refused;
    QTest::newRow("leap indicator 3") << int(LeapIndicator3) << refused;
    QTest::newRow("client mode") << int(ClientMode) << refused;
    QTest::newRow("stratum 0") << int(Stratum0) << refused;
    QTest::newRow("negative delay") << int(NegativeDelay) << refused;
    QTest::newRow("delay over the wait") << int(DelayOverTheWait) << refused;
    QTest::newRow("a bad datagram, then a good one") << int(BadThenGood) << kWouldSet;
}

void TestTimesetd::replies()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, logged);
    const qint64 year = 365 * 86400;
    ScriptedNtpServer responder([kind, year](const QByteArray& request) {
        const quint64 now = ntpNow().value();
        QByteArray reply = ScriptedNtpServer::answer(request, now, now);
        switch (kind) {
        case FiveYearsAhead: {
            const quint64 ahead = ntpNow(5 * year).value();
            return QList<QByteArray>{ScriptedNtpServer::answer(request, ahead, ahead)};
        }
        case ThirtyYearsBehind: {
            const quint64 behind = ntpNow(-30 * year).value();
            return QList<QByteArray>{ScriptedNtpServer::answer(request, behind, behind)};
        }
        case TransmitZero: return QList<QByteArray>{ScriptedNtpServer::answer(request, now, 0)};
        case ReceiveAndTransmitZero: return QList<QByteArray>{ScriptedNtpServer::answer(request, 0, 0)};
        case Stratum16: reply[1] = char(16); break;
        case Version0: reply[0] = char(0x04); break;
        case ForeignOriginate: reply[31] = char(reply.at(31) ^ 1); break;
        case LeapIndicator3: reply[0] = char(0xE4); break;
        case ClientMode: reply[0] = char(0x23); break;
        case Stratum0: reply[1] = char(0); break;
        // It says it held the request a second longer than the round trip took.
        case NegativeDelay:
            return QList<QByteArray>{ScriptedNtpServer::answer(request, now, ntpNow(1).value())};
        case DelayOverTheWait:
            return QList<QByteArray>{ScriptedNtpServer::answer(request, now, ntpNow(-10).value())};
        case BadThenGood: {
            QByteArray bad = reply;
            bad[1] = char(16);
            return QList<QByteArray>{bad, reply};
        }
        }
        return QList<QByteArray>{reply};
    });
    Service service({"--max-step", "86400"});
    QVERIFY(service.port());
    const QByteArray answer = exchange(service.port(), syncRequest(responder.port()));
    QTRY_VERIFY2(service.log().contains(logged), service.log().constData());
    if (logged == kWouldSet) {
        QCOMPARE(answer, QByteArray("OK"));
        QVERIFY2(qAbs(lastStep(service.log())) < 1.0, service.log().constData());
    } else {
        QCOMPARE(answer, QByteArray());
        QVERIFY2(!service.log().contains(kWouldSet), service.log().constData());
    }
}

// Who may ask: root and the service's own user always, others when named at start.
void TestTimesetd::callers_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<uint>("uid");
    QTest::addColumn<bool>("served");
    QTest::newRow("root") << QStringList() << uint(0) << true;
    QTest::newRow("nobody, not allowed") << QStringList() << uint(kNobody) << false;
    QTest::newRow("nobody, another user allowed") << QStringList{"--allow-user", "root"} << uint(kNobody) << false;
    QTest::newRow("nobody, allowed by name") << QStringList{"--allow-user", "nobody"} << uint(kNobody) << true;
    QTest::newRow("nobody, allowed by group") << QStringList{"--allow-group", "nogroup"} << uint(kNobody) << true;
}

void TestTimesetd::callers()
{
    QFETCH(QStringList, options);
    QFETCH(uint, uid);
    QFETCH(bool, served);
    if (::getuid() != 0)
        QSKIP("only root can ask as another user");
    ScriptedNtpServer responder(agreeing);
    Service service(options);
    QVERIFY(service.port());
    const QByteArray reply = uid == 0 ? exchange(service.port(), syncRequest(responder.port()))
                                      : exchangeAs(uid, kNogroup, service.port(), syncRequest(responder.port()));
    QCOMPARE(reply, served ? QByteArray("OK") : QByteArray());
    if (!served) {
        QTRY_VERIFY(service.log().contains("refused uid " + QByteArray::number(uid)));
        // Refused before any query.
        QCOMPARE(responder.requests(), 0);
    }
}

// The Sync page's own request gets "OK" exactly when the service would set
// the clock, even from a server slower than the page waits; else it says why.
void TestTimesetd::pageLearnsTheTruth_data()
{
    QTest::addColumn<int>("serverMsecs");
    QTest::addColumn<bool>("synchronized");
    QTest::newRow("prompt server") << 0 << true;
    QTest::newRow("server slower than the page waits") << ZcTimeSyncRequest::ReplyMsecs - 100 << false;
}

void TestTimesetd::pageLearnsTheTruth()
{
    QFETCH(int, serverMsecs);
    QFETCH(bool, synchronized);
    ScriptedNtpServer responder([serverMsecs](const QByteArray& request) {
        std::this_thread::sleep_for(std::chrono::milliseconds(serverMsecs));
        return agreeing(request);
    });
    Service service;
    QVERIFY(service.port());
    ZcTimeSyncRequest request;
    QSignalSpy finished(&request, &ZcTimeSyncRequest::finished);
    request.start(QStringLiteral("127.0.0.1"), QString::number(responder.port()), service.port());
    QVERIFY(finished.wait(15000));
    QCOMPARE(finished.at(0).at(0).toBool(), synchronized);
    if (synchronized) {
        QVERIFY(service.log().contains(kWouldSet));
        QCOMPARE(request.errorString(), QString());
    } else {
        QVERIFY2(request.errorString().contains(QStringLiteral("closed the connection without an answer")),
                 qPrintable(request.errorString()));
        QTRY_VERIFY_WITH_TIMEOUT(service.log().contains("no answer from"), 15000);
        QVERIFY2(!service.log().contains(kWouldSet), service.log().constData());
    }
}

// A user that is not allowed calling and hanging up in a loop: the service
// tells of it in a few lines a minute that name the user and count the
// calls held back, and serves a trusted caller meanwhile. The minute is
// shortened to a second here.
void TestTimesetd::refusedFlood()
{
    if (::getuid() != 0)
        QSKIP("only root can call as another user");
    const int intervalMsecs = 1000;
    const int calls = 2000;
    ScriptedNtpServer good(agreeing);
    qputenv("QUILLET_TIMESETD_REFUSAL_LOG_MSECS", QByteArray::number(intervalMsecs));
    QElapsedTimer running;
    running.start();
    Service service;
    qunsetenv("QUILLET_TIMESETD_REFUSAL_LOG_MSECS");
    QVERIFY(service.port());
    int stop[2];
    int done[2];
    QVERIFY(::pipe(stop) == 0 && ::pipe(done) == 0);
    const pid_t child = flood(kNobody, service.port(), calls, stop, done);
    ::close(stop[0]);
    ::close(done[1]);
    QTRY_VERIFY(service.log().contains("refused uid 65534"));
    const QByteArray answer = exchange(service.port(), syncRequest(good.port()));
    // The log is read meanwhile: a service writing more than a pipe holds waits for it.
    pollfd called = {done[0], POLLIN, 0};
    QTRY_VERIFY_WITH_TIMEOUT(!service.log().isEmpty() && ::poll(&called, 1, 0) > 0, 120000);
    ::close(stop[1]);
    ::close(done[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    QCOMPARE(answer, QByteArray("OK"));
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    // The calls held back are told once their interval is over.
    const QRegularExpression counted("refused uid 65534: not an allowed user \\((\\d+) times since the last line\\)");
    QTRY_VERIFY_WITH_TIMEOUT(counted.match(service.log()).hasMatch(), 10 * intervalMsecs);
    QTest::qWait(2 * intervalMsecs);
    const QByteArray log = service.log();
    const qint64 intervals = running.elapsed() / intervalMsecs;
    int lines = 0;
    qint64 told = 0;
    for (const QByteArray& line : log.split('\n')) {
        if (!line.contains("refused"))
            continue;
        ++lines;
        const QRegularExpressionMatch match = QRegularExpression("\\((\\d+) times since").match(line);
        told += match.hasMatch() ? match.captured(1).toLongLong() : 1;
    }
    // Two kinds of caller (named and gone before it was named), each told
    // at once and then at most once an interval.
    QVERIFY2(lines <= 2 * (intervals + 2), log.constData());
    QVERIFY2(told >= calls / 2, log.constData());
}

// A request dripping in a byte at a time is closed on before it is whole.
// The bytes come far more often than the service's quiet time, so that only
// a long stall of this process ends the request early.
void TestTimesetd::dripFed()
{
    Service service;
    QVERIFY(service.port());
    // The longest request the service reads: over ten seconds of dripping.
    const QByteArray request = "SYNC" + QByteArray("a123456789.").repeated(23) + "-$-12345";
    QCOMPARE(request.size(), 4 + 253 + 3 + 5);
    QTcpSocket socket;
    socket.connectToHost(QHostAddress(QHostAddress::LocalHost), service.port());
    QVERIFY(socket.waitForConnected(3000));
    int sent = 0;
    while (sent < request.size() && socket.state() == QAbstractSocket::ConnectedState) {
        socket.write(request.mid(sent++, 1));
        socket.flush();
        socket.waitForDisconnected(40);
    }
    QVERIFY2(sent < request.size(), "the whole request dripped in");
    QCOMPARE(socket.readAll(), QByteArray());
    QTRY_VERIFY(service.log().contains("no answer within the caller's wait"));
}

// A thousand connections at once, each with a request to a silent server:
// the service stays under 20 threads and answers again afterwards.
void TestTimesetd::thousandConnections()
{
    const int count = 1000;
    rlimit files = {};
    ::getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    if (files.rlim_max < rlim_t(count + 100) || ::setrlimit(RLIMIT_NOFILE, &files) != 0)
        QSKIP("too few file descriptors for the test");
    ScriptedNtpServer silent([](const QByteArray&) { return QList<QByteArray>(); });
    ScriptedNtpServer good(agreeing);
    Service service;
    QVERIFY(service.port());
    const QByteArray request = syncRequest(silent.port());
    const sockaddr_in address = loopback(service.port());
    std::vector<int> sockets;
    for (int i = 0; i < count; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        QVERIFY(fd >= 0);
        ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
        sockets.push_back(fd);
    }
    std::vector<bool> written(sockets.size(), false);
    int peak = 0;
    int unwritten = count;
    // Requests go out as the connections come up; the threads are counted meanwhile.
    for (int round = 0; round < 60 && unwritten > 0; ++round) {
        for (size_t i = 0; i < sockets.size(); ++i) {
            pollfd ready = {sockets[i], POLLOUT, 0};
            if (written[i] || ::poll(&ready, 1, 0) <= 0)
                continue;
            written[i] = true;
            --unwritten;
            if (!(ready.revents & (POLLERR | POLLHUP)))
                ::send(sockets[i], request.constData(), size_t(request.size()), MSG_NOSIGNAL);
        }
        peak = qMax(peak, service.threads());
        QTest::qWait(50);
    }
    for (int round = 0; round < 40; ++round) {
        peak = qMax(peak, service.threads());
        QTest::qWait(50);
    }
    for (const int fd : sockets)
        ::close(fd);
    QVERIFY(silent.requests() > 0);
    QVERIFY2(peak > 0 && peak < 20, qPrintable(QString::number(peak)));
    // The queries that found no time left, or heard nothing, say so; none answered.
    QTRY_VERIFY(service.log().contains("no time left"));
    QVERIFY(!service.log().contains("answered after the caller's wait"));
    QTRY_COMPARE_WITH_TIMEOUT(exchange(service.port(), syncRequest(good.port())), QByteArray("OK"), 20000);
}

// Out of file descriptors, with requests waiting on a silent server, the
// service pauses instead of spinning or failing, and serves again once the
// connections are gone.
void TestTimesetd::outOfDescriptors()
{
    ScriptedNtpServer silent([](const QByteArray&) { return QList<QByteArray>(); });
    ScriptedNtpServer good(agreeing);
    Service service({}, 20);
    QVERIFY(service.port());
    std::vector<QTcpSocket*> sockets;
    for (int i = 0; i < 40; ++i) {
        auto* socket = new QTcpSocket(this);
        connect(socket, &QTcpSocket::connected, socket,
                [socket, &silent] { socket->write(syncRequest(silent.port())); });
        socket->connectToHost(QHostAddress(QHostAddress::LocalHost), service.port());
        sockets.push_back(socket);
    }
    QTRY_VERIFY(service.log().contains("accepting pauses: out of file descriptors"));
    const double before = service.processorSeconds();
    QTest::qWait(2000);
    const double used = service.processorSeconds() - before;
    QVERIFY2(before >= 0 && used < 0.5, qPrintable(QString::number(used)));
    for (QTcpSocket* socket : sockets)
        delete socket;
    QTRY_COMPARE_WITH_TIMEOUT(exchange(service.port(), syncRequest(good.port())), QByteArray("OK"), 20000);
}

QTEST_GUILESS_MAIN(TestTimesetd)
#include "tst_timesetd.moc"
