/*
 * Draws a world map that slides sideways until the chosen zone's band sits under a
 * half-transparent white band in the middle. setTimeZone works out the resting offset and runs the
 * time line from the current offset. Each eased step sets mapOffset through animate and repaints.
 * paintEvent tiles the picture three times from mapOffset.
 */
#include "zctimezonemap.h"

#include "zctimezone.h"

#include <QEasingCurve>
#include <QPainter>

namespace {

// The slide: one second, 30 frames, eased in and out.
const int kSlideMsecs = 1000;
const int kSlideFrames = 30;
// One hour of offset is a 25th of the picture's width.
const double kHourBands = 25.0;

}

ZcTimeZoneMap::ZcTimeZoneMap(QWidget* parent)
    : QLabel(parent),
      timeLine(kSlideMsecs)
{
    picture.load(QStringLiteral(":/Images/worldmap.png"));
    mapOffset = -picture.width();
    timeLine.setFrameRange(0, kSlideFrames);
    timeLine.setEasingCurve(QEasingCurve::InOutQuad);
    connect(&timeLine, &QTimeLine::valueChanged, this, &ZcTimeZoneMap::animate);
    setMinimumHeight(picture.height());
    setMaximumHeight(picture.height());
}

int ZcTimeZoneMap::restingOffset(int zoneId) const
{
    const double width = picture.width();
    const double height = picture.height();
    // Each hour shifts the strip by a 25th of the width. Example: a 1000 by 360 picture gives 1000
    // - 360/3.6 = 900, so offset 0 rests at -900 and +2 hours rests at -(80 + 900) = -980.
    return int(-(width / kHourBands * ZcTimeZone::utcOffset(zoneId) + (width - height / 3.6)));
}

void ZcTimeZoneMap::setTimeZone(int zoneId)
{
    if (timeLine.state() == QTimeLine::Running)
        timeLine.stop();
    // The distance is measured from where the strip is now, so a new choice made mid-slide carries
    // on from there without a jump.
    distance = restingOffset(zoneId) - mapOffset;
    start = mapOffset;
    timeLine.setCurrentTime(0);
    timeLine.start();
    zone = zoneId;
}

void ZcTimeZoneMap::animate(qreal value)
{
    mapOffset = start + int(distance * value);
    repaint();
}

void ZcTimeZoneMap::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        const int width = picture.width();
        for (int i = 0; i < 3; ++i)
            painter.drawPixmap(mapOffset + i * width, 0, picture);
        const int band = int(width / kHourBands);
        painter.setOpacity(0.5);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawRect(int(this->width() / 2.0 - band / 2.0), 0, band, height());
    }
    QLabel::paintEvent(event);
}
