/*
 * Builds the brush-stamp editor frame and streams a stamp's position, size, angle and colours in
 * that fixed order; reading clamps a size that is out of range.
 */
#include "zcadobedrawingframe.h"

#include "zcadobebrush.h"

#include <QDataStream>

ZcAdobeDrawingFrame::ZcAdobeDrawingFrame(QWidget* parent)
    : QFrame(parent)
{
}

ZcAdobeDrawingFrame::~ZcAdobeDrawingFrame() = default;

QDataStream& operator<<(QDataStream& out, const ZcAdobeDrawingFrame::ZsLocation& location)
{
    out << location.position << location.size << location.angle << location.startColor << location.endColor;
    return out;
}

QDataStream& operator>>(QDataStream& in, ZcAdobeDrawingFrame::ZsLocation& location)
{
    in >> location.position >> location.size >> location.angle >> location.startColor >> location.endColor;
    // A damaged record therefore cannot ask for a huge stamp image.
    if (location.size < 0 || location.size > ZcAdobeBrush::maxSide)
        location.size = 0;
    return in;
}
