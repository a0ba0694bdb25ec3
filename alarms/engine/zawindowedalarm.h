#ifndef ZAWINDOWEDALARM_H
#define ZAWINDOWEDALARM_H

#include "zaalarm.h"

#include <QTime>

// The values shared by the hourly and the periodic kinds: one number of
// minutes and an optional window of the day (begin and end times).
class ZaWindowedAlarm : public ZaAlarm
{
    Q_OBJECT

public:
    explicit ZaWindowedAlarm(QObject* parent = nullptr);

    void setDefaults() override;
    void copyFrom(const ZaAlarm* other) override;
    QString description() const override;
    int lookBackSeconds() const override;
    bool autoDelete() const override;
    bool showInCalendar() const override;
    bool hasTasks() const override;
    bool serialize(ZcXmlSerializer* serializer) override;
    bool deserialize(ZcXmlSerializer* serializer) override;

    int minutes() const { return m_minutes; }
    // Brought within 0 and maximumMinutes().
    void setMinutes(int minutes);
    virtual int maximumMinutes() const;
    bool limitTime() const { return m_limitTime; }
    void setLimitTime(bool limit) { m_limitTime = limit; }
    QTime beginTime() const { return m_beginTime; }
    QTime endTime() const { return m_endTime; }
    // An invalid time leaves the value as it was.
    void setBeginTime(const QTime& time);
    void setEndTime(const QTime& time);

protected:
    // The stored key and the description's prefix of the minutes.
    virtual QString minutesKey() const = 0;
    virtual QString minutesPrefix() const = 0;

private:
    int m_minutes = 0;
    bool m_limitTime = false;
    QTime m_beginTime;
    QTime m_endTime;
};

#endif
