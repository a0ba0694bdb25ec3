#ifndef ZODIACIMAGES_H
#define ZODIACIMAGES_H

#include "taskimages.h"

// The twelve zodiac pictures of the Star Wheel add-on, 130 x 130 ("Aries.png" ...).
QList<ZsDrawnPicture> zodiacPictures();

#endif
