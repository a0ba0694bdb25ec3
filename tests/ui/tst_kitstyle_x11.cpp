// The panel widget style for a whole application run on a private Xvfb, with
// changing hover, presses, menus and combo popups: no warnings, and memory
// that stops growing once the pixmap cache has filled.
#include "testsupport.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

class TestKitStyleX11 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void longRunStaysQuietAndBounded();

private:
    QProcess m_server;
    QProcessEnvironment m_env;
};

void TestKitStyleX11::initTestCase()
{
    if (QStandardPaths::findExecutable("Xvfb").isEmpty())
        QSKIP("Xvfb missing");
    m_env = TestSupport::startXvfb(m_server);
    QVERIFY(m_env.contains("DISPLAY"));
}

void TestKitStyleX11::cleanupTestCase()
{
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        m_server.waitForFinished(5000);
    }
}

void TestKitStyleX11::longRunStaysQuietAndBounded()
{
    // A few seconds here; the same program runs as long as wanted by hand.
    const int seconds = qEnvironmentVariableIntValue("KIT_SOAK_SECONDS") > 0
                            ? qEnvironmentVariableIntValue("KIT_SOAK_SECONDS")
                            : 5;
    QProcess peer;
    peer.setProcessEnvironment(m_env);
    peer.start(QCoreApplication::applicationDirPath() + "/kitsoakpeer", {QString::number(seconds)});
    QVERIFY(peer.waitForStarted(5000));
    QVERIFY(peer.waitForFinished((seconds + 30) * 1000));
    const QString errors = QString::fromLocal8Bit(peer.readAllStandardError());
    QCOMPARE(peer.exitStatus(), QProcess::NormalExit);
    QCOMPARE(peer.exitCode(), 0);

    QMap<QString, long> values;
    for (const QByteArray& line : peer.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 2)
            values.insert(QString::fromLatin1(parts.at(0)), parts.at(1).toLong());
    }
    qInfo("peer: %s", qPrintable(QStringList({QString("warnings %1").arg(values.value("warnings")),
                                              QString("rss-warm %1").arg(values.value("rss-warm")),
                                              QString("rss-end %1").arg(values.value("rss-end")),
                                              QString("transitions %1").arg(values.value("transitions"))})
                                     .join(", ")));
    QVERIFY2(values.contains("warnings"), qPrintable(errors));
    QVERIFY2(values.value("warnings") == 0, qPrintable(errors));
    QVERIFY(values.value("transitions") > 0);
    QVERIFY(values.value("rss-warm") > 0);
    // The window takes a new width at every step; bounded caches keep the
    // growth after the first second to a few MiB.
    QVERIFY2(values.value("rss-end") - values.value("rss-warm") < 8 * 1024,
             qPrintable(QString("grew by %1 KiB").arg(values.value("rss-end") - values.value("rss-warm"))));
}

QTEST_GUILESS_MAIN(TestKitStyleX11)
#include "tst_kitstyle_x11.moc"
