#ifndef ZCHOURLYALARM_H
#define ZCHOURLYALARM_H

#include "zawindowedalarm.h"

// Fires every hour at a number of minutes after the full hour, optionally
// only inside a window of the day.
class ZcHourlyAlarm : public ZaWindowedAlarm
{
    Q_OBJECT

public:
    explicit ZcHourlyAlarm(QObject* parent = nullptr);

    void setDefaults() override;
    ZaAlarm* clone() const override;
    QDateTime nextAlarm(const QDateTime& from) const override;
    int type() const override;
    int maximumMinutes() const override;

protected:
    QString minutesKey() const override;
    QString minutesPrefix() const override;
};

#endif
