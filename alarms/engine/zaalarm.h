#ifndef ZAALARM_H
#define ZAALARM_H

#include "zixmlserializeable.h"

#include <QDateTime>
#include <QIcon>
#include <QObject>
#include <QString>
#include <QVariant>

class QWidget;

// An alarm kind: a recurrence rule that tells the next occurrence after a
// moment. Concrete kinds keep their settings in the editors of their options
// form and nowhere else; they live in the kinds library and reach the engine
// as prototypes registered with the alarm manager.
class ZaAlarm : public QObject, public ZiXmlSerializeable
{
    Q_OBJECT
    Q_INTERFACES(ZiXmlSerializeable)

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
    Q_ENUM(ZeAlarmType)

    enum ZeAlarmCategory {
        AlarmCategory = 1,
        EventCategory = 2,
        ReminderCategory = 4,
        BirthdayCategory = 8,
        AllCategories = 15
    };
    Q_ENUM(ZeAlarmCategory)

    explicit ZaAlarm(QObject* parent = nullptr);
    ~ZaAlarm() override;

    // Puts the kind's default settings into its form.
    virtual void setDefaults() = 0;
    // Copies the settings of `other` when it is of the same class.
    virtual void copyFrom(const ZaAlarm* other) = 0;
    // A new parentless kind of the same class with these settings.
    virtual ZaAlarm* clone() const = 0;
    // The earliest occurrence later than `from`; invalid when none is left.
    virtual QDateTime nextAlarm(const QDateTime& from) const = 0;
    virtual QString description() const = 0;
    virtual const QIcon& icon() const = 0;
    virtual int type() const = 0;
    // Named values used by the engine; keys ignore letter case. The base
    // ignores every key and answers an invalid variant.
    virtual void setData(const QString& key, const QVariant& value);
    virtual QVariant data(const QString& key) const;
    // How long an occurrence may lie in the past and still fire at the tick.
    virtual int lookBackSeconds() const = 0;
    virtual bool autoDelete() const = 0;
    virtual bool showInCalendar() const = 0;
    virtual bool hasTasks() const = 0;
    // The options form, owned by the kind.
    virtual QWidget* optionsWidget() const = 0;

    // The translated display name of type(); empty for an unknown id.
    QString typeName() const;
    static QString typeName(int type);

    // Type 8 needs bit 2, 9 bit 4, 10 bit 8, any other id bit 1.
    static bool matchesCategory(int type, int mask);

    // The local date-time of `date` at `time`. A time in a spring-forward gap
    // moves forward by the gap; a time that occurs twice gives the first one.
    static QDateTime localDateTime(const QDate& date, const QTime& time);

public slots:
    virtual void retranslateUi();
};

#endif
