/*
 * Holds a number of minutes, a flag and a begin-to-end time window for subclasses, which supply
 * the stored key and the description prefix of the minutes. The flag decides whether description
 * shows the window. deserialize goes through the setters, so minutes are clamped and invalid times
 * keep the earlier values, while LimitTime is read directly.
 */
#include "zawindowedalarm.h"

#include "zctimesource.h"
#include "zcxmlserializer.h"

ZaWindowedAlarm::ZaWindowedAlarm(QObject* parent)
    : ZaAlarm(parent)
    , m_beginTime(0, 0)
    , m_endTime(0, 0)
{
}

void ZaWindowedAlarm::setDefaults()
{
    const int hour = ZcTimeSource::now().time().hour();
    m_beginTime = QTime(hour, 0);
    // At 23:40 the window becomes 23:00 to (23 + 1) % 24 = 0, that is 00:00, so the end can come
    // before the begin.
    m_endTime = QTime((hour + 1) % 24, 0);
    m_limitTime = false;
}

void ZaWindowedAlarm::setMinutes(int minutes)
{
    // With the base maximum of 99, a value of 150 becomes 99 and -5 becomes 0; a subclass can
    // override maximumMinutes.
    m_minutes = qBound(0, minutes, maximumMinutes());
}

int ZaWindowedAlarm::maximumMinutes() const { return 99; }

void ZaWindowedAlarm::setBeginTime(const QTime& time)
{
    if (time.isValid())
        m_beginTime = time;
}

void ZaWindowedAlarm::setEndTime(const QTime& time)
{
    if (time.isValid())
        m_endTime = time;
}

void ZaWindowedAlarm::copyFrom(const ZaAlarm* other)
{
    const auto* source = qobject_cast<const ZaWindowedAlarm*>(other);
    // A null source, the alarm itself or a different kind leaves every value unchanged.
    if (!source || source == this || source->type() != type())
        return;
    m_minutes = source->m_minutes;
    m_limitTime = source->m_limitTime;
    m_beginTime = source->m_beginTime;
    m_endTime = source->m_endTime;
}

QString ZaWindowedAlarm::description() const
{
    QString text = minutesPrefix() + QString::number(m_minutes);
    if (m_limitTime)
        text += tr(" Time: ") + shortTime(m_beginTime) + QStringLiteral(" - ") + shortTime(m_endTime);
    return text;
}

int ZaWindowedAlarm::lookBackSeconds() const { return 60; }
bool ZaWindowedAlarm::autoDelete() const { return false; }
bool ZaWindowedAlarm::showInCalendar() const { return false; }
bool ZaWindowedAlarm::hasTasks() const { return true; }

bool ZaWindowedAlarm::serialize(ZcXmlSerializer* serializer)
{
    serializer->setValue(minutesKey(), m_minutes);
    serializer->setValue(QStringLiteral("LimitTime"), m_limitTime);
    serializer->setValue(QStringLiteral("BeginTime"), m_beginTime);
    serializer->setValue(QStringLiteral("EndTime"), m_endTime);
    return true;
}

bool ZaWindowedAlarm::deserialize(ZcXmlSerializer* serializer)
{
    // A missing key converts to 0 minutes and to false for LimitTime.
    setMinutes(serializer->value(minutesKey()).toInt());
    m_limitTime = serializer->value(QStringLiteral("LimitTime")).toBool();
    setBeginTime(serializer->value(QStringLiteral("BeginTime")).toTime());
    setEndTime(serializer->value(QStringLiteral("EndTime")).toTime());
    return true;
}
