// The time-setting service's request and the update check, each against a
// scripted TCP server on loopback.
#include "foreignlistener.h"
#include "scriptedtcpserver.h"
#include "zctimesyncrequest.h"
#include "zcupdatechecker.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>

namespace {
// Uid the foreign listener runs under; 65534 is the usual uid of the unprivileged nobody account
// on Linux, so a connection to that listener belongs to a user other than root.
const uid_t kNobody = 65534;
}

// Each _data slot fills rows for the slot of the same name, and QtTest runs that slot once per
// row, reading the columns with QFETCH.
class TestNetRequests : public QObject
{
    Q_OBJECT
private slots:
    void hostsAndPorts_data();
    void hostsAndPorts();
    void syncExchange_data();
    void syncExchange();
    void syncRefusedAndInvalid();
    void syncDropsWhatCameBeforeTheRequest_data();
    void syncDropsWhatCameBeforeTheRequest();
    void syncOnlyToTrustedService_data();
    void syncOnlyToTrustedService();
    void syncWaitsUntilTheServiceTakesTheConnection_data();
    void syncWaitsUntilTheServiceTakesTheConnection();
    void updateReplies_data();
    void updateReplies();
};

void TestNetRequests::hostsAndPorts_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("valid");
    // Accepted are plain names, a trailing dot as in a fully qualified name, and IPv4 and IPv6
    // literals.
    QTest::newRow("name") << "pool.ntp.org" << true;
    QTest::newRow("trailing dot") << "pool.ntp.org." << true;
    QTest::newRow("ipv4") << "127.0.0.1" << true;
    QTest::newRow("ipv6") << "::1" << true;
    QTest::newRow("empty") << "" << false;
    // "-$-" is the separator the request puts between host and port (see the bytes checked in
    // syncExchange), so a host containing it is refused.
    QTest::newRow("separator") << "a-$-b" << false;
    QTest::newRow("space") << "a b" << false;
    QTest::newRow("non-ascii") << QString::fromUtf8("zeit.bär.de") << false;
    QTest::newRow("label ends with hyphen") << "a-.org" << false;
    // 254 characters is one over the 253 a DNS name may have in all, and a 64-character label is
    // one over the 63 a label may have.
    QTest::newRow("too long") << QString(254, QLatin1Char('a')) << false;
    QTest::newRow("long label") << QString(64, QLatin1Char('a')) << false;
}

void TestNetRequests::hostsAndPorts()
{
    QFETCH(QString, host);
    QFETCH(bool, valid);
    QCOMPARE(ZcTimeSyncRequest::isValidHost(host), valid);
    // An invalid host yields an empty request, so nothing would be written for it; a valid one
    // yields the bytes checked in syncExchange.
    QCOMPARE(ZcTimeSyncRequest::request(host, QStringLiteral("123")).isEmpty(), !valid);
    QVERIFY(ZcTimeSyncRequest::isValidPortText(QStringLiteral("99999")));
    QVERIFY(!ZcTimeSyncRequest::isValidPortText(QStringLiteral("12a")));
    QVERIFY(!ZcTimeSyncRequest::isValidPortText(QString()));
}

void TestNetRequests::syncExchange_data()
{
    QTest::addColumn<QList<QByteArray>>("reply");
    QTest::addColumn<bool>("close");
    QTest::addColumn<bool>("synchronized");
    QTest::addColumn<QString>("reason"); // a part of the error text; none when synchronized
    // The reply column lists the chunks the server writes. Only the exact bytes OK count, even
    // when split over two writes; a line end, lower case or a lone O followed by a close are
    // unexpected answers.
    QTest::newRow("OK, kept open") << QList<QByteArray>{"OK"} << false << true << QString();
    QTest::newRow("OK, closed") << QList<QByteArray>{"OK"} << true << true << QString();
    QTest::newRow("OK in two parts") << QList<QByteArray>{"O", "K"} << false << true << QString();
    QTest::newRow("OK CR LF") << QList<QByteArray>{"OK\r\n"} << true << false << "gave an unexpected answer";
    QTest::newRow("ok") << QList<QByteArray>{"ok"} << true << false << "gave an unexpected answer";
    QTest::newRow("one byte, closed") << QList<QByteArray>{"O"} << true << false << "gave an unexpected answer";
    QTest::newRow("closed without a word")
        << QList<QByteArray>{} << true << false << "closed the connection without an answer";
    // No bytes and the connection kept open, so the request ends on its own timeout, which must
    // fall within the 8 s the test waits.
    QTest::newRow("silence") << QList<QByteArray>{} << false << false << "did not answer in time";
}

