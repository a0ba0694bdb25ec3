#ifndef ZAALARM_H
#define ZAALARM_H

#include "zixmlserializeable.h"

#include <QDateTime>
#include <QIcon>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QString>
#include <QVariant>

#include <functional>

// An alarm kind: a recurrence rule that tells the next occurrence after a
// moment. Concrete kinds keep their settings as plain values; the options
// form of the ui reads them in and writes them back. They reach the engine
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

    // Puts the kind's default settings in place.
    virtual void setDefaults() = 0;
    // Copies the settings of `other` when it is of the same class.
    virtual void copyFrom(const ZaAlarm* other) = 0;
    // A new parentless kind of the same class with these settings.
    virtual ZaAlarm* clone() const = 0;
    // The earliest occurrence later than `from`; invalid when none is left.
    virtual QDateTime nextAlarm(const QDateTime& from) const = 0;
    virtual QString description() const = 0;
    // Empty for the seven alarm kinds; built on first use.
    virtual const QIcon& icon() const;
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

    // The translated display name of type(); empty for an unknown id.
    QString typeName() const;
    static QString typeName(int type);

    // Type 8 needs bit 2, 9 bit 4, 10 bit 8, any other id bit 1.
    static bool matchesCategory(int type, int mask);

    // The local date-time of `date` at `time`. A time in a spring-forward gap
    // moves forward by the gap; a time that occurs twice gives the first one,
    // with its offset from UTC as ZcTimeSource::localAt gives it.
    static QDateTime localDateTime(const QDate& date, const QTime& time);

    // The same, for an alarm made at `made`: a time that occurs twice is its
    // second pass where `made` lies after the first and not after the second,
    // when the time is still ahead on the clock (invalid: made before both),
    // unless that wall time is in `fired` (wallMsecs): an occurrence that
    // fired is not met again.
    static QDateTime localDateTime(const QDate& date, const QTime& time, const QDateTime& made,
                                   const QSet<qint64>& fired = QSet<qint64>());
    // The wall date and time a moment shows, read as UTC: ms since the epoch.
    static qint64 wallMsecs(qint64 moment);
    // Whether the clocks show that wall time (wallMsecs) twice.
    static bool isShownTwice(qint64 wall);

    // When the alarm was made or last changed, which decides the pass of a
    // wall time the clocks show twice (localDateTime above). Invalid, as
    // after construction: made before any pass. The instance that owns the
    // kind sets it; clones and copies do not take it.
    void setMadeAt(const QDateTime& moment);
    QDateTime madeAt() const { return m_madeAt; }
    // The wall times (wallMsecs) of the occurrences that fired where the
    // clocks show them twice: such a time has no second pass, whatever
    // madeAt() says. Set as madeAt() is.
    void setFiredWallTimes(const QSet<qint64>& walls);
    const QSet<qint64>& firedWallTimes() const { return m_firedWallTimes; }

    // The limits of the date and time values the options forms can hold:
    // a value is brought within them as the form would.
    static QDate boundedDate(const QDate& date);
    // Pictures need the gui application; the engine runs without one too.
    static bool canDrawPictures();

public slots:
    virtual void retranslateUi();

protected:
    // The settings' texts in the default locale's short formats.
    static QString shortTime(const QTime& time);
    static QString shortDate(const QDate& date);
    // The local date and time of day `seconds` from now, the minutes cut
    // down to a multiple of `minuteStep` and the seconds dropped.
    static QPair<QDate, QTime> roundedAhead(int seconds, int minuteStep);
    // The icon of `file`, loaded on the first call; empty without the gui application.
    const QIcon& iconFrom(const QString& file) const;
    // The occurrence of `date` at `time` for this alarm: localDateTime as
    // madeAt() and firedWallTimes() meet it.
    QDateTime occurrenceOn(const QDate& date, const QTime& time) const;

    // The earliest moment later than `from` (or equal to it, with `orAt`)
    // among those `onDate` gives for the dates `nextDate` leads to: nextDate(d)
    // is the first date on or after d that may hold one (invalid: none),
    // onDate(d) that date's moment (its earliest one after `from` where it
    // has several; invalid: none). The dates run from the day before the wall
    // date of `from`, as clocks put back over midnight show a date again, to
    // `daysAhead` days after it and one more: a date shown again may have had
    // its moment before `from`. Past the first answer, a later date is looked
    // at while its moments could still lie before it.
    static QDateTime earliestOnDates(const QDateTime& from, bool orAt, int daysAhead,
                                     const std::function<QDate(const QDate&)>& nextDate,
                                     const std::function<QDateTime(const QDate&)>& onDate);

private:
    mutable QIcon m_icon;
    QDateTime m_madeAt;
    QSet<qint64> m_firedWallTimes;
};

#endif
