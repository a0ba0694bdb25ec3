// The SNTP query against scripted loopback servers and a real one (chronyd),
// its arithmetic across the NTP era's wrap, and the query thread's progress
// events.
#include "chronyserver.h"
#include "scriptedntpserver.h"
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
QByteArray serverReply(const QByteArray& request, const ZcNtpTime& receive, const ZcNtpTime& transmit)
{
    return ScriptedNtpServer::answer(request, receive.value(), transmit.value());
}

// A UTC date-time as an NTP value.
ZcNtpTime ntpOf(const QDateTime& utc)
{
    return ZcNtpTime(QDateTime(utc.date(), utc.time()));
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
    void acrossTheEra_data();
    void acrossTheEra();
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
    // The server is 10.5 s ahead, holds the request 0.25 s, and the round trip takes 0.5 s.
    const ZcNtpTime t2 = t1.addSeconds(10.5);
    const ZcNtpTime t3 = t2.addSeconds(0.25);
    QByteArray sent;
    ScriptedNtpServer server([&](const QByteArray& request) {
        sent = request;
        ZcTimeSource::advance(500);
        return QList<QByteArray>{serverReply(request, t2, t3)};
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
    // The wire carries neither the local clock nor anything but the mode byte and the transmit field.
    QCOMPARE(sent.size(), 48);
    QCOMPARE(sent.at(0), char(0x1B));
    QCOMPARE(sent.mid(1, 39), QByteArray(39, '\0'));
    QVERIFY(sent.mid(40, 8) != t1.toNetworkOrder());
    QCOMPARE(result.originate, t1);
    QCOMPARE(result.receive, t2);
    QCOMPARE(result.transmit, t3);
    QCOMPARE(result.destination, ZcNtpTime(kNow.addMSecs(500)));
    QCOMPARE(result.stratum, 2);
    QCOMPARE(result.leapIndicator, 0);
    QVERIFY(qAbs(result.offset - 10.375) < 1e-6);
    QVERIFY(qAbs(result.delay - 0.25) < 1e-6);
}

// The client's clock is fixed at `local` (local wall time), the server
// answers `server` (UTC): the offset and the server's time built from it are
// right on either side of 2036-02-07 06:28:16, where the NTP seconds wrap (the
// client counts in its wall time written as UTC).
void TestNtpClient::acrossTheEra_data()
{
    QTest::addColumn<QDateTime>("local");
    QTest::addColumn<QDateTime>("server");
    const auto local = [](int y, int mo, int d, int h, int mi, int s) {
        return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::LocalTime);
    };
    const auto utc = [](int y, int mo, int d, int h, int mi, int s) {
        return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC);
    };
    QTest::newRow("both before the wrap") << local(2036, 1, 1, 12, 0, 0) << utc(2036, 1, 1, 11, 0, 5);
    QTest::newRow("client before, server after") << local(2036, 2, 7, 6, 28, 10) << utc(2036, 3, 1, 0, 0, 0);
    QTest::newRow("client after, server before") << local(2036, 2, 7, 7, 28, 20) << utc(2036, 2, 7, 6, 28, 12);
    QTest::newRow("both after the wrap") << local(2040, 6, 1, 12, 0, 0) << utc(2040, 6, 1, 10, 0, 30);
    QTest::newRow("1970 against 2026") << local(1970, 1, 1, 1, 0, 0) << utc(2026, 6, 1, 12, 0, 0);
}

