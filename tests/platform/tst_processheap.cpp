#include "processheap.h"
#include "testsupport.h"

#include <QThread>
#include <QtTest>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

class TestProcessHeap : public QObject
{
    Q_OBJECT
private slots:
    void freedPagesGoBack();
};

// A thread's heap keeps the pages of what it freed while a block above them
// lives on; given back, they leave the process, and the living blocks keep
// their bytes.
void TestProcessHeap::freedPagesGoBack()
{
    const int blocks = 4000;
    const int blockSize = 8 * 1024;
    std::vector<char*> kept;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        std::vector<char*> all;
        for (int i = 0; i < blocks; ++i) {
            all.push_back(static_cast<char*>(std::malloc(blockSize)));
            std::memset(all.back(), i % 251, blockSize);
        }
        // Every tenth block stays, so no heap can shrink from its top.
        for (int i = 0; i < blocks; ++i) {
            if (i % 10 == 9)
                kept.push_back(all[i]);
            else
                std::free(all[i]);
        }
    }));
    thread->start();
    QVERIFY(thread->wait(30000));
    const qint64 before = TestSupport::memoryKiB(QStringLiteral("self"), "VmRSS");
    giveBackFreedHeap();
    const qint64 after = TestSupport::memoryKiB(QStringLiteral("self"), "VmRSS");
    QVERIFY2(after < before - 16 * 1024,
             qPrintable(QStringLiteral("%1 KiB resident before, %2 after").arg(before).arg(after)));
    for (size_t i = 0; i < kept.size(); ++i) {
        QCOMPARE(kept[i][0], char((i * 10 + 9) % 251));
        QCOMPARE(kept[i][blockSize - 1], char((i * 10 + 9) % 251));
        std::free(kept[i]);
    }
}

QTEST_GUILESS_MAIN(TestProcessHeap)
#include "tst_processheap.moc"
