/*
 * Hands the manager ten alarm prototypes, from the once alarm to the birthday, each one created
 * here with new.
 */
#include "registeralarmkinds.h"

#include "zcalarmmanager.h"
#include "zcannualyalarm.h"
#include "zcbirthday.h"
#include "zcdailyalarm.h"
#include "zcevent.h"
#include "zchourlyalarm.h"
#include "zcmonthlyalarm.h"
#include "zconcealarm.h"
#include "zcperiodicalarm.h"
#include "zcreminder.h"
#include "zcweeklyalarm.h"

void registerAlarmKinds(ZcAlarmManager* manager)
{
    // The manager receives them in this order, so any listing it makes of the kinds follows it.
    manager->registerAlarmPrototype(new ZcOnceAlarm());
    manager->registerAlarmPrototype(new ZcHourlyAlarm());
    manager->registerAlarmPrototype(new ZcDailyAlarm());
    manager->registerAlarmPrototype(new ZcWeeklyAlarm());
    manager->registerAlarmPrototype(new ZcMonthlyAlarm());
    manager->registerAlarmPrototype(new ZcAnnualyAlarm());
    manager->registerAlarmPrototype(new ZcPeriodicAlarm());
    manager->registerAlarmPrototype(new ZcEvent());
    manager->registerAlarmPrototype(new ZcReminder());
    manager->registerAlarmPrototype(new ZcBirthday());
}
