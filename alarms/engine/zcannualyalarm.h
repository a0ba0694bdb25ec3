#ifndef ZCANNUALYALARM_H
#define ZCANNUALYALARM_H

#include "zaalarm.h"

#include <QTime>

// Fires once a year on a chosen day of a chosen month.
class ZcAnnualyAlarm : public ZaAlarm
{
    Q_OBJECT

public:
    explicit ZcAnnualyAlarm(QObject* parent = nullptr);

    void setDefaults() override;
    void copyFrom(const ZaAlarm* other) override;
    ZaAlarm* clone() const override;
    QDateTime nextAlarm(const QDateTime& from) const override;
    QString description() const override;
    int type() const override;
    int lookBackSeconds() const override;
    bool autoDelete() const override;
    bool showInCalendar() const override;
    bool hasTasks() const override;
    bool serialize(ZcXmlSerializer* serializer) override;
    bool deserialize(ZcXmlSerializer* serializer) override;

    QTime time() const { return m_time; }
    // An invalid time leaves the value as it was.
    void setTime(const QTime& time);
    int day() const { return m_day; }
    // Index 0 January to 11 December.
    int monthIndex() const { return m_monthIndex; }
    // The month first (any other index gives January), then the day within
    // the month's length in a leap year.
    void setDayAndMonth(int day, int monthIndex);
    // The longest the month of `monthIndex` can be.
    static int daysInMonth(int monthIndex);

private:
    QTime m_time;
    int m_day = 1;
    int m_monthIndex = 0;
};

#endif
