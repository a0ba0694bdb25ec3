#ifndef ZCRAMGAUGEADDON_H
#define ZCRAMGAUGEADDON_H

#include "zagaugeaddon.h"

// The share of physical memory in use, from MemTotal and MemAvailable of
// /proc/meminfo ($QUILLET_PROC_MEMINFO for a test).
class ZcRamgaugeAddon : public ZaGaugeAddon
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZiHourpaneAddon_iid)
    Q_INTERFACES(ZiHourpaneAddon)

public:
    ZcRamgaugeAddon();

    ZiHourpaneAddon* createInstance() const override;

protected:
    int sample() override;
    QString label() const override;
};

#endif
