/*
 * A single date-and-time alarm built on ZaDateTimeAlarm, plus a flag for whether it is removed
 * after firing. setDefaults turns the flag on, copyFrom carries it with the date and time, and it
 * is stored under "AutoDelete" after the base values.
 */
#include "zconcealarm.h"

#include "zcxmlserializer.h"

ZcOnceAlarm::ZcOnceAlarm(QObject* parent)
    : ZaDateTimeAlarm(parent)
{
}

void ZcOnceAlarm::setDefaults()
{
    ZaDateTimeAlarm::setDefaults();
    // The member starts false, so only an alarm that has been given defaults starts with removal
    // on.
    m_autoDelete = true;
}

void ZcOnceAlarm::copyFrom(const ZaAlarm* other)
{
    const auto* source = qobject_cast<const ZcOnceAlarm*>(other);
    if (!source || source == this)
        return;
    copyDateTime(source);
    m_autoDelete = source->m_autoDelete;
}

ZaAlarm* ZcOnceAlarm::clone() const
{
    auto* copy = new ZcOnceAlarm();
    copy->copyFrom(this);
    return copy;
}

QString ZcOnceAlarm::description() const
{
    // Gives "Date: <short date>, Time: <short time>" with a trailing space.
    return tr("Date: ") + shortDate(date()) + QStringLiteral(", ") + tr("Time: ") + shortTime(time())
        + QLatin1Char(' ');
}

int ZcOnceAlarm::type() const { return OnceAlarm; }
bool ZcOnceAlarm::autoDelete() const { return m_autoDelete; }
bool ZcOnceAlarm::hasTasks() const { return true; }

bool ZcOnceAlarm::serialize(ZcXmlSerializer* serializer)
{
    ZaDateTimeAlarm::serialize(serializer);
    serializer->setValue(QStringLiteral("AutoDelete"), m_autoDelete);
    return true;
}

bool ZcOnceAlarm::deserialize(ZcXmlSerializer* serializer)
{
    ZaDateTimeAlarm::deserialize(serializer);
    // A missing value reads as false, keeping the alarm after it fires.
    m_autoDelete = serializer->value(QStringLiteral("AutoDelete")).toBool();
    return true;
}
