// Times the alarm engine with 1,000 stored alarms of mixed kinds: one tick
// (median over the ticks) and the load of every row at start-up.
// Usage: bench_alarms [ticks]   (default 201)
//        bench_alarms check EXPIRED [KEPT]
// The second form times the check for missed occurrences after start over
// EXPIRED once alarms that passed and delete themselves, beside KEPT alarms
// of mixed kinds (default 3,000; every tenth snoozed: the check writes those
// it finds missed): CPU and wall time of the check, and the rows it leaves.

#include "alarmoptions.h"
#include "benchalarms.h"
#include "registeralarmkinds.h"
#include "systemtimezone.h"
#include "zaalarm.h"
#include "zcalarminstance.h"
#include "zcalarmmanager.h"
#include "zctimesource.h"

#include <QCoreApplication>
#include <QDjango.h>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QtCrypto>

#include <QDjangoQuerySet.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

const int kAlarms = 1000;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double threadCpuMs()
{
    timespec spent = {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
    return spent.tv_sec * 1e3 + spent.tv_nsec / 1e6;
}

// Stores `count` alarms of mixed kinds, every `snoozedEvery`-th one snoozed
// (none at 0); with `keepFiled` false they are stored only, as before a start.
void storeMixed(ZcAlarmManager* manager, int count, int snoozedEvery, bool keepFiled)
{
    for (int i = 0; i < count; ++i) {
        const int type = i % 9 + 1;
        const QString name = QStringLiteral("alarm %1").arg(i, 5, 10, QLatin1Char('0'));
        ZcAlarmInstance* instance = manager->createAlarm(name, type);
        applyAlarmOptions(instance->alarm(), BenchAlarms::optionsFor(type, i));
        if (type == ZaAlarm::Event)
            instance->addReminder(60);
        instance->setE_lastActive(ZcTimeSource::now().addDays(-1));
        if (snoozedEvery > 0 && i % snoozedEvery == 0)
            instance->setF_snoozeTime(5);
        instance->save();
        if (!keepFiled)
            manager->discardAlarm(name);
    }
}

int benchCheck(int expired, int kept)
{
    keepSystemTimeZone(); // as the program does: local times without a look at the zone file each
    // Before every stored date of the kept alarms: only the expired ones go.
    ZcTimeSource::setFixed(QDateTime(QDate(2026, 5, 15), QTime(9, 0)));
    ZcAlarmManager* manager = ZcAlarmManager::instance();
    QSqlDatabase db = QDjango::database();
    db.transaction();
    storeMixed(manager, kept, 10, false);
    for (int i = 0; i < expired; ++i) {
        const QDateTime passed = ZcTimeSource::now().addDays(-1 - i % 10).addSecs(-60 * (i % 600));
        const QString name = QStringLiteral("expired %1").arg(i, 5, 10, QLatin1Char('0'));
        ZcAlarmInstance* instance = manager->createAlarm(name, ZaAlarm::OnceAlarm);
        applyAlarmOptions(instance->alarm(), {{"Date", passed.date().toString(Qt::ISODate)},
                                              {"Time", passed.time().toString(QStringLiteral("HH:mm"))},
                                              {"AutoDelete", "true"}});
        instance->setE_lastActive(passed.addSecs(60)); // it rang
        instance->save();
        manager->discardAlarm(name);
    }
    db.commit();

    ZcAlarmManager checker;
    if (checker.loadAlarms() != expired + kept) {
        std::fprintf(stderr, "cannot read the stored alarms\n");
        return 1;
    }
    // Printed first: a trace of the system calls (strace -e trace=fdatasync,write)
    // shows the check's syncs after this line.
    std::printf("check: %d expired alarms that delete themselves beside %d kept\n", expired, kept);
    std::fflush(stdout);
    const double cpu = threadCpuMs();
    QElapsedTimer wall;
    wall.start();
    checker.on_skippedAlarmTimer_timeout();
    const double wallMs = wall.nsecsElapsed() / 1e6;
    const double cpuMs = threadCpuMs() - cpu;
    const int left = QDjangoQuerySet<ZcAlarmInstance>().count();
    std::printf("check: %.1f ms CPU, %.1f ms wall; %d rows left (aim: %d)\n", cpuMs, wallMs, left, kept);
    return left == kept ? 0 : 1;
}

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCA::Initializer crypto;
    const bool check = argc > 2 && QByteArray(argv[1]) == "check";
    const int ticks = argc > 1 && !check ? qMax(1, atoi(argv[1])) : 201;

    QTemporaryDir dir;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(dir.filePath(QStringLiteral("alarms.data")));
    if (!db.open()) {
        std::fprintf(stderr, "cannot open the database\n");
        return 1;
    }
    QDjango::setDatabase(db);
    ZcTimeSource::setFixed(QDateTime(QDate(2026, 6, 15), QTime(9, 0)));
    ZcAlarmManager* manager = ZcAlarmManager::instance();
    registerAlarmKinds(manager);
    manager->on_skippedAlarmTimer_timeout();
    if (check)
        return benchCheck(qMax(0, atoi(argv[2])), argc > 3 ? qMax(0, atoi(argv[3])) : 3000);

    db.transaction();
    storeMixed(manager, kAlarms, 0, true);
    db.commit();

    std::vector<double> loads;
    for (int run = 0; run < 5; ++run) {
        ZcAlarmManager loader;
        QElapsedTimer timer;
        timer.start();
        const int rows = loader.loadAlarms();
        loads.push_back(timer.nsecsElapsed() / 1e6);
        if (rows != kAlarms) {
            std::fprintf(stderr, "loaded %d rows\n", rows);
            return 1;
        }
    }

    // Quiet ticks: nothing falls due, as in almost every second of a day.
    std::vector<double> times;
    manager->on_alarmTimer_timeout();
    for (int i = 0; i < ticks; ++i) {
        ZcTimeSource::advance(1000);
        QElapsedTimer timer;
        timer.start();
        manager->on_alarmTimer_timeout();
        times.push_back(timer.nsecsElapsed() / 1e3);
    }

    std::printf("alarms: %d of mixed kinds\n", kAlarms);
    std::printf("load: %.1f ms (median of %zu; aim under 100 ms)\n", median(loads), loads.size());
    std::printf("tick: %.1f us (median of %d; aim under 100 us)\n", median(times), ticks);
    return 0;
}
