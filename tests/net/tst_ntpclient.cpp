// The SNTP query against scripted loopback servers and a real one (chronyd),
// and the query thread's progress events.
#include "chronyserver.h"
#include "fakentpserver.h"
#include "zcntpclient.h"
#include "zcntpprocessevent.h"
#include "zcntpprocessingthread.h"
#include "zctimesource.h"

#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QtEndian>
#include <QtTest>


namespace {

const QDateTime kNow(QDate(2024, 3, 5), QTime(13, 5, 9, 500));

// A server reply to `request`: T2 and T3 given, the originate echoed.
QByteArray serverReply(const QByteArray& request, const ZcNtpTime& receive, const ZcNtpTime& transmit,
                       uchar first = 0x24, uchar stratum = 2)
{
    QByteArray reply(48, '\0');
    reply[0] = char(first); // leap 0, version 4, mode 4
    reply[1] = char(stratum);
    reply.replace(24, 8, request.mid(40, 8));
    reply.replace(32, 8, receive.toNetworkOrder());
    reply.replace(40, 8, transmit.toNetworkOrder());
    return reply;
}

// Records the progress events posted to it.
class EventRecorder : public QObject
{
public:
    QList<int> values;
    QStringList texts;
    int others = 0;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == ZcNtpProcessEvent::EventType) {
            const auto* progress = static_cast<ZcNtpProcessEvent*>(e);
            if (progress->maximum() != 100)
                ++others;
            values << progress->value();
            texts << progress->text();
            return true;
        }
        return QObject::event(e);
    }
};

// A free UDP port on loopback (closed again before use).
quint16 freeUdpPort()
{
    QUdpSocket probe;
    probe.bind(QHostAddress(QHostAddress::LocalHost), 0);
    return probe.localPort();
}

}

class TestNtpClient : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { ZcTimeSource::reset(); }
    void exactOffsetAndDelay();
    void refusedReplies_data();
    void refusedReplies();
    void silenceAndUnreachable();
    void threadProgress();
    void threadDestroyedMidQuery();
    void chronyOnLoopback();
};

void TestNtpClient::exactOffsetAndDelay()
{
    ZcTimeSource::setFixed(kNow);
    const ZcNtpTime t1(kNow);
    // The server is 10.5 s ahead and holds the request 0.25 s.
    const ZcNtpTime t2 = t1.addSeconds(10.5);
    const ZcNtpTime t3 = t2.addSeconds(0.25);
    FakeNtpServer server([&](const QByteArray& request) {
        if (request.size() != 48 || request.at(0) != 0x1B || request.mid(40, 8) != t1.toNetworkOrder())
            return QByteArray();
        return serverReply(request, t2, t3);
    });

    ZcNtpClient client;
    QSignalSpy states(&client, &ZcNtpClient::stateChanged);
    QSignalSpy errors(&client, &ZcNtpClient::error);
    ZsNtpResult result;
    QVERIFY(client.query(QStringLiteral("127.0.0.1"), result, server.port()));
    QCOMPARE(errors.count(), 0);
    QList<int> seen;
    for (const QList<QVariant>& s : states)
        seen << s.at(0).toInt();
    QCOMPARE(seen, QList<int>({1, 2, 3, 4, 5}));
    QCOMPARE(result.originate, t1);
    QCOMPARE(result.receive, t2);
    QCOMPARE(result.transmit, t3);
    QCOMPARE(result.destination, t1);
    QCOMPARE(result.stratum, 2);
    QCOMPARE(result.leapIndicator, 0);
    QVERIFY(qAbs(result.offset - 10.625) < 1e-6);
    QVERIFY(qAbs(result.delay - -0.25) < 1e-6);
}

void TestNtpClient::refusedReplies_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("short reply") << 0;
    QTest::newRow("foreign originate") << 1;
    QTest::newRow("client mode") << 2;
    QTest::newRow("stratum 0") << 3;
    QTest::newRow("leap indicator 3") << 4;
}

void TestNtpClient::refusedReplies()
{
    QFETCH(int, kind);
    FakeNtpServer server([kind](const QByteArray& request) {
        const ZcNtpTime t(kNow);
        QByteArray reply = serverReply(request, t, t);
        switch (kind) {
        case 0: reply.truncate(47); break;
        case 1: reply[31] = char(reply.at(31) ^ 1); break;
        case 2: reply[0] = char(0x23); break;
        case 3: reply[1] = 0; break;
        case 4: reply[0] = char(0xE4); break;
        }
        return reply;
    });
    ZcNtpClient client;
    QSignalSpy states(&client, &ZcNtpClient::stateChanged);
    QSignalSpy errors(&client, &ZcNtpClient::error);
    ZsNtpResult result;
    QVERIFY(!client.query(QStringLiteral("127.0.0.1"), result, server.port()));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("Response read error"));
    QCOMPARE(states.count(), 3);
    QCOMPARE(result.offset, 0.0);
}

