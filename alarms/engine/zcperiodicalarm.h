#ifndef ZCPERIODICALARM_H
#define ZCPERIODICALARM_H

#include "zawindowedalarm.h"

// Fires at a fixed step of minutes counted from midnight, or from the begin
// of a window of the day up to its end.
class ZcPeriodicAlarm : public ZaWindowedAlarm
{
    Q_OBJECT

public:
    explicit ZcPeriodicAlarm(QObject* parent = nullptr);

    void setDefaults() override;
    ZaAlarm* clone() const override;
    QDateTime nextAlarm(const QDateTime& from) const override;
    int type() const override;

protected:
    QString minutesKey() const override;
    QString minutesPrefix() const override;

private:
    // The earliest step of `date` after the reference (ms since the epoch),
    // the window and step in ms; invalid: none. The first works it out for
    // the offsets in force, the second makes every step a moment.
    QDateTime firstStepOn(const QDate& date, qint64 fromMsecs, qint64 begin, qint64 end, qint64 stepMsecs) const;
    QDateTime stepwiseOn(const QDate& date, qint64 fromMsecs, qint64 begin, qint64 end, qint64 stepMsecs) const;
};

#endif
