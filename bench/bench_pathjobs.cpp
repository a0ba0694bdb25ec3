// A path job on a local file, its child finding the file name by name and
// reading it (as a sound's copy is read), side by side with a job whose work
// reads the file on its own thread (no child, no road): the first job alone,
// and 40 at once on 40 files; then a burst of 40 ring tones copied and 40
// programs started, all due at once. Aims: one job at most 5 ms, 40 at once
// at most 200 ms, the burst within 2 s without a failure. Not a pass/fail
// check: it prints what it measured.
// Usage: bench_pathjobs [runs]   (median over the runs; default 21)

#include "benchmedian.h"
#include "detachedread.h"
#include "programlauncher.h"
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
#include <memory>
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

// 40 ring tones copied and 40 programs started, all due at once: the time
// until the last answered, and how many failed.
double burst(const QTemporaryDir& dir, const QStringList& files, const QString& program, int* failures)
{
    QObject context;
    QEventLoop loop;
    int left = 2 * files.size();
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files.at(i);
        const QString copy = dir.filePath(QStringLiteral("copy-%1.wav").arg(i));
        auto copied = std::make_shared<bool>(false);
        const auto copyStatus = ZcPathJobs::start(
            path, &context,
            [path, copy, copied] {
                const int out = ::open(QFile::encodeName(copy).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
                *copied = DetachedRead::copy(path, 1 << 20, out) == DetachedRead::Copied;
                ::close(out);
            },
            [&, copied](ZcPathJobs::ZeStatus status) {
                *failures += status != ZcPathJobs::Answered || !*copied;
                if (--left == 0)
                    loop.quit();
            });
        if (copyStatus != ZcPathJobs::Answered)
            --left, ++*failures;
        const QString marker = dir.filePath(QStringLiteral("ran-%1").arg(i));
        auto result = std::make_shared<int>(0);
        const auto runStatus = ZcPathJobs::start(
            program, &context,
            [program, marker, result] {
                ProgramLauncher::ZeTarget target = ProgramLauncher::Missing;
                *result = ProgramLauncher::launchProgram(program, marker, &target);
            },
            [&, result](ZcPathJobs::ZeStatus status) {
                *failures += status != ZcPathJobs::Answered || *result != ProgramLauncher::Started;
                if (--left == 0)
                    loop.quit();
            });
        if (runStatus != ZcPathJobs::Answered)
            --left, ++*failures;
    }
    if (left > 0)
        loop.exec();
    return clock.nsecsElapsed() / 1e6;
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
    const QString program = dir.filePath(QStringLiteral("tool"));
    {
        QFile tool(program);
        if (!tool.open(QIODevice::WriteOnly) || tool.write("#!/bin/sh\n: > \"$1\"\n") <= 0
            || !tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return 1;
    }
    int failures = 0;
    std::vector<double> bursts;
    for (int i = 0; i < qMax(1, runs / 4); ++i)
        bursts.push_back(burst(dir, files, program, &failures));
    std::sort(bursts.begin(), bursts.end());
    std::printf("one job on a local file:      %7.2f ms (read on its thread: %7.2f ms; aim <= 5 ms)\n", one,
                oneOnThread);
    std::printf("40 jobs at once, local files: %7.2f ms (read on their threads: %7.2f ms; aim <= 200 ms)\n", forty,
                fortyOnThread);
    std::printf("40 ring tones + 40 programs:  %7.2f ms median of %d, %d failed (aim <= 2000 ms, none failed)\n",
                bursts.at(bursts.size() / 2), int(bursts.size()), failures);
    return 0;
}
