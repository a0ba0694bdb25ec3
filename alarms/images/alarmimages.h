#ifndef ALARMIMAGES_H
#define ALARMIMAGES_H

// Registers the alarm windows' compiled-in pictures (":/Images/..."); cheap
// to call again.
void initAlarmImages();

#endif
