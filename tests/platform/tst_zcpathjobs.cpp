// File work off the caller's thread: one waiting job per path, a bounded
// number of threads, the answer or a time-out on the caller's thread, and
// a job that never returns holds neither the caller nor the process's end.
#include "zcpathjobs.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QSemaphore>
#include <QThread>
#include <QtTest>

#include <memory>

#include <unistd.h>

namespace {

int threadCount()
{
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

// Work that waits as a read on a share that went away does, until let go.
struct StuckWork
{
    std::shared_ptr<QSemaphore> gate = std::make_shared<QSemaphore>();
    std::function<void()> work() const
    {
        const std::shared_ptr<QSemaphore> held = gate;
        return [held] { held->acquire(); };
    }
    ~StuckWork() { gate->release(1000); }
};

}

class TestPathJobs : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        // Jobs let go by a test end before the next starts.
        QTRY_COMPARE_WITH_TIMEOUT(ZcPathJobs::runningJobs(), 0, 10000);
    }

    void answersOnTheCallersThread()
    {
        QObject context;
        QThread* worker = nullptr;
        QThread* answeredOn = nullptr;
        int answers = 0;
        ZcPathJobs::ZeStatus got = ZcPathJobs::Busy;
        QString value;
        const auto started = ZcPathJobs::run<QString>(
            "/some/file", &context,
            [&worker] {
                worker = QThread::currentThread();
                return QStringLiteral("read");
            },
            [&](ZcPathJobs::ZeStatus status, const QString& result) {
                ++answers;
                got = status;
                value = result;
                answeredOn = QThread::currentThread();
            });
        QCOMPARE(started, ZcPathJobs::Answered);
        QTRY_COMPARE(answers, 1);
        QCOMPARE(got, ZcPathJobs::Answered);
        QCOMPARE(value, QStringLiteral("read"));
        QCOMPARE(answeredOn, QThread::currentThread());
        QVERIFY(worker != QThread::currentThread());
        QVERIFY(!ZcPathJobs::isBusy("/some/file"));
        // The bound passing later adds nothing.
        QTest::qWait(300);
        QCOMPARE(answers, 1);
    }

    // Many requests for one path that does not answer: the first waits and
    // times out, every other fails at once without a thread; once it returns
    // the path is free again.
    void oneWaitingJobPerPath()
    {
        StuckWork stuck;
        QObject context;
        QList<ZcPathJobs::ZeStatus> answers;
        const auto answer = [&answers](ZcPathJobs::ZeStatus status) { answers << status; };
        const int before = threadCount();
        QCOMPARE(ZcPathJobs::start("/share/ring.mp3", &context, stuck.work(), answer, 200), ZcPathJobs::Answered);
        for (int i = 0; i < 30; ++i) {
            // The same path, also as spelled otherwise.
            const QString path = i % 2 ? "/share/ring.mp3" : "/share/./sub/../ring.mp3";
            QCOMPARE(ZcPathJobs::start(path, &context, stuck.work(), answer, 200), ZcPathJobs::Busy);
        }
        QCOMPARE(ZcPathJobs::runningJobs(), 1);
        QVERIFY2(threadCount() <= before + 1, qPrintable(QStringLiteral("%1 threads, %2 before").arg(threadCount()).arg(before)));
        QTRY_COMPARE(answers, QList<ZcPathJobs::ZeStatus>{ZcPathJobs::TimedOut});
        // Timed out, still waiting: the path stays busy.
        QCOMPARE(ZcPathJobs::start("/share/ring.mp3", &context, stuck.work(), answer, 200), ZcPathJobs::Busy);
        QVERIFY(ZcPathJobs::isBusy("/share/ring.mp3"));
        stuck.gate->release();
        QTRY_VERIFY(!ZcPathJobs::isBusy("/share/ring.mp3"));
        QTest::qWait(100);
        QCOMPARE(answers.size(), 1); // nothing late after the time-out
        QCOMPARE(ZcPathJobs::start("/share/ring.mp3", &context, [] {}, answer, 5000), ZcPathJobs::Answered);
        QTRY_COMPARE(answers.size(), 2);
        QCOMPARE(answers.last(), ZcPathJobs::Answered);
    }

    // Distinct paths that do not answer take at most kMaxThreads threads.
    void threadsBoundedOverPaths()
    {
        StuckWork stuck;
        QObject context;
        int answers = 0;
        const int before = threadCount();
        int crowded = 0;
        for (int i = 0; i < 3 * ZcPathJobs::kMaxThreads; ++i) {
            const auto status = ZcPathJobs::start(QStringLiteral("/share/%1.png").arg(i), &context, stuck.work(),
                                                  [&answers](ZcPathJobs::ZeStatus) { ++answers; }, 100);
            crowded += status == ZcPathJobs::Crowded;
            QVERIFY(status == ZcPathJobs::Answered || status == ZcPathJobs::Crowded);
        }
        QCOMPARE(crowded, 2 * ZcPathJobs::kMaxThreads);
        QVERIFY2(threadCount() <= before + ZcPathJobs::kMaxThreads,
                 qPrintable(QStringLiteral("%1 threads, %2 before").arg(threadCount()).arg(before)));
        QTRY_COMPARE(answers, ZcPathJobs::kMaxThreads);
    }

    // No answer reaches a caller that is gone, from the work or the bound.
    void noAnswerAfterTheContextWent()
    {
        StuckWork stuck;
        int answers = 0;
        auto context = std::make_unique<QObject>();
        QCOMPARE(ZcPathJobs::start("/share/a", context.get(), stuck.work(), [&answers](ZcPathJobs::ZeStatus) { ++answers; }, 100),
                 ZcPathJobs::Answered);
        QCOMPARE(ZcPathJobs::start("/share/b", context.get(), [] {}, [&answers](ZcPathJobs::ZeStatus) { ++answers; }, 100),
                 ZcPathJobs::Answered);
        context.reset();
        QTest::qWait(300);
        stuck.gate->release();
        QTRY_COMPARE(ZcPathJobs::runningJobs(), 0);
        QTest::qWait(100);
        QCOMPARE(answers, 0);
    }

    // A program whose job never returns still ends at once, cleanly.
    void stuckJobDoesNotHoldTheEnd()
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PATHJOBS_STUCK_CHILD", "1");
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(child.waitForStarted());
        const bool ended = child.waitForFinished(30000);
        const QByteArray said = child.readAll();
        if (!ended) {
            child.kill();
            child.waitForFinished();
        }
        QVERIFY2(ended, "the program with a stuck job did not end");
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QVERIFY2(child.exitCode() == 0, said.constData());
        QVERIFY2(said.contains("stuck job started"), said.constData());
    }
};

// The child of stuckJobDoesNotHoldTheEnd: a job that waits forever on a pipe
// nobody writes, then the end of the program.
static int runStuckChild(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int fds[2];
    if (::pipe(fds) != 0)
        return 2;
    const int readEnd = fds[0];
    const auto status = ZcPathJobs::start(
        "/share/never", &app,
        [readEnd] {
            char c;
            (void)::read(readEnd, &c, 1);
        },
        [](ZcPathJobs::ZeStatus) {}, 100);
    if (status != ZcPathJobs::Answered)
        return 3;
    QTimer::singleShot(300, &app, [] {
        fprintf(stdout, "stuck job started\n");
        fflush(stdout);
        QCoreApplication::quit();
    });
    return app.exec();
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet("PATHJOBS_STUCK_CHILD"))
        return runStuckChild(argc, argv);
    QCoreApplication app(argc, argv);
    TestPathJobs test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_zcpathjobs.moc"
