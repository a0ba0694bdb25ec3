// bin/tools/ntpquery at a clock just before the NTP seconds wrap (faketime)
// against a server just after it.
#include "scriptedntpserver.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>
#include <QtEndian>

class TestNtpQuery : public QObject
{
    Q_OBJECT
private slots:
    void acrossTheWrap();
};

void TestNtpQuery::acrossTheWrap()
{
    const QString faketime = QStandardPaths::findExecutable(QStringLiteral("faketime"));
    if (faketime.isEmpty())
        QSKIP("faketime is not installed");
    // 2036-03-01 00:00:00 UTC: NTP seconds wrapped 2036-02-07 06:28:16 UTC.
    const QDateTime server(QDate(2036, 3, 1), QTime(0, 0), Qt::UTC);
    const quint64 serverValue = quint64(server.toSecsSinceEpoch() + 2208988800LL - (qint64(1) << 32)) << 32;
    ScriptedNtpServer responder([serverValue](const QByteArray& request) {
        return QList<QByteArray>{ScriptedNtpServer::answer(request, serverValue, serverValue)};
    });
    // In UTC the local wall time, which the client sends, is still before the wrap.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TZ"), QStringLiteral("UTC"));
    QProcess query;
    query.setProcessEnvironment(environment);
    const QDateTime start(QDate(2036, 2, 7), QTime(6, 28, 10), Qt::UTC);
    query.start(faketime, {start.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss 'UTC'")),
                           QString::fromLocal8Bit(qgetenv("QUILLET_BIN_DIR")) + "/tools/ntpquery",
                           QStringLiteral("127.0.0.1"), QString::number(responder.port())});
    QVERIFY(query.waitForFinished(30000));
    const QByteArray output = query.readAllStandardOutput();
    QCOMPARE(query.exitCode(), 0);
    const QRegularExpressionMatch offset = QRegularExpression("offset (-?\\d+\\.\\d+)").match(output);
    QVERIFY2(offset.hasMatch(), output.constData());
    // About 22 days ahead.
    const double expected = start.secsTo(server);
    QVERIFY2(qAbs(offset.captured(1).toDouble() - expected) < 60, output.constData());
}

QTEST_GUILESS_MAIN(TestNtpQuery)
#include "tst_ntpquery.moc"
