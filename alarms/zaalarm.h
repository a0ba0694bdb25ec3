#ifndef ZAALARM_H
#define ZAALARM_H

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariant>

// An alarm kind: a recurrence rule that tells the next occurrence after a moment.
class ZaAlarm : public QObject
{
    Q_OBJECT

public:
    enum ZeAlarmType {
        OnceAlarm = 1,
        HourlyAlarm = 2,
        DailyAlarm = 3,
        WeeklyAlarm = 4,
        MonthlyAlarm = 5,
        AnnualyAlarm = 6,
        PeriodicAlarm = 7,
        Event = 8,
        Reminder = 9,
        Birthday = 10
    };

    enum ZeAlarmCategory {
        AlarmCategory = 1,
        EventCategory = 2,
        ReminderCategory = 4,
        BirthdayCategory = 8,
        AllCategories = 15
    };

    explicit ZaAlarm(QObject* parent = nullptr);
    ~ZaAlarm() override;

    // The earliest occurrence later than `from`; invalid when none is left.
    virtual QDateTime nextAlarm(const QDateTime& from) const = 0;
    virtual int type() const = 0;
    // Named values used by the engine; keys ignore letter case. The base
    // ignores every key and answers an invalid variant.
    virtual void setData(const QString& key, const QVariant& value);
    virtual QVariant data(const QString& key) const;
};

#endif
