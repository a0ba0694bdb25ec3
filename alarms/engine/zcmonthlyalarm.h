#ifndef ZCMONTHLYALARM_H
#define ZCMONTHLYALARM_H

#include "zaalarm.h"

#include <QTime>

// Fires once a month on a chosen day (the last day of a shorter month).
class ZcMonthlyAlarm : public ZaAlarm
{
    Q_OBJECT

public:
    explicit ZcMonthlyAlarm(QObject* parent = nullptr);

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
    // Brought within 1 and 31.
    void setDay(int day);

private:
    // The alarm's day of that month: its last where the month is shorter.
    QDate dayIn(int year, int month) const;

    QTime m_time;
    int m_day = 1;
};

#endif
