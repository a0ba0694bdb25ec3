// Times the alarm engine with 1,000 stored alarms of mixed kinds: one tick
// (median over the ticks) and the load of every row at start-up.
// Usage: bench_alarms [ticks]   (default 201)

#include "alarmoptions.h"
#include "benchalarms.h"
#include "registeralarmkinds.h"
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

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const int kAlarms = 1000;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCA::Initializer crypto;
    const int ticks = argc > 1 ? qMax(1, atoi(argv[1])) : 201;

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

    db.transaction();
    for (int i = 0; i < kAlarms; ++i) {
        const int type = i % 9 + 1;
        ZcAlarmInstance* instance = manager->createAlarm(QStringLiteral("alarm %1").arg(i, 4, 10, QLatin1Char('0')), type);
        applyAlarmOptions(instance->alarm(), BenchAlarms::optionsFor(type, i));
        if (type == ZaAlarm::Event)
            instance->addReminder(60);
        instance->setE_lastActive(ZcTimeSource::now().addDays(-1));
        instance->save();
    }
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
