#include "hourpanewidgetprobe.h"
#include "zcskinmanager.h"

#include <QElapsedTimer>
#include <QMenu>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtCrypto>
#include <QtTest>

#include <csignal>

using namespace WindowMessages;
using namespace ClockHook;

// The whole road: the clock widget starts the real taskbar companion (in its
// scripted mode), which attaches, asks the size and shows the frames.
class TstHourpaneRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void startAttachAndFrames();
    void rightClickReachesTheMenu();
    void killedCompanionIsRestarted();
    void stopRightAfterAWidthChange();
    void stopEndsTheCompanion();

private:
    QCA::Initializer m_crypto;
    QTemporaryDir m_dir;
    ZcHourpaneWidget* m_clock = nullptr;
    QMenu* m_menu = nullptr;
};

void TstHourpaneRoad::initTestCase()
{
    HourpaneTest::prepare();
    QVERIFY(m_dir.isValid());
    QFile script(m_dir.filePath(QStringLiteral("road.script")));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("# times from the first size answer\n"
                 "1000 snapshot " + QFile::encodeName(m_dir.filePath(QStringLiteral("clock.png"))) + "\n"
                 "1200 click right 150 120\n"
                 "3000 snapshot " + QFile::encodeName(m_dir.filePath(QStringLiteral("later.png"))) + "\n");
    script.close();
    ZcHourpaneWidget::setHookProgram(TestSupport::binDir() + QStringLiteral("/x64/Tickrunner"),
                                     {QStringLiteral("--script"), script.fileName()});

    ZcSkinManager::instance()->setRootFolder(QDir(TestSupport::binDir()).filePath(QStringLiteral("Skins")));
    m_clock = ZcHourpaneWidget::instance();
    m_clock->setSkin(QStringLiteral("Default"));
    QVERIFY(m_clock->skin());
    m_menu = new QMenu;
    m_menu->addAction(QStringLiteral("Exit"));
    m_clock->setContextMenu(m_menu);
}

void TstHourpaneRoad::cleanupTestCase()
{
    m_clock->stopClock();
    m_clock->setContextMenu(nullptr);
    delete m_menu;
    ZcHourpaneWidget::setHookProgram(QString());
}

void TstHourpaneRoad::startAttachAndFrames()
{
    QVERIFY(m_clock->startClock());
    QVERIFY(m_clock->isRunning());
    QTRY_VERIFY_WITH_TIMEOUT(m_clock->isAttached(), 10000);
    // The companion's strip is 40 pixels thick; the clock takes its height.
    QTRY_COMPARE_WITH_TIMEOUT(m_clock->clockSize().height(), 40, 10000);
    QCOMPARE(m_clock->skinInstance()->orientation(), 1);
    QVERIFY(m_clock->clockSize().width() > 40);

    // The companion's picture of the clock is the program's frame, pixel for pixel.
    QImage snapshot;
    const QString path = m_dir.filePath(QStringLiteral("clock.png"));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path) && snapshot.load(path), 10000);
    QCOMPARE(snapshot.size(), m_clock->clockSize());
    QCOMPARE(snapshot.convertToFormat(QImage::Format_ARGB32), m_clock->frame().convertToFormat(QImage::Format_ARGB32));
    QVERIFY(m_clock->isAttached());

    // A second later the companion shows the next second.
    ZcTimeSource::advance(1000);
    QImage later;
    const QString laterPath = m_dir.filePath(QStringLiteral("later.png"));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(laterPath) && later.load(laterPath), 10000);
    QVERIFY(later.convertToFormat(QImage::Format_ARGB32) != snapshot.convertToFormat(QImage::Format_ARGB32));
    QCOMPARE(later.convertToFormat(QImage::Format_ARGB32), m_clock->frame().convertToFormat(QImage::Format_ARGB32));
}

