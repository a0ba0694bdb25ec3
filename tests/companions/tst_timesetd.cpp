// The time-setting service, always in a dry run: a request naming chronyd on
// loopback is answered "OK", through the Sync page's own request too; a bad
// request is closed without an answer.
#include "chronyserver.h"
#include "zctimesyncrequest.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QtTest>

class TestTimesetd : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void answers_data();
    void answers();
    void pageRequest();

private:
    QByteArray exchange(const QByteArray& request);

    QProcess m_service;
    quint16 m_port = 0;
    ChronyServer* m_chrony = nullptr;
};

void TestTimesetd::initTestCase()
{
    if (ChronyServer::program().isEmpty())
        QSKIP("chronyd is not installed");
    m_chrony = new ChronyServer;
    QVERIFY(m_chrony->start());
    // Never without --dry-run: the tests do not set the clock.
    m_service.start(QString::fromLocal8Bit(qgetenv("QUILLET_BIN_DIR")) + "/timesetd", {"--dry-run", "--port", "0"});
    QVERIFY(m_service.waitForStarted());
    QVERIFY(m_service.waitForReadyRead(5000));
    const QByteArray line = m_service.readLine().trimmed();
    QVERIFY2(line.startsWith("listening "), line.constData());
    m_port = quint16(line.mid(10).toUInt());
    QVERIFY(m_port > 0);
    // chronyd answers once it runs.
    QTRY_COMPARE_WITH_TIMEOUT(exchange("SYNC127.0.0.1-$-" + QByteArray::number(m_chrony->port())),
                              QByteArray("OK"), 10000);
}

void TestTimesetd::cleanupTestCase()
{
    m_service.terminate();
    m_service.waitForFinished(5000);
    delete m_chrony;
}

QByteArray TestTimesetd::exchange(const QByteArray& request)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress(QHostAddress::LocalHost), m_port);
    if (!socket.waitForConnected(3000))
        return "no connection";
    socket.write(request);
    socket.flush();
    QByteArray reply;
    while (socket.waitForReadyRead(8000))
        reply += socket.readAll();
    return reply + socket.readAll();
}

void TestTimesetd::answers_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("reply");
    const QByteArray port = m_chrony ? QByteArray::number(m_chrony->port()) : QByteArray("1");
    QTest::newRow("chrony on loopback") << "SYNC127.0.0.1-$-" + port << QByteArray("OK");
    QTest::newRow("bad host") << "SYNCbad host-$-" + port << QByteArray();
    QTest::newRow("command") << "SINC127.0.0.1-$-" + port << QByteArray();
    QTest::newRow("port out of range") << QByteArray("SYNC127.0.0.1-$-70000") << QByteArray();
    QTest::newRow("no port") << QByteArray("SYNC127.0.0.1-$-") << QByteArray();
    QTest::newRow("too long") << "SYNC" + QByteArray(300, 'a') + "-$-123" << QByteArray();
    QTest::newRow("silent server") << QByteArray("SYNC127.0.0.1-$-9") << QByteArray();
}

void TestTimesetd::answers()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, reply);
    QCOMPARE(exchange(request), reply);
}

void TestTimesetd::pageRequest()
{
    ZcTimeSyncRequest request;
    QSignalSpy finished(&request, &ZcTimeSyncRequest::finished);
    request.start(QStringLiteral("127.0.0.1"), QString::number(m_chrony->port()), m_port);
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.at(0).at(0).toBool(), true);
}

QTEST_GUILESS_MAIN(TestTimesetd)
#include "tst_timesetd.moc"
