// Times the next occurrence of the periodic kind with a window of the day
// beside the daily kind, in a zone that changes its clocks (Europe/Berlin):
// ANSWERS answers from moments spread over a year, the median of ROUNDS.
// Usage: bench_alarmkinds [answers] [rounds]   (default 10000 5)

#include "alarmoptions.h"
#include "zcdailyalarm.h"
#include "zcperiodicalarm.h"
#include "zctimesource.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QVector>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <random>
#include <vector>

namespace {

double threadCpuMs()
{
    timespec spent = {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
    return spent.tv_sec * 1e3 + spent.tv_nsec / 1e6;
}

// CPU milliseconds for one answer from each reference, the median of `rounds`.
double timeAnswers(const ZaAlarm& kind, const QVector<QDateTime>& references, int rounds)
{
    std::vector<double> spent;
    int found = 0;
    for (int round = 0; round < rounds; ++round) {
        const double start = threadCpuMs();
        for (const QDateTime& from : references)
            found += kind.nextAlarm(from).isValid();
        spent.push_back(threadCpuMs() - start);
    }
    if (found != references.size() * rounds)
        std::fprintf(stderr, "%d of %d answers missing\n", references.size() * rounds - found,
                     references.size() * rounds);
    std::sort(spent.begin(), spent.end());
    return spent[spent.size() / 2];
}

}

int main(int argc, char** argv)
{
    qputenv("TZ", "Europe/Berlin");
    tzset();
    QCoreApplication app(argc, argv);
    const int answers = argc > 1 ? qMax(1, atoi(argv[1])) : 10000;
    const int rounds = argc > 2 ? qMax(1, atoi(argv[2])) : 5;

    // Moments over 2026, both changes of the clocks among them.
    std::mt19937_64 random(63);
    const qint64 first = QDateTime(QDate(2026, 1, 1), QTime(0, 0)).toMSecsSinceEpoch();
    const qint64 span = QDateTime(QDate(2027, 1, 1), QTime(0, 0)).toMSecsSinceEpoch() - first;
    QVector<QDateTime> references;
    for (int i = 0; i < answers; ++i)
        references << ZcTimeSource::localAt(first + qint64(random() % quint64(span)));

    ZcDailyAlarm daily;
    applyAlarmOptions(&daily, {{"Time", "07:30"}, {"WeekButton1", "true"}, {"WeekButton2", "true"},
                               {"WeekButton3", "true"}, {"WeekButton4", "true"}, {"WeekButton5", "true"},
                               {"WeekButton6", "true"}, {"WeekButton7", "true"}});
    ZcPeriodicAlarm everyMinute;
    applyAlarmOptions(&everyMinute,
                      {{"Step", "1"}, {"LimitTime", "true"}, {"BeginTime", "00:00"}, {"EndTime", "23:59"}});
    ZcPeriodicAlarm office;
    applyAlarmOptions(&office, {{"Step", "30"}, {"LimitTime", "true"}, {"BeginTime", "08:00"}, {"EndTime", "18:00"}});

    const double dailyMs = timeAnswers(daily, references, rounds);
    std::printf("%d answers, CPU ms, median of %d rounds (Europe/Berlin, moments over 2026)\n", answers, rounds);
    std::printf("daily every day at 07:30:            %9.1f ms\n", dailyMs);
    const struct
    {
        const char* name;
        const ZaAlarm* kind;
    } periodic[] = {{"periodic step 1 over 00:00-23:59: ", &everyMinute}, {"periodic step 30 over 08:00-18:00:", &office}};
    for (const auto& row : periodic) {
        const double ms = timeAnswers(*row.kind, references, rounds);
        std::printf("%s %9.1f ms  %.2fx the daily kind (aim: at most 2x)\n", row.name, ms, ms / dailyMs);
    }
    return 0;
}
