#ifndef ZCWEEKLYALARM_H
#define ZCWEEKLYALARM_H

#include "zaalarm.h"

#include <QTime>

// Fires once a week, on one chosen weekday at one time of day.
class ZcWeeklyAlarm : public ZaAlarm
{
    Q_OBJECT

public:
    explicit ZcWeeklyAlarm(QObject* parent = nullptr);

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
    // Index 0 Monday to 6 Sunday; any other index gives 0.
    int dayIndex() const { return m_dayIndex; }
    void setDayIndex(int index);

private:
    QTime m_time;
    int m_dayIndex = 0;
};

#endif
