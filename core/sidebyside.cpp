/*
 * Splits `count` jobs among helper threads and the calling thread by striding through the indexes,
 * then waits for every helper before returning; `job` and `share` are captured by reference, so
 * they stay alive until the waits end.
 */
#include "sidebyside.h"

#include <QThread>

#include <memory>
#include <vector>

void runSideBySide(int count, int threads, const std::function<void(int index)>& job)
{
    // Clamps the thread count to between 1 and the job count: for example, count 5 with threads 8
    // gives used 5, and count 0 gives used 1, so no helper starts and share(0) runs nothing.
    const int used = qBound(1, threads, qMax(1, count));
    // Thread t takes jobs t, t + used, t + 2 * used ...
    const auto share = [&](int first) {
        for (int i = first; i < count; i += used)
            job(i);
    };
    std::vector<std::unique_ptr<QThread>> helpers;
    for (int t = 1; t < used; ++t) {
        helpers.emplace_back(QThread::create([&share, t] { share(t); }));
        helpers.back()->start();
    }
    share(0);
    for (const std::unique_ptr<QThread>& helper : helpers)
        helper->wait();
}
