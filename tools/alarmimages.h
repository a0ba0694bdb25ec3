#ifndef ALARMIMAGES_H
#define ALARMIMAGES_H

#include "taskimages.h"

// The pictures of the alarm dialog, the Alarms page and the avatar tiles
// (":/Images/...").
QList<ZsDrawnPicture> alarmPictures();

#endif