void TestNtpClient::silenceAndUnreachable()
{
    ZcNtpClient client;
    client.setTimeout(300);
    QSignalSpy errors(&client, &ZcNtpClient::error);
    ZsNtpResult result;
    {
        FakeNtpServer silent([](const QByteArray&) { return QByteArray(); });
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!client.query(QStringLiteral("127.0.0.1"), result, silent.port()));
        QVERIFY(timer.elapsed() >= 250);
    }
    QCOMPARE(errors.takeFirst().at(0).toString(), QStringLiteral("Response is not aviable"));
    // Nothing listens.
    QVERIFY(!client.query(QStringLiteral("127.0.0.1"), result, freeUdpPort()));
    QCOMPARE(errors.takeFirst().at(0).toString(), QStringLiteral("Response is not aviable"));
    QVERIFY(!client.query(QString(), result, 123));
    QCOMPARE(errors.takeFirst().at(0).toString(), QStringLiteral("NTP server is unreachable"));
}

void TestNtpClient::threadProgress()
{
    EventRecorder receiver;
    {
        // A server whose clock agrees with ours: it answers in UTC.
        FakeNtpServer server([](const QByteArray& request) {
            const QDateTime utc = QDateTime::currentDateTimeUtc();
            const ZcNtpTime now(QDateTime(utc.date(), utc.time()));
            return serverReply(request, now, now);
        });
        auto* thread = new ZcNtpProcessingThread(&receiver, QStringLiteral("127.0.0.1"), server.port());
        QSignalSpy finished(thread, &QThread::finished);
        thread->start();
        QVERIFY(finished.wait(10000));
        QCOMPARE(receiver.values, QList<int>({5, 30, 60, 90, 100}));
        QCOMPARE(receiver.others, 0);
        QCOMPARE(receiver.texts, QStringList({"Connecting to NTP server...", "Connected", "Read server time...",
                                              "Processing...", "Complete"}));
        // Local time against a server that agrees with the local clock.
        QVERIFY(qAbs(thread->serverTime().msecsTo(QDateTime::currentDateTime())) < 2000);
        delete thread;
    }
    receiver.values.clear();
    receiver.texts.clear();
    auto* thread = new ZcNtpProcessingThread(&receiver, QString(), 123);
    QSignalSpy finished(thread, &QThread::finished);
    thread->start();
    QVERIFY(finished.wait(10000));
    QCOMPARE(receiver.values, QList<int>({5, -1}));
    QCOMPARE(receiver.texts.last(), QStringLiteral("NTP server is unreachable"));
}

void TestNtpClient::threadDestroyedMidQuery()
{
    // A server that never answers: destroying the thread object cuts the wait short.
    auto* receiver = new EventRecorder;
    FakeNtpServer silent([](const QByteArray&) { return QByteArray(); });
    auto* thread = new ZcNtpProcessingThread(receiver, QStringLiteral("127.0.0.1"), silent.port());
    thread->start();
    QTest::qWait(100);
    QElapsedTimer timer;
    timer.start();
    delete receiver; // and its child, the thread
    QVERIFY(timer.elapsed() < 2000);
}

void TestNtpClient::chronyOnLoopback()
{
    if (ChronyServer::program().isEmpty())
        QSKIP("chronyd is not installed");
    ChronyServer server;
    QVERIFY(server.start());
    ZcNtpClient client;
    client.setTimeout(500);
    ZsNtpResult result;
    bool answered = false;
    for (int attempt = 0; attempt < 20 && !answered; ++attempt)
        answered = client.query(QStringLiteral("127.0.0.1"), result, server.port());
    QVERIFY2(answered, server.errors().constData());
    QCOMPARE(result.stratum, 8);
    // The offset is the local zone's offset from UTC, negated.
    const int zoneOffset = QDateTime::currentDateTime().offsetFromUtc();
    QVERIFY2(qAbs(result.offset + zoneOffset) < 0.1, qPrintable(QString::number(result.offset)));
    QVERIFY(qAbs(result.delay) < 0.1);
}

QTEST_GUILESS_MAIN(TestNtpClient)
#include "tst_ntpclient.moc"