void TstHourpaneRoad::rightClickReachesTheMenu()
{
    QTRY_VERIFY_WITH_TIMEOUT(m_menu->isVisible(), 10000);
    // From the strip at the bottom the menu opens right above the point
    // clicked, none of its entries under the pointer.
    QCOMPARE(m_menu->pos().x(), 150);
    QCOMPARE(m_menu->geometry().bottom(), 119);
    m_menu->hide();
}

// Its end (or a failed ping), one second of waiting, a start: about two
// seconds. A ping to the dead companion fails at once; were it to wait for
// its answer, the send's time-out (five minutes here) would pass first. The
// retries stop at the first start: that companion is the one that attaches.
void TstHourpaneRoad::killedCompanionIsRestarted()
{
    const int savedTimeout = sendTimeout();
    setSendTimeout(300000);
    const auto restoreTimeout = qScopeGuard([savedTimeout] { setSendTimeout(savedTimeout); });
    QProcess& process = HourpaneWidgetProbe::process(m_clock);
    QTimer& retry = HourpaneWidgetProbe::restoreTimer(m_clock);
    const qint64 old = process.processId();
    QVERIFY(old > 0);
    int retries = 0;
    QMetaObject::Connection first = connect(&process, &QProcess::started, this, [&] {
        ++retries;
        QCOMPARE(retry.interval(), 1000);
        retry.stop();
    });
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(::kill(pid_t(old), SIGKILL), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!m_clock->isAttached(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(m_clock->isAttached(), 60000);
    disconnect(first);
    QCOMPARE(retries, 1);
    const qint64 now = process.processId();
    QVERIFY(now > 0 && now != old);
    qInfo("attached to a new companion %lld ms after the kill", clock.elapsed());
    QTRY_COMPARE_WITH_TIMEOUT(m_clock->clockSize().height(), 40, 10000);
}

// A new width makes the companion ask the size again; a stop that follows at
// once (a language change, then Exit) does not wait for that question to
// time out, and the companion is gone with it.
void TstHourpaneRoad::stopRightAfterAWidthChange()
{
    QTRY_VERIFY_WITH_TIMEOUT(m_clock->isAttached(), 10000);
    QVERIFY(sendTimeout() >= 3000);
    for (int round = 0; round < 3; ++round) {
        ZcHourpaneSkinInstance* options = m_clock->skinInstance();
        options->setShowSeconds(!options->showSeconds());
        QSignalSpy widthUpdated(m_clock, &ZcHourpaneWidget::clockWidthUpdated);
        m_clock->updateSkinWidth();
        QCOMPARE(widthUpdated.count(), 1);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(m_clock->stopClock());
        const qint64 took = clock.elapsed();
        // Tens of milliseconds; waiting out the companion's question, three seconds.
        QVERIFY2(took < 2500, qPrintable(QString::number(took)));
        QVERIFY(!m_clock->isRunning());
        QCOMPARE(findWindow(QStringLiteral("Shell_TrayWnd")), WindowHandle(0));

        QVERIFY(m_clock->startClock());
        QTRY_VERIFY_WITH_TIMEOUT(m_clock->isAttached(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(m_clock->clockSize().height(), 40, 10000);
    }
}

void TstHourpaneRoad::stopEndsTheCompanion()
{
    QVERIFY(m_clock->stopClock());
    QVERIFY(!m_clock->isRunning());
    QVERIFY(!m_clock->isAttached());
    ZcSharedMemory probe(kBlockName);
    QVERIFY(!probe.attach());
    QCOMPARE(findWindow(QStringLiteral("TrayClockWClass")), WindowHandle(0));
    QCOMPARE(findWindow(QStringLiteral("Shell_TrayWnd")), WindowHandle(0));
    // Stopped for good: no hook is started again.
    QTest::qWait(1500);
    QVERIFY(!m_clock->isRunning());
}

QTEST_MAIN(TstHourpaneRoad)
#include "tst_hourpaneroad.moc"
