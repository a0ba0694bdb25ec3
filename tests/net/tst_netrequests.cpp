// The time-setting service's request and the update check, each against a
// scripted TCP server on loopback.
#include "scriptedtcpserver.h"
#include "zctimesyncrequest.h"
#include "zcupdatechecker.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <unistd.h>

namespace {
const uid_t kNobody = 65534;
}

class TestNetRequests : public QObject
{
    Q_OBJECT
private slots:
    void hostsAndPorts_data();
    void hostsAndPorts();
    void syncExchange_data();
    void syncExchange();
    void syncRefusedAndInvalid();
    void syncOnlyToTrustedService_data();
    void syncOnlyToTrustedService();
    void updateReplies_data();
    void updateReplies();
};

void TestNetRequests::hostsAndPorts_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("valid");
    QTest::newRow("name") << "pool.ntp.org" << true;
    QTest::newRow("trailing dot") << "pool.ntp.org." << true;
    QTest::newRow("ipv4") << "127.0.0.1" << true;
    QTest::newRow("ipv6") << "::1" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("separator") << "a-$-b" << false;
    QTest::newRow("space") << "a b" << false;
    QTest::newRow("non-ascii") << QString::fromUtf8("zeit.bär.de") << false;
    QTest::newRow("label ends with hyphen") << "a-.org" << false;
    QTest::newRow("too long") << QString(254, QLatin1Char('a')) << false;
    QTest::newRow("long label") << QString(64, QLatin1Char('a')) << false;
}

void TestNetRequests::hostsAndPorts()
{
    QFETCH(QString, host);
    QFETCH(bool, valid);
    QCOMPARE(ZcTimeSyncRequest::isValidHost(host), valid);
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
    QTest::newRow("OK, kept open") << QList<QByteArray>{"OK"} << false << true;
    QTest::newRow("OK, closed") << QList<QByteArray>{"OK"} << true << true;
    QTest::newRow("OK in two parts") << QList<QByteArray>{"O", "K"} << false << true;
    QTest::newRow("OK CR LF") << QList<QByteArray>{"OK\r\n"} << true << false;
    QTest::newRow("ok") << QList<QByteArray>{"ok"} << true << false;
    QTest::newRow("one byte, closed") << QList<QByteArray>{"O"} << true << false;
    QTest::newRow("closed without a word") << QList<QByteArray>{} << true << false;
}

void TestNetRequests::syncExchange()
{
    QFETCH(QList<QByteArray>, reply);
    QFETCH(bool, close);
    QFETCH(bool, synchronized);
    ScriptedTcpServer server(reply, !close);
    ZcTimeSyncRequest request;
    QSignalSpy finished(&request, &ZcTimeSyncRequest::finished);
    request.start(QStringLiteral("time.example"), QStringLiteral("123"), server.port());
    QVERIFY(finished.wait(8000));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), synchronized);
    QCOMPARE(server.received, QByteArray("SYNCtime.example-$-123"));
    QCOMPARE(server.received.size(), 22);
}

void TestNetRequests::syncRefusedAndInvalid()
{
    ZcTimeSyncRequest refused;
    QSignalSpy finished(&refused, &ZcTimeSyncRequest::finished);
    refused.start(QStringLiteral("127.0.0.1"), QStringLiteral("123"), ScriptedTcpServer::closedPort());
    QVERIFY(finished.wait(5000));
    QCOMPARE(finished.at(0).at(0).toBool(), false);

    // A host that is no name is never sent.
    ScriptedTcpServer server({"OK"}, false);
    ZcTimeSyncRequest invalid;
    QSignalSpy invalidFinished(&invalid, &ZcTimeSyncRequest::finished);
    invalid.start(QStringLiteral("x-$-1"), QStringLiteral("123"), server.port());
    QVERIFY(invalidFinished.wait(5000));
    QCOMPARE(invalidFinished.at(0).at(0).toBool(), false);
    QTest::qWait(300);
    QVERIFY(server.received.isEmpty());
}

// While the service is down another user may listen on its port: that
// listener hears nothing and the user learns whose it is; root's hears the request.
void TestNetRequests::syncOnlyToTrustedService_data()
{
    QTest::addColumn<uint>("owner");
    QTest::addColumn<bool>("sent");
    QTest::newRow("root's service") << uint(0) << true;
    QTest::newRow("nobody's listener") << uint(kNobody) << false;
}

void TestNetRequests::syncOnlyToTrustedService()
{
    QFETCH(uint, owner);
    QFETCH(bool, sent);
    if (::getuid() != 0)
        QSKIP("only root can listen as another user");
    const int listener = ScriptedTcpServer::listenerOf(owner);
    QVERIFY(listener >= 0);
    ScriptedTcpServer server({"OK"}, false, listener);
    ZcTimeSyncRequest request;
    QSignalSpy finished(&request, &ZcTimeSyncRequest::finished);
    request.start(QStringLiteral("time.example"), QStringLiteral("123"), server.port());
    QVERIFY(finished.wait(8000));
    QCOMPARE(finished.at(0).at(0).toBool(), sent);
    if (sent) {
        QCOMPARE(server.received, QByteArray("SYNCtime.example-$-123"));
        QVERIFY(request.errorString().isEmpty());
    } else {
        QTest::qWait(300);
        QCOMPARE(server.received, QByteArray());
        QVERIFY2(request.errorString().contains(QStringLiteral("user %1 ").arg(owner))
                     && request.errorString().contains(QStringLiteral("not trusted")),
                 qPrintable(request.errorString()));
    }
}

void TestNetRequests::updateReplies_data()
{
    QTest::addColumn<QList<QByteArray>>("reply");
    QTest::addColumn<bool>("close");
    QTest::addColumn<int>("newest");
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
    QTest::newRow("silence") << QList<QByteArray>{} << false << 0;
}

void TestNetRequests::updateReplies()
{
    QFETCH(QList<QByteArray>, reply);
    QFETCH(bool, close);
    QFETCH(int, newest);
    ScriptedTcpServer server(reply, !close);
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
    QCOMPARE(server.received, QByteArray("GET http://127.0.0.1/version/qlt/index.php\r\n\r\n"));
}

QTEST_GUILESS_MAIN(TestNetRequests)
#include "tst_netrequests.moc"
