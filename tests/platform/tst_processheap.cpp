#include "processheap.h"

#include <QThread>
#include <QtTest>

#include <malloc.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// The heaps the C library keeps, from its own report.
int heapCount()
{
    char* text = nullptr;
    size_t size = 0;
    FILE* stream = open_memstream(&text, &size);
    if (!stream)
        return -1;
    malloc_info(0, stream);
    std::fclose(stream);
    const int count = QByteArray(text, int(size)).count("<heap nr=");
    std::free(text);
    return count;
}

// Threads that allocate at the same time, each holding its blocks until all
// have allocated.
void allocateInThreads(int threads)
{
    QSemaphore allocated;
    QSemaphore release;
    std::vector<std::unique_ptr<QThread>> running;
    for (int i = 0; i < threads; ++i) {
        running.emplace_back(QThread::create([&] {
            std::vector<void*> blocks;
            for (int j = 0; j < 200; ++j)
                blocks.push_back(std::malloc(512));
            allocated.release();
            release.acquire();
            for (void* block : blocks)
                std::free(block);
        }));
        running.back()->start();
    }
    allocated.acquire(threads);
    release.release(threads);
    for (const std::unique_ptr<QThread>& thread : running)
        thread->wait();
}

}

class TestProcessHeap : public QObject
{
    Q_OBJECT
private slots:
    void threadsShareTheOneHeap();
};

void TestProcessHeap::threadsShareTheOneHeap()
{
    useOneHeap();
    const int before = heapCount();
    QVERIFY(before >= 1);
    allocateInThreads(4);
    QCOMPARE(heapCount(), before);
}

QTEST_GUILESS_MAIN(TestProcessHeap)
#include "tst_processheap.moc"
