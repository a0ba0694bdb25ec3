#ifndef ALARMUITEST_H
#define ALARMUITEST_H

#include "testsupport.h"
#include "zaalarm.h"
#include "zcalarmmanager.h"

#include <QLocale>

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

#endif
