/*
 * Counts a number of minutes on from a start moment. nextAlarm gives start plus minutes unless the
 * reminder is processed, has no start, or is asked from past that moment. setData and data reach
 * the fields by keys in any letter case, and title words the time left until the start in coarse
 * units.
 */
#include "zcreminder.h"

#include "zctimesource.h"
#include "zcxmlserializer.h"

ZcReminder::ZcReminder(QObject* parent)
    : ZaAlarm(parent)
{
}

void ZcReminder::setMinutes(int minutes)
{
    // For example, 0 becomes 1 and 200000 becomes 99999.
    m_minutes = qBound(1, minutes, 99999);
}

const QIcon& ZcReminder::icon() const
{
    return iconFrom(QStringLiteral(":/Images/ReminderIcon_16.png"));
}

void ZcReminder::setDefaults()
{
    // The start is now, so with 5 minutes the reminder comes five minutes from now.
    m_start = ZcTimeSource::localAt(ZcTimeSource::currentMSecsSinceEpoch());
    m_minutes = 5;
    m_description = tr("It's time to ...");
    m_processed = false;
}

void ZcReminder::copyFrom(const ZaAlarm* other)
{
    const auto* source = qobject_cast<const ZcReminder*>(other);
    if (!source || source == this)
        return;
    m_start = source->m_start;
    m_minutes = source->m_minutes;
    m_description = source->m_description;
    m_processed = source->m_processed;
}

ZaAlarm* ZcReminder::clone() const
{
    auto* copy = new ZcReminder();
    copy->copyFrom(this);
    return copy;
}

QDateTime ZcReminder::nextAlarm(const QDateTime& from) const
{
    // Once processed, a reminder yields no further occurrence.
    if (m_processed || !m_start.isValid())
        return QDateTime();
    const QDateTime occurrence = ZcTimeSource::localAt(m_start.toMSecsSinceEpoch() + qint64(m_minutes) * 60000);
    // An invalid `from` returns the occurrence whether or not it has passed; a `from` equal to the
    // occurrence still returns it.
    if (from.isValid() && from > occurrence)
        return QDateTime();
    return occurrence;
}

QString ZcReminder::description() const
{
    return tr("Remind in ") + QString::number(m_minutes) + tr(" min.");
}

int ZcReminder::type() const { return Reminder; }

void ZcReminder::setData(const QString& key, const QVariant& value)
{
    // Keys are lowercased before matching, so "Minutes" and "MINUTES" both reach the minutes;
    // unknown keys are ignored.
    const QString name = key.toLower();
    if (name == QLatin1String("date-time"))
        m_start = value.toDateTime();
    else if (name == QLatin1String("minutes"))
        setMinutes(value.toInt());
    else if (name == QLatin1String("description"))
        m_description = value.toString();
    else if (name == QLatin1String("processed"))
        m_processed = value.toBool();
}

// Only "title" is read-only; it is worked out anew on each call.
QVariant ZcReminder::data(const QString& key) const
{
    const QString name = key.toLower();
    if (name == QLatin1String("date-time"))
        return m_start;
    if (name == QLatin1String("minutes"))
        return m_minutes;
    if (name == QLatin1String("description"))
        return m_description;
    if (name == QLatin1String("processed"))
        return m_processed;
    if (name == QLatin1String("title"))
        return title();
    return QVariant();
}

QString ZcReminder::title() const
{
    // A start that has passed (or none) leaves less than a minute.
    const qint64 minutes =
        m_start.isValid() ? (m_start.toMSecsSinceEpoch() - ZcTimeSource::currentMSecsSinceEpoch()) / 60000 : 0;
    // The count runs to the start, not to start plus minutes. Integer division cuts toward zero,
    // so 59 seconds ahead or any past start gives 0.
    if (minutes <= 0)
        return tr("Less than a minute left");
    if (minutes < 60)
        return tr("About %n minute(s) left", nullptr, int(minutes));
    // For example, 90 minutes gives 90 / 60 = 1 hour and 1500 minutes gives 1 day.
    if (minutes < 1440)
        return tr("About %n hour(s) left", nullptr, int(minutes / 60));
    if (minutes < 10080)
        return tr("About %n day(s) left", nullptr, int(minutes / 1440));
    // Clamped so the count passed to tr fits an int.
    return tr("About %n week(s) left", nullptr, int(qMin<qint64>(minutes / 10080, INT_MAX)));
}

int ZcReminder::lookBackSeconds() const { return 1; }
bool ZcReminder::autoDelete() const { return true; }
bool ZcReminder::showInCalendar() const { return true; }
bool ZcReminder::hasTasks() const { return false; }

bool ZcReminder::serialize(ZcXmlSerializer* serializer)
{
    serializer->setValue(QStringLiteral("Minutes"), m_minutes);
    serializer->setValue(QStringLiteral("Description"), m_description);
    serializer->setValue(QStringLiteral("StartDateTime"), m_start);
    serializer->setValue(QStringLiteral("Processed"), m_processed);
    return true;
}

bool ZcReminder::deserialize(ZcXmlSerializer* serializer)
{
    // A missing value reads as 0 and is brought up to 1 minute.
    setMinutes(serializer->value(QStringLiteral("Minutes")).toInt());
    m_description = serializer->value(QStringLiteral("Description")).toString();
    m_start = serializer->value(QStringLiteral("StartDateTime")).toDateTime();
    m_processed = serializer->value(QStringLiteral("Processed")).toBool();
    return true;
}