void TestNetRequests::syncExchange()
{
    QFETCH(QList<QByteArray>, reply);
    QFETCH(bool, close);
    QFETCH(bool, synchronized);
    QFETCH(QString, reason);
    // The row named "kept open" has close false, so the server is passed the negated column.
    ScriptedTcpServer server(reply, !close);
    ZcTimeSyncRequest request;
    QSignalSpy finished(&request, &ZcTimeSyncRequest::finished);
    request.start(QStringLiteral("time.example"), QStringLiteral("123"), server.port());
    QVERIFY(finished.wait(8000));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), synchronized);
    // The request is SYNC, the host, the separator -$- and the port text, with no line end: 4 + 12
    // + 3 + 3 = 22 bytes, which the size check pins down.
    QCOMPARE(server.received, QByteArray("SYNCtime.example-$-123"));
    QCOMPARE(server.received.size(), 22);
    // A failure names the port followed by a space, so for port 5000 a text with "port 50001"
    // would not match, and it must also carry the row's reason.
    if (synchronized)
        QCOMPARE(request.errorString(), QString());
    else
        QVERIFY2(request.errorString().contains(QStringLiteral("port %1 ").arg(server.port()))
                     && request.errorString().contains(reason),
                 qPrintable(request.errorString()));
}

void TestNetRequests::syncRefusedAndInvalid()
{
    ZcTimeSyncRequest refused;
    QSignalSpy finished(&refused, &ZcTimeSyncRequest::finished);
    // Nothing accepts on that port, so the connect itself fails, and finished still fires with
    // false.
    refused.start(QStringLiteral("127.0.0.1"), QStringLiteral("123"), ScriptedTcpServer::closedPort());
    QVERIFY(finished.wait(5000));
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    QVERIFY2(refused.errorString().startsWith(QStringLiteral("Cannot connect to the time service")),
             qPrintable(refused.errorString()));

    // A host that is no name is never sent.
    ScriptedTcpServer server({"OK"}, false);
    ZcTimeSyncRequest invalid;
    QSignalSpy invalidFinished(&invalid, &ZcTimeSyncRequest::finished);
    // The host holds the -$- separator, so it is refused before anything is sent.
    invalid.start(QStringLiteral("x-$-1"), QStringLiteral("123"), server.port());
    QVERIFY(invalidFinished.wait(5000));
    QCOMPARE(invalidFinished.at(0).at(0).toBool(), false);
    QVERIFY2(invalid.errorString().contains(QStringLiteral("not valid")), qPrintable(invalid.errorString()));
    // Gives any connection that was made anyway time to deliver bytes before the server's buffer
    // is checked.
    QTest::qWait(300);
    QVERIFY(server.received.isEmpty());
}

// Bytes the far end wrote on taking the connection, before the request went
// out (the owner check is put off until they are in), are no answer.
void TestNetRequests::syncDropsWhatCameBeforeTheRequest_data()
{
    QTest::addColumn<QByteArray>("greeting");
    QTest::addColumn<QList<QByteArray>>("reply");
    QTest::addColumn<bool>("synchronized");
    QTest::newRow("OK first, no answer") << QByteArray("OK") << QList<QByteArray>{} << false;
    QTest::newRow("other bytes first, then OK") << QByteArray("NO\r\n") << QList<QByteArray>{"OK"} << true;
}

void TestNetRequests::syncDropsWhatCameBeforeTheRequest()
{
    QFETCH(QByteArray, greeting);
    QFETCH(QList<QByteArray>, reply);
    QFETCH(bool, synchronized);
    // The greeting is written as soon as the connection is taken, before any request arrives.
    ScriptedTcpServer server(reply, false, -1, greeting);
    ZcTimeSyncRequest request;
    // Putting off the owner check by 300 ms makes sure the greeting is already in the socket when
    // the request goes out. The first row's OK must then be discarded, not read as the answer, and
    // the close that follows gives "without an answer".
    request.setOwnerCheckDelay(300);
    QSignalSpy finished(&request, &ZcTimeSyncRequest::finished);
    request.start(QStringLiteral("time.example"), QStringLiteral("123"), server.port());
    QVERIFY(finished.wait(8000));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), synchronized);
    QCOMPARE(server.received, QByteArray("SYNCtime.example-$-123"));
    if (!synchronized)
        QVERIFY2(request.errorString().contains(QStringLiteral("closed the connection without an answer")),
                 qPrintable(request.errorString()));
}

