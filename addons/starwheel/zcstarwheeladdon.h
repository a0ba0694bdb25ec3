#ifndef ZCSTARWHEELADDON_H
#define ZCSTARWHEELADDON_H

#include "zahourpaneaddon.h"

// The zodiac sign of the current local date: its picture and, with room for
// it, its name above.
class ZcStarwheelAddon : public ZaHourpaneAddon
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZiHourpaneAddon_iid)
    Q_INTERFACES(ZiHourpaneAddon)

public:
    ZcStarwheelAddon();

    ZiHourpaneAddon* createInstance() const override;

protected:
    int calculateWidth() const override;
    int calculateHeight() const override;
    QSize calendarSize(const QSize& slot) const override;
    void drawPicture(QPainter& painter, bool dropShadow) override;
};

#endif
