/*
 * Writes a brush stamp's five fields in a fixed order and reads them back, resetting an
 * out-of-range size.
 */
#include "zsbrushlocation.h"

#include "zcadobebrush.h"

#include <QDataStream>

QDataStream& operator<<(QDataStream& out, const ZsBrushLocation& location)
{
    // The field order here must match operator>> exactly, or stored stamps read back shifted.
    out << location.position << location.size << location.angle << location.startColor << location.endColor;
    return out;
}

QDataStream& operator>>(QDataStream& in, ZsBrushLocation& location)
{
    in >> location.position >> location.size >> location.angle >> location.startColor >> location.endColor;
    // Only the size is checked; position, angle and colours stay as they were read.
    if (location.size < 0 || location.size > ZcAdobeBrush::maxSide)
        location.size = 0;
    return in;
}
