#ifndef ZADATETIMEALARM_H
#define ZADATETIMEALARM_H

#include "zaalarm.h"

#include <QDate>
#include <QTime>

// A kind that occurs once, at its date and time ("Date", "Time"); the
// one-off alarm and the event add their own values.
class ZaDateTimeAlarm : public ZaAlarm
{
    Q_OBJECT

public:
    explicit ZaDateTimeAlarm(QObject* parent = nullptr);

    // Date and time five minutes ahead, the minutes cut down to a multiple of five.
    void setDefaults() override;
    // The occurrence when `from` is null or earlier, else none. A time that
    // occurs twice is its first pass, or its second for an alarm made between
    // the two (madeAt).
    QDateTime nextAlarm(const QDateTime& from) const override;
    int lookBackSeconds() const override;
    bool showInCalendar() const override;
    // "Date" and "Time"; the kind's own values follow.
    bool serialize(ZcXmlSerializer* serializer) override;
    bool deserialize(ZcXmlSerializer* serializer) override;

    QDate date() const { return m_date; }
    // An invalid date or time leaves the value as it was.
    void setDate(const QDate& date);
    QTime time() const { return m_time; }
    void setTime(const QTime& time);

protected:
    void copyDateTime(const ZaDateTimeAlarm* source);

private:
    QDate m_date;
    QTime m_time;
};

#endif
