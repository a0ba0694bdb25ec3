#include "screensaverregistration.h"
#include "registry.h"
#include "testsupport.h"
#include "watchedfifo.h"
#include "zcmpgloopplayer.h"
#include "ziloopoutput.h"

#include <QElapsedTimer>
#include <QFile>
#include <QDeadlineTimer>
#include <QMutex>
#include <QWaitCondition>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <atomic>
#include <memory>

#include <pthread.h>
#include <time.h>
#include <unistd.h>

namespace {

// What a fake output saw, kept by the test past the output's closing.
struct ZsOutputLog {
    std::atomic<qint64> bytesTaken{0};
    std::atomic<int> writes{0};
    std::atomic<bool> closed{false};
    std::atomic<bool> opened{false};
    pthread_t thread{};
};

// An output that never waits: it takes `share` of every write at once
// (1 all, 0.5 half, 0 nothing) and fails with "device gone" below 1.
class FakeOutput : public ZiLoopOutput
{
public:
    FakeOutput(const std::shared_ptr<ZsOutputLog>& log, double share) : log(log), share(share) {}
    ~FakeOutput() override { log->closed = true; }
    size_t play(void*, size_t bytes) override
    {
        ++log->writes;
        const size_t taken = size_t(bytes * share) & ~size_t(3);
        log->bytesTaken += qint64(taken);
        return taken;
    }
    QString problem() const override { return share < 1 ? QStringLiteral("device gone") : QString(); }

private:
    std::shared_ptr<ZsOutputLog> log;
    double share;
};

// A gate a slow output waits at, for at most `guardMsecs` (a hang guard).
struct ZsGate {
    QMutex mutex;
    QWaitCondition opened;
    bool open = false;
    void pass(int guardMsecs)
    {
        QMutexLocker lock(&mutex);
        QDeadlineTimer deadline(guardMsecs);
        while (!open && opened.wait(&mutex, deadline)) {
        }
    }
    void release()
    {
        QMutexLocker lock(&mutex);
        open = true;
        opened.wakeAll();
    }
};

// An output whose closing waits at the gate.
class SlowClosingOutput : public FakeOutput
{
public:
    SlowClosingOutput(const std::shared_ptr<ZsOutputLog>& log, const std::shared_ptr<ZsGate>& gate)
        : FakeOutput(log, 1.0), gate(gate)
    {
    }
    ~SlowClosingOutput() override { gate->pass(kGuardMsecs); }
    static const int kGuardMsecs = 8000;

private:
    std::shared_ptr<ZsGate> gate;
};

// The CPU time a live thread of this process has used.
double threadCpuSeconds(pthread_t thread)
{
    clockid_t clock;
    timespec used {};
    if (pthread_getcpuclockid(thread, &clock) != 0 || clock_gettime(clock, &used) != 0)
        return -1;
    return used.tv_sec + used.tv_nsec / 1e9;
}

// The failures a player told, in order.
struct ZsFailures {
    QMutex mutex;
    QStringList told;
    ZaLoopPlayer::ZsFailureHandler handler()
    {
        return [this](const QString& problem) {
            QMutexLocker lock(&mutex);
            told << problem;
        };
    }
    QStringList list()
    {
        QMutexLocker lock(&mutex);
        return told;
    }
};

QString ticTacFile()
{
    return TestSupport::binDir() + "/TicTacs/Mantel Clock.mp3";
}

// Opens the file and starts its loop, as the settings window does; `clock`
// starts with the loop.
bool startLoop(ZcMpgLoopPlayer& player, const QString& file, QElapsedTimer* clock)
{
    if (player.openFile(QFile::encodeName(file), 800, 0, 0) == 0)
        return false;
    ZsLoopPosition start;
    ZsLoopPosition end;
    player.queryStart(&start);
    player.queryEnd(&end);
    clock->start();
    player.playLoop(1, start, 1, end, -1);
    return true;
}

// Plays the file in a loop for `msecs`; `played` takes the milliseconds from
// the start of the loop to its stop.
bool playFor(ZcMpgLoopPlayer& player, const QString& file, int volume, int msecs, qint64* played = nullptr)
{
    player.setPlayerVolume(volume, volume);
    QElapsedTimer clock;
    if (!startLoop(player, file, &clock))
        return false;
    QThread::msleep(msecs);
    player.stop();
    if (played)
        *played = clock.elapsed();
    return true;
}

// A tone of `seconds` as an MP3 in HOME, made as the build makes the clock's sounds.
QString toneFile(int seconds)
{
    const QString wav = QDir::home().filePath("tone.wav");
    const QString mp3 = QDir::home().filePath("tone.mp3");
    QProcess::execute(QStringLiteral("sox"), {"-n", "-r", "44100", "-c", "2", "-b", "16", wav, "synth",
                                               QString::number(seconds), "sine", "440", "gain", "-20"});
    QProcess::execute(QStringLiteral("lame"), {"--quiet", "-b", "128", wav, mp3});
    return mp3;
}

// sox's "stat" line of the first `seconds` of a WAV file, as a number.
double soxStat(const QString& file, const QString& line, double seconds)
{
    QProcess sox;
    sox.start(QStringLiteral("sox"), {file, QStringLiteral("-n"), QStringLiteral("trim"), QStringLiteral("0"),
                                      QString::number(seconds), QStringLiteral("stat")});
    if (!sox.waitForFinished(20000))
        return -1;
    const QString report = QString::fromLocal8Bit(sox.readAllStandardError());
    const QRegularExpression pattern(QRegularExpression::escape(line) + QStringLiteral(":\\s+([-0-9.e]+)"));
    const QRegularExpressionMatch match = pattern.match(report);
    return match.hasMatch() ? match.captured(1).toDouble() : -1;
}

}

