#ifndef ZCDAILYALARM_H
#define ZCDAILYALARM_H

#include "zaalarm.h"

#include <QTime>

// Fires at one time of day on every chosen day of the week.
class ZcDailyAlarm : public ZaAlarm
{
    Q_OBJECT

public:
    explicit ZcDailyAlarm(QObject* parent = nullptr);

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
    // `day` 1 Monday to 7 Sunday; any other day is off.
    bool isDayChecked(int day) const;
    void setDayChecked(int day, bool checked);

private:
    QTime m_time;
    // Bit d - 1 for weekday d.
    quint8 m_days = 0;
};

#endif
