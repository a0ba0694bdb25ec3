/*
 * Registers the alarm images resource only once, however often initAlarmImages is called.
 */
#include "alarmimages.h"

#include <QtGlobal>

static void registerAlarmImages()
{
    Q_INIT_RESOURCE(alarmimages);
}

void initAlarmImages()
{
    static const bool registered = (registerAlarmImages(), true);
    Q_UNUSED(registered)
}
