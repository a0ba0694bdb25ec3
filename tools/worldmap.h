#ifndef WORLDMAP_H
#define WORLDMAP_H

#include <QImage>

// The time-zone picker's world map strip, 480 x 120: one hour of offset is a
// 25th of its width, so the strip rests on each zone's band exactly; the
// spare 25th is open sea at the date line.
QImage worldMap();

#endif
