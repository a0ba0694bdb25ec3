#ifndef ALARMUITEST_H
#define ALARMUITEST_H

#include "testsupport.h"
#include "zaalarm.h"
#include "zcalarminstance.h"
#include "zcalarmmanager.h"

#include <QLocale>
#include <algorithm>

// The start of an alarm window test: the pictures, a database in HOME,
// English (United States) texts and formats; the start-up check is spent.
inline bool startAlarmUiTest()
{
    TestSupport::initResources();
    if (!TestSupport::openDatabase(QStringLiteral("alarms.data")))
        return false;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ZcAlarmManager::instance()->on_skippedAlarmTimer_timeout();
    return true;
}

inline void removeAllAlarms()
{
    ZcAlarmManager* manager = ZcAlarmManager::instance();
    while (manager->alarmCount(ZaAlarm::AllCategories) > 0)
        manager->removeAlarm(manager->alarmAt(0, ZaAlarm::AllCategories));
}

// A stored alarm of a registered kind with the kind's defaults.
inline ZcAlarmInstance* addDefaultAlarm(const QString& name, int type)
{
    ZcAlarmManager* manager = ZcAlarmManager::instance();
    ZcAlarmInstance* instance = manager->createAlarm(name, type);
    ZaAlarm* kind = manager->alarmPrototype(type);
    kind->setDefaults();
    manager->setAlarm(instance, kind);
    return instance;
}

// The minutes of the instance's sub-reminders, smallest first.
inline QList<int> reminderMinutes(const ZcAlarmInstance* instance)
{
    QList<int> minutes;
    for (const ZaAlarm* reminder : instance->reminders())
        minutes << reminder->data(QStringLiteral("minutes")).toInt();
    std::sort(minutes.begin(), minutes.end());
    return minutes;
}

#endif