// The tic-tac loop player, through libmpg123 and libout123 for real.
class TestLoopPlayer : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { qputenv("QUILLET_TICTAC_OUTPUT", "null"); }

    // A WAV of the loop lasts as long as it played, and half the volume
    // gives half the RMS on both channels, over the same first second.
    void wavOutputFollowsVolume()
    {
        const QString half = QDir::home().filePath("half.wav");
        const QString full = QDir::home().filePath("full.wav");
        ZcMpgLoopPlayer player;
        qint64 played = 0;
        qputenv("QUILLET_TICTAC_OUTPUT", ("wav:" + half).toLocal8Bit());
        QVERIFY(playFor(player, ticTacFile(), 50, 1750, &played));
        qputenv("QUILLET_TICTAC_OUTPUT", ("wav:" + full).toLocal8Bit());
        QVERIFY(playFor(player, ticTacFile(), 100, 1750));

        // The player's thread may start its clock a little late, never early.
        const double length = soxStat(half, "Length (seconds)", 60);
        QVERIFY2(length > played / 1000.0 - 0.5 && length < played / 1000.0 + 0.25,
                 qPrintable(QStringLiteral("%1 s written, %2 ms played").arg(length).arg(played)));
        const double halfRms = soxStat(half, "RMS     amplitude", 1.0);
        const double fullRms = soxStat(full, "RMS     amplitude", 1.0);
        QVERIFY(fullRms > 0.005);
        QVERIFY2(qAbs(halfRms / fullRms - 0.5) < 0.05, qPrintable(QStringLiteral("%1 / %2").arg(halfRms).arg(fullRms)));
    }

    // Silence is paced like a real device: the loops of a one-second file
    // follow the clock, and stop is prompt.
    void nullOutputCountsLoopsInRealTime()
    {
        qputenv("QUILLET_TICTAC_OUTPUT", "null");
        ZcMpgLoopPlayer player;
        qint64 played = 0;
        QVERIFY(playFor(player, ticTacFile(), 100, 2300, &played));
        // One loop a second of the time it played (a chunk ahead of the clock at most).
        const int loops = player.loopsPlayed();
        QVERIFY2(loops >= (played - 100) / 1000 && loops <= (played + 100) / 1000,
                 qPrintable(QStringLiteral("%1 loops in %2 ms").arg(loops).arg(played)));
        QVERIFY(!player.isPlaying());
    }

    // Stopped at the start of a 30 s loop, the player does not play on to its end.
    void stopIsPrompt()
    {
        qputenv("QUILLET_TICTAC_OUTPUT", "null");
        const QString tone = toneFile(30);
        ZcMpgLoopPlayer player;
        QVERIFY(playFor(player, tone, 100, 100));
        ZsLoopPosition start;
        ZsLoopPosition end;
        player.queryStart(&start);
        player.queryEnd(&end);
        QVERIFY(end.frame - start.frame > 44100 * 29);
        player.playLoop(1, start, 1, end, -1);
        QElapsedTimer clock;
        clock.start();
        player.stop();
        // Far less than the loop's 30 s, whatever the machine's load.
        QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
    }

    void outputThatNeverWaitsIsPaced_data()
    {
        QTest::addColumn<double>("share");
        QTest::newRow("takes every sample at once") << 1.0;
        QTest::newRow("fails every write") << 0.0;
        QTest::newRow("takes half of each write") << 0.5;
    }

    // An output that takes everything at once or fails is never fed faster
    // than real time: over 5 s at most 5 s of sound and the lead, the loop's
    // thread asleep nearly all the time. A failed output is closed and told
    // once, and the tic-tac goes on in silence, one loop a second.
    void outputThatNeverWaitsIsPaced()
    {
        QFETCH(double, share);
        qputenv("QUILLET_TICTAC_OUTPUT", "");
        auto log = std::make_shared<ZsOutputLog>();
        ZsFailures failures;
        ZcMpgLoopPlayer player;
        player.setDeviceOpener([log, share](long, QString*) {
            log->thread = pthread_self();
            log->opened = true;
            return new FakeOutput(log, share);
        });
        player.setFailureHandler(failures.handler());
        QElapsedTimer clock;
        QVERIFY(startLoop(player, ticTacFile(), &clock));
        QTRY_VERIFY(log->opened);
        const double cpuBefore = threadCpuSeconds(log->thread);
        QThread::msleep(5000);
        const double cpu = threadCpuSeconds(log->thread) - cpuBefore;
        QVERIFY(player.isPlaying());
        const int loops = player.loopsPlayed();
        player.stop();
        const qint64 played = clock.elapsed();

        QVERIFY(cpuBefore >= 0);
        QVERIFY2(cpu < 0.5, qPrintable(QStringLiteral("%1 s of CPU in %2 ms").arg(cpu).arg(played)));
        // The one-second clock sound loops with the clock, whatever the output does.
        QVERIFY2(loops >= 4 && loops <= (played + 250) / 1000, qPrintable(QStringLiteral("%1 loops in %2 ms").arg(loops).arg(played)));
        const qint64 handed = share > 0 ? qint64(log->bytesTaken / share) / 4 : qint64(log->writes) * ZcMpgLoopPlayer::kChunkFrames;
        const qint64 allowed = qint64(player.sampleRate()) * (played + ZcMpgLoopPlayer::kDeviceLeadMsecs) / 1000;
        QVERIFY2(handed <= allowed, qPrintable(QStringLiteral("%1 frames in %2 ms").arg(handed).arg(played)));
        if (share == 1.0) {
            // Fed all along: no more than the lead behind the clock.
            QVERIFY2(handed >= qint64(player.sampleRate()) * (played - 1000) / 1000, qPrintable(QString::number(handed)));
            QVERIFY(failures.list().isEmpty());
            QTRY_VERIFY(log->closed); // the loop's thread closes it after stop
        } else {
            QCOMPARE(log->writes.load(), 1);
            QVERIFY(log->closed);
            QCOMPARE(failures.list(), QStringList({"device gone"}));
        }
    }

    void stopDoesNotWaitForTheOutput_data()
    {
        QTest::addColumn<bool>("slowOpen");
        QTest::newRow("while the output opens") << true;
        QTest::newRow("while the output closes") << false;
    }

    // Switched off while its output takes its time to open or close (a
    // device without a sound server), the player returns at once; the loop's
    // thread finishes with the output on its own, after the player is gone,
    // closes it and tells nothing.
    void stopDoesNotWaitForTheOutput()
    {
        QFETCH(bool, slowOpen);
        qputenv("QUILLET_TICTAC_OUTPUT", "");
        auto log = std::make_shared<ZsOutputLog>();
        auto gate = std::make_shared<ZsGate>();
        auto openDone = std::make_shared<std::atomic<bool>>(false);
        ZsFailures failures;
        ZcMpgLoopPlayer* player = new ZcMpgLoopPlayer();
        player->setDeviceOpener([log, gate, openDone, slowOpen](long, QString*) -> ZiLoopOutput* {
            log->opened = true;
            if (slowOpen) {
                gate->pass(SlowClosingOutput::kGuardMsecs);
                *openDone = true;
                return new FakeOutput(log, 1.0);
            }
            *openDone = true;
            return new SlowClosingOutput(log, gate);
        });
        player->setFailureHandler(failures.handler());
        QElapsedTimer clock;
        QVERIFY(startLoop(*player, ticTacFile(), &clock));
        QTRY_VERIFY(log->opened);
        if (!slowOpen)
            QTRY_VERIFY(log->writes > 0);
        player->stop();
        QVERIFY(!player->isPlaying());
        player->release();
        // Still held at the gate: the switch did not wait for the output.
        QVERIFY2(slowOpen ? !*openDone : !log->closed, "stop waited for the output");
        gate->release();
        QTRY_VERIFY(log->closed);
        if (slowOpen)
            QCOMPARE(log->writes.load(), 0);
        QVERIFY(failures.list().isEmpty());
    }

    void failingOutputIsTold_data()
    {
        QTest::addColumn<QByteArray>("output");
        QTest::newRow("disk full") << QByteArray("wav:/dev/full");
        QTest::newRow("missing folder") << QFile::encodeName("wav:" + QDir::home().filePath("missing/tictac.wav"));
    }

    // Through libout123: a WAV file that cannot be written is told once and
    // the loop goes on in silence.
    void failingOutputIsTold()
    {
        QFETCH(QByteArray, output);
        qputenv("QUILLET_TICTAC_OUTPUT", output);
        ZsFailures failures;
        ZcMpgLoopPlayer player;
        player.setFailureHandler(failures.handler());
        QVERIFY(playFor(player, ticTacFile(), 100, 2300));
        QCOMPARE(failures.list().size(), 1);
        QVERIFY2(!failures.list().first().isEmpty(), "the library's reason");
        QVERIFY2(player.loopsPlayed() >= 1, qPrintable(QString::number(player.loopsPlayed())));
    }

    void unreadableFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("text") << QByteArray("not a sound at all\n").repeated(200);
        QTest::newRow("empty") << QByteArray("");
    }

    void unreadableFilesAreRefused()
    {
        QFETCH(QByteArray, content);
        const QString file = QDir::home().filePath("bad.mp3");
        QFile::remove(file);
        if (!content.isNull()) {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(content);
        }
        qputenv("QUILLET_TICTAC_OUTPUT", "null");
        ZcMpgLoopPlayer player;
        QCOMPARE(player.openFile(QFile::encodeName(file), 800, 0, 0), 0);
        ZsLoopPosition start;
        ZsLoopPosition end;
        player.queryStart(&start);
        player.queryEnd(&end);
        player.playLoop(1, start, 1, end, -1);
        QVERIFY(!player.isPlaying());
    }

    // A FIFO named like a sound is refused without being opened.
    void fifoIsRefused()
    {
        const TestSupport::WatchedFifo fifo(QDir::home().filePath("fifo.mp3"));
        QVERIFY(fifo.isMade());
        ZcMpgLoopPlayer player;
        QCOMPARE(player.openFile(QFile::encodeName(fifo.path()), 800, 0, 0), 0);
        QVERIFY2(!fifo.wasOpened(), "the FIFO was opened");
    }

    // A lock left by a killed writer does not keep the screen-saver switch
    // from working.
    void staleRegistryLockDoesNotBlockTheSwitch()
    {
        const QString lockFile = Registry::filePath() + ".lock";
        QVERIFY(QDir().mkpath(QFileInfo(lockFile).path()));
        QFile lock(lockFile);
        QVERIFY(lock.open(QIODevice::WriteOnly));
        char host[256] = {};
        gethostname(host, sizeof(host) - 1);
        // A process id far above any that runs.
        lock.write(QByteArray("4194000\nkilled\n") + QByteArray(host) + "\n");
        lock.close();
        QVERIFY(ScreensaverRegistration::registerScreensaver("Quillet"));
        QCOMPARE(ScreensaverRegistration::currentValue(), ScreensaverRegistration::screensaverFile("Quillet"));
        QVERIFY(ScreensaverRegistration::unregisterScreensaver("Quillet"));
        QCOMPARE(ScreensaverRegistration::currentValue(), QString());
    }
};

QTEST_GUILESS_MAIN(TestLoopPlayer)
#include "tst_looplayer.moc"