// While the service is down another user may listen on its port, take the
// program's connection and then leave the port to a listener of root's
// before the program looks (its event loop may be slow: the look is put off
// here), or speak first: whatever listens now, the far end is his, so he
// hears nothing and the user learns whose it is. Root's service hears the request.
void TestNetRequests::syncOnlyToTrustedService_data()
{
    QTest::addColumn<uint>("owner");
    QTest::addColumn<bool>("handOver");
    QTest::addColumn<QByteArray>("greeting");
    QTest::addColumn<int>("checkAfter");
    QTest::newRow("root's service") << uint(0) << false << QByteArray() << 0;
    QTest::newRow("nobody's listener") << uint(kNobody) << false << QByteArray() << 0;
    QTest::newRow("nobody's, then root's listener") << uint(kNobody) << true << QByteArray() << 2000;
    QTest::newRow("nobody's, saying OK first") << uint(kNobody) << false << QByteArray("OK") << 1000;
}

void TestNetRequests::syncOnlyToTrustedService()
{
    QFETCH(uint, owner);
    QFETCH(bool, handOver);
    QFETCH(QByteArray, greeting);
    QFETCH(int, checkAfter);
    if (::getuid() != 0)
        QSKIP("only root can listen as another user");
    // Only the row whose listener is root's expects the request to be written; every other row
    // expects the listener to receive nothing.
    const bool sent = owner == 0;
    // Root's service runs here; another user's listener in a thread of his own.
    ScriptedTcpServer service({"OK"}, false, sent ? ScriptedTcpServer::listenerOf(0) : -1);
    ForeignListener foreign(kNobody, handOver, greeting);
    const quint16 port = sent ? service.port() : foreign.port();
    QVERIFY(port);
    ZcTimeSyncRequest request;
    // checkAfter holds the owner check back. In the hand-over row, 2000 ms leaves time for the
    // foreign listener to close and root's to bind the same port. In the greeting row, 1000 ms
    // lets the OK arrive first.
    request.setOwnerCheckDelay(checkAfter);
    QSignalSpy finished(&request, &ZcTimeSyncRequest::finished);
    request.start(QStringLiteral("time.example"), QStringLiteral("123"), port);
    QTcpServer root;
    if (handOver) {
        // Once the foreign listener has closed, root listens on that very port. The connection
        // already made still has the foreign user at its far end, and the test expects it to be
        // judged by that, not by who listens now.
        QTRY_VERIFY(foreign.listenerClosed());
        QVERIFY(root.listen(QHostAddress(QHostAddress::LocalHost), port));
        // Root's listener is there before the program looks.
        QCOMPARE(finished.count(), 0);
    }
    // QTRY polls while running the event loop, which the request needs for its delayed check.
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 8000);
    QCOMPARE(finished.at(0).at(0).toBool(), sent);
    if (sent) {
        QCOMPARE(service.received, QByteArray("SYNCtime.example-$-123"));
        QVERIFY(request.errorString().isEmpty());
    } else {
        // Waits for the foreign listener to finish before reading what it got, which must be
        // nothing. The error must name user 65534 followed by a space and say the service is not
        // trusted.
        QTRY_VERIFY(foreign.done());
        QCOMPARE(foreign.received(), QByteArray());
        QVERIFY2(request.errorString().contains(QStringLiteral("user %1 ").arg(owner))
                     && request.errorString().contains(QStringLiteral("not trusted")),
                 qPrintable(request.errorString()));
    }
}

// Until the service takes the connection the kernel names nobody at its far
// end: the request waits for that within the connection's deadline, and
// sends nothing to a connection nobody takes.
void TestNetRequests::syncWaitsUntilTheServiceTakesTheConnection_data()
{
    QTest::addColumn<int>("takenAfter"); // msecs; -1: never
    QTest::addColumn<bool>("synchronized");
    QTest::newRow("taken late") << 500 << true;
    QTest::newRow("never taken") << -1 << false;
}