void TestNtpClient::acrossTheEra()
{
    QFETCH(QDateTime, local);
    QFETCH(QDateTime, server);
    ZcTimeSource::setFixed(local);
    ScriptedNtpServer peer([&](const QByteArray& request) {
        return QList<QByteArray>{serverReply(request, ntpOf(server), ntpOf(server))};
    });
    ZcNtpClient client;
    ZsNtpResult result;
    QVERIFY(client.query(QStringLiteral("127.0.0.1"), result, peer.port()));
    // The offset is taken against the local wall time written as UTC.
    const double expected = QDateTime(local.date(), local.time(), Qt::UTC).msecsTo(server) / 1000.0;
    QVERIFY2(qAbs(result.offset - expected) < 1e-3, qPrintable(QString::number(result.offset, 'f', 3)));
    QCOMPARE(result.delay, 0.0);
    // What the Sync page shows and the service would set.
    const ZcNtpTime serverNow = ZcNtpTime::currentTime().addSeconds(result.offset);
    QCOMPARE(serverNow.toMSecsSinceEpoch(), server.toMSecsSinceEpoch());
    QCOMPARE(serverNow.toDateTime(), server.toLocalTime());
}

void TestNtpClient::refusedReplies_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("believed");
    QTest::newRow("short reply") << 0 << false;
    QTest::newRow("foreign originate") << 1 << false;
    QTest::newRow("client mode") << 2 << false;
    QTest::newRow("stratum 0") << 3 << false;
    QTest::newRow("leap indicator 3") << 4 << false;
    QTest::newRow("a bad datagram, then a good one") << 5 << true;
}

void TestNtpClient::refusedReplies()
{
    QFETCH(int, kind);
    QFETCH(bool, believed);
    ScriptedNtpServer server([kind](const QByteArray& request) {
        const QDateTime utc = QDateTime::currentDateTimeUtc();
        const ZcNtpTime t = ntpOf(utc);
        const QByteArray good = serverReply(request, t, t);
        QByteArray reply = good;
        switch (kind) {
        case 0: reply.truncate(47); break;
        case 1: reply[31] = char(reply.at(31) ^ 1); break;
        case 2: reply[0] = char(0x23); break;
        case 3: reply[1] = 0; break;
        case 4: reply[0] = char(0xE4); break;
        case 5: reply[1] = 16; return QList<QByteArray>{reply, good};
        }
        return QList<QByteArray>{reply};
    });
    ZcNtpClient client;
    client.setTimeout(500);
    QSignalSpy states(&client, &ZcNtpClient::stateChanged);
    QSignalSpy errors(&client, &ZcNtpClient::error);
    ZsNtpResult result;
    QCOMPARE(client.query(QStringLiteral("127.0.0.1"), result, server.port()), believed);
    if (believed) {
        QCOMPARE(states.count(), 5);
        QCOMPARE(result.stratum, 2);
        return;
    }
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
        ScriptedNtpServer silent([](const QByteArray&) { return QList<QByteArray>(); });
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
        ScriptedNtpServer server([](const QByteArray& request) {
            const ZcNtpTime now = ntpOf(QDateTime::currentDateTimeUtc());
            return QList<QByteArray>{serverReply(request, now, now)};
        });
        auto* thread = new ZcNtpProcessingThread(&receiver, QStringLiteral("127.0.0.1"), server.port());
        QSignalSpy finished(thread, &QThread::finished);
        thread->start();
        QVERIFY(finished.wait(10000));
        QCOMPARE(receiver.values, QList<int>({5, 30, 60, 90, 100}));
        QCOMPARE(receiver.others, 0);
        QCOMPARE(receiver.texts, QStringList({"Connecting to NTP server...", "Connected", "Read server time...",
                                              "Processing...", "Complete"}));
        // Local time against a server that agrees with the local clock: a
        // zone taken wrongly is a quarter of an hour off at least, a loaded
        // machine's delay far less.
        QVERIFY(qAbs(thread->serverTime().msecsTo(QDateTime::currentDateTime())) < 60000);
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
    ScriptedNtpServer silent([](const QByteArray&) { return QList<QByteArray>(); });
    auto* thread = new ZcNtpProcessingThread(receiver, QStringLiteral("127.0.0.1"), silent.port());
    thread->start();
    QTest::qWait(100);
    QElapsedTimer timer;
    timer.start();
    delete receiver; // and its child, the thread
    // Not the query's own bound of 5 s.
    QVERIFY2(timer.elapsed() < 4000, qPrintable(QString::number(timer.elapsed())));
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
