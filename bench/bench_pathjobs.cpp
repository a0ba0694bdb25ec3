// A path job on a local file, its child finding the file name by name and
// reading it (as a sound's copy is read), side by side with a job whose work
// reads the file on its own thread (no child, no road): the first job alone,
// and 40 at once on 40 files. Aims: one job at most 5 ms, 40 at once at most
// 200 ms. Not a pass/fail check: it prints what it measured.
// Usage: bench_pathjobs [runs]   (median over the runs; default 21)

#include "benchmedian.h"
#include "detachedread.h"
#include "zcpathjobs.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

using BenchMedian::medianMs;

namespace {

// Its child finds the file and copies it.
void readThroughChild(const QString& path)
{
    const int out = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    DetachedRead::copy(path, 1 << 20, out);
    ::close(out);
}

// The same bytes read on the job's own thread.
void readOnThread(const QString& path)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        file.readAll();
}

// Starts a job for each path and waits for all answers.
void runJobs(const QStringList& paths, void (*work)(const QString&))
{
    QObject context;
    QEventLoop loop;
    int left = paths.size();
    for (const QString& path : paths) {
        const auto status = ZcPathJobs::start(
            path, &context, [path, work] { work(path); },
            [&](ZcPathJobs::ZeStatus) {
                if (--left == 0)
                    loop.quit();
            });
        if (status != ZcPathJobs::Answered)
            --left;
    }
    if (left > 0)
        loop.exec();
}

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(1, atoi(argv[1])) : 21;
    QTemporaryDir dir;
    QStringList files;
    for (int i = 0; i < 40; ++i) {
        QFile file(dir.filePath(QStringLiteral("ring-%1.wav").arg(i)));
        if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(64 * 1024, 'r')) != 64 * 1024)
            return 1;
        files << file.fileName();
    }
    // The first runs warm the caches.
    runJobs(files, readThroughChild);
    const double one = medianMs(runs, [&] { runJobs({files.first()}, readThroughChild); });
    const double oneOnThread = medianMs(runs, [&] { runJobs({files.first()}, readOnThread); });
    const double forty = medianMs(runs, [&] { runJobs(files, readThroughChild); });
    const double fortyOnThread = medianMs(runs, [&] { runJobs(files, readOnThread); });
    std::printf("one job on a local file:      %7.2f ms (read on its thread: %7.2f ms; aim <= 5 ms)\n", one,
                oneOnThread);
    std::printf("40 jobs at once, local files: %7.2f ms (read on their threads: %7.2f ms; aim <= 200 ms)\n", forty,
                fortyOnThread);
    return 0;
}