void TestNetRequests::syncWaitsUntilTheServiceTakesTheConnection()
{
    QFETCH(int, takenAfter);
    QFETCH(bool, synchronized);
    // A listener of this user's that takes no connection until told.
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Port 0 in the zeroed address lets bind pick a free loopback port, which getsockname reads
    // back.
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    QVERIFY(listener >= 0 && ::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0
            && ::listen(listener, 5) == 0
            && ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) == 0);
    std::unique_ptr<ScriptedTcpServer> service;
    // Context for the timer: when it goes out of scope a pending single shot is dropped, so the
    // lambda never touches these locals after the test returns.
    QObject taking;
    if (takenAfter >= 0)
        QTimer::singleShot(takenAfter, &taking, [&] { service.reset(new ScriptedTcpServer({"OK"}, false, listener)); });
    ZcTimeSyncRequest request;
    QSignalSpy finished(&request, &ZcTimeSyncRequest::finished);
    // sin_port is in network byte order, hence ntohs.
    request.start(QStringLiteral("time.example"), QStringLiteral("123"), ntohs(address.sin_port));
    QVERIFY(finished.wait(8000));
    QCOMPARE(finished.at(0).at(0).toBool(), synchronized);
    if (synchronized) {
        QCOMPARE(service->received, QByteArray("SYNCtime.example-$-123"));
        return;
    }
    // In the never-taken row the request gives up within its deadline, saying it cannot tell who
    // runs the service.
    QVERIFY2(request.errorString().startsWith(QStringLiteral("Cannot tell who runs the time service")),
             qPrintable(request.errorString()));
    // Taken only now, the connection brought nothing.
    pollfd pending = {listener, POLLIN, 0};
    // poll shows the connection still queued on the listener. Accepting it only now and reading
    // without blocking must give nothing (-1) or a close (0), never request bytes.
    QCOMPARE(::poll(&pending, 1, 1000), 1);
    const int connection = ::accept(listener, nullptr, nullptr);
    QVERIFY(connection >= 0);
    char buffer[64];
    QVERIFY(::recv(connection, buffer, sizeof(buffer), MSG_DONTWAIT) <= 0);
    ::close(connection);
    ::close(listener);
}

void TestNetRequests::updateReplies_data()
{
    QTest::addColumn<QList<QByteArray>>("reply");
    QTest::addColumn<bool>("close");
    QTest::addColumn<int>("newest");
    // A single decimal number, even if split or with surrounding blanks or a trailing LF or CR LF,
    // is reported. 2180 draws no signal while 2181 does, and trailing text, a second number, a
    // sign or 65 digits give nothing.
    QTest::newRow("2181") << QList<QByteArray>{"2181"} << true << 2181;
    QTest::newRow("2181 in two parts") << QList<QByteArray>{"21", "81"} << true << 2181;
    QTest::newRow("2180") << QList<QByteArray>{"2180"} << true << 0;
    QTest::newRow("abc") << QList<QByteArray>{"abc"} << true << 0;
    QTest::newRow("2181 with a line end") << QList<QByteArray>{"2181\n"} << true << 2181;
    QTest::newRow("2181 with CR LF, apart") << QList<QByteArray>{"2181\r", "\n"} << true << 2181;
    QTest::newRow("2181 between blanks") << QList<QByteArray>{" 2181 "} << true << 2181;
    QTest::newRow("2181 and more") << QList<QByteArray>{"2181\nx"} << true << 0;
    QTest::newRow("two numbers") << QList<QByteArray>{"2181 2182"} << true << 0;
    QTest::newRow("signed") << QList<QByteArray>{"+2181"} << true << 0;
    QTest::newRow("too long") << QList<QByteArray>{QByteArray(65, '9')} << true << 0;
    // The server writes nothing and keeps the connection open, so the checker stops at its 1500 ms
    // wait and reports no version.
    QTest::newRow("silence") << QList<QByteArray>{} << false << 0;
}

void TestNetRequests::updateReplies()
{
    QFETCH(QList<QByteArray>, reply);
    QFETCH(bool, close);
    QFETCH(int, newest);
    ScriptedTcpServer server(reply, !close);
    // The checker is a QThread: start runs the exchange off the main thread, and the test waits on
    // QThread::finished.
    ZcUpdateChecker checker(QStringLiteral("127.0.0.1"), server.port());
    checker.setWaitMsecs(1500);
    QSignalSpy versions(&checker, &ZcUpdateChecker::newVersion);
    QSignalSpy finished(&checker, &QThread::finished);
    checker.start();
    QVERIFY(finished.wait(8000));
    QCoreApplication::processEvents();
    QCOMPARE(versions.count(), newest ? 1 : 0);
    if (newest)
        QCOMPARE(versions.at(0).at(0).toInt(), newest);
    // The request is one GET line with the full URL, built from the host given to the constructor,
    // followed by an empty line.
    QCOMPARE(server.received, QByteArray("GET http://127.0.0.1/version/qlt/index.php\r\n\r\n"));
}

// Runs the slots under a QCoreApplication, which gives the event loop that the signal spies and
// sockets need.
QTEST_GUILESS_MAIN(TestNetRequests)
#include "tst_netrequests.moc"
