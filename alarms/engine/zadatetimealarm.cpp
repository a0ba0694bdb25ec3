/*
 * Keeps one date and one time and turns them into a single occurrence through occurrenceOn. The
 * setters drop invalid values and pass the date through boundedDate, and deserialize reuses them,
 * so stored values follow the same rules. nextAlarm gives that one occurrence until `from` reaches
 * it, and nothing after.
 */
#include "zadatetimealarm.h"

#include "zcxmlserializer.h"

ZaDateTimeAlarm::ZaDateTimeAlarm(QObject* parent)
    : ZaAlarm(parent)
    , m_date(2000, 1, 1)
    , m_time(0, 0)
{
}

void ZaDateTimeAlarm::setDefaults()
{
    const QPair<QDate, QTime> ahead = roundedAhead(300, 5);
    setDate(ahead.first);
    setTime(ahead.second);
}

void ZaDateTimeAlarm::setDate(const QDate& date)
{
    if (date.isValid())
        m_date = boundedDate(date);
}

void ZaDateTimeAlarm::setTime(const QTime& time)
{
    if (time.isValid())
        m_time = time;
}

void ZaDateTimeAlarm::copyDateTime(const ZaDateTimeAlarm* source)
{
    // Copies the values as they are, without the setters' checks; `source` must not be null.
    m_date = source->m_date;
    m_time = source->m_time;
}

QDateTime ZaDateTimeAlarm::nextAlarm(const QDateTime& from) const
{
    const QDateTime occurrence = occurrenceOn(m_date, m_time);
    // Once `from` is at or past the occurrence there is no later one, so the alarm never repeats.
    if (from.isNull() || from < occurrence)
        return occurrence;
    return QDateTime();
}

int ZaDateTimeAlarm::lookBackSeconds() const { return 1; }
bool ZaDateTimeAlarm::showInCalendar() const { return true; }

bool ZaDateTimeAlarm::serialize(ZcXmlSerializer* serializer)
{
    serializer->setValue(QStringLiteral("Date"), m_date);
    serializer->setValue(QStringLiteral("Time"), m_time);
    return true;
}

bool ZaDateTimeAlarm::deserialize(ZcXmlSerializer* serializer)
{
    // A missing or unreadable value converts to an invalid date or time, which the setter ignores,
    // so the value kept is the constructor's or the earlier one.
    setDate(serializer->value(QStringLiteral("Date")).toDate());
    setTime(serializer->value(QStringLiteral("Time")).toTime());
    return true;
}
