#ifndef TESTBRUSH_H
#define TESTBRUSH_H

#include "zcadobebrush.h"

// 8 x 6 samples of every strength, so that scaling and rotation show.
inline ZcAdobeBrush::ZsBrush testBrush()
{
    ZcAdobeBrush::ZsBrush brush;
    brush.width = 8;
    brush.height = 6;
    for (int i = 0; i < brush.width * brush.height; ++i)
        brush.data.append(char((i * 53 + 40) % 256));
    return brush;
}

#endif
