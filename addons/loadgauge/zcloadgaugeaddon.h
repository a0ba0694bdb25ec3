#ifndef ZCLOADGAUGEADDON_H
#define ZCLOADGAUGEADDON_H

#include "zagaugeaddon.h"

#include <optional>

// The processor load of the whole machine over the last second, from the
// "cpu" line of /proc/stat ($QUILLET_PROC_STAT for a test). The first sample
// has nothing to compare with and shows 0 %.
class ZcLoadgaugeAddon : public ZaGaugeAddon
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZiHourpaneAddon_iid)
    Q_INTERFACES(ZiHourpaneAddon)

public:
    ZcLoadgaugeAddon();

    ZiHourpaneAddon* createInstance() const override;

protected:
    int sample() override;
    QString label() const override;

private:
    struct ZsCpuTimes {
        quint64 busy = 0;
        quint64 total = 0;
    };

    static std::optional<ZsCpuTimes> readCpuTimes();

    std::optional<ZsCpuTimes> m_previous;
};

#endif
