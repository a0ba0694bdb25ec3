/*
 * Checks runSideBySide, which gets a job count, a thread count and a callable taking the job
 * index: each job must run exactly once, on no more distinct threads than asked for (at least
 * one), and the calling thread must take part whenever there is work.
 */
#include "sidebyside.h"

#include <QSet>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <vector>

class TestSideBySide : public QObject
{
    Q_OBJECT
private slots:
    void everyJobOnceOnAtMostTheThreads_data();
    void everyJobOnceOnAtMostTheThreads();
};

void TestSideBySide::everyJobOnceOnAtMostTheThreads_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("threads");
    QTest::newRow("none") << 0 << 4;
    QTest::newRow("one job") << 1 << 4;
    QTest::newRow("fewer jobs than threads") << 3 << 8;
    QTest::newRow("many jobs") << 1000 << 4;
    QTest::newRow("no thread asked") << 5 << 0;
}

void TestSideBySide::everyJobOnceOnAtMostTheThreads()
{
    QFETCH(int, count);
    QFETCH(int, threads);
    std::vector<std::atomic<int>> runs(count);
    QMutex mutex;
    QSet<QThread*> used;
    runSideBySide(count, threads, [&](int i) {
        ++runs[i];
        QThread::usleep(50);
        QMutexLocker lock(&mutex);
        used.insert(QThread::currentThread());
    });
    for (int i = 0; i < count; ++i)
        QCOMPARE(runs[i].load(), 1);
    // qMax(1, threads) means a request for zero threads may still use one thread, the caller's
    // own.
    QVERIFY(used.size() <= qMax(1, threads));
    if (count > 0)
        QVERIFY(used.contains(QThread::currentThread()));
}

QTEST_GUILESS_MAIN(TestSideBySide)
#include "tst_sidebyside.moc"
