/*
 * A dated appointment whose date and time come from ZaDateTimeAlarm, with only a description text
 * added. That text is copied with the date and time, stored under "Description" after the base
 * values, and shown as the alarm's description.
 */
#include "zcevent.h"

#include "zcxmlserializer.h"

ZcEvent::ZcEvent(QObject* parent)
    : ZaDateTimeAlarm(parent)
{
}

void ZcEvent::setDefaults()
{
    ZaDateTimeAlarm::setDefaults();
    m_description.clear();
}

void ZcEvent::copyFrom(const ZaAlarm* other)
{
    const auto* source = qobject_cast<const ZcEvent*>(other);
    if (!source || source == this)
        return;
    // The base part copies the date and time first; the description follows.
    copyDateTime(source);
    m_description = source->m_description;
}

ZaAlarm* ZcEvent::clone() const
{
    auto* copy = new ZcEvent();
    copy->copyFrom(this);
    return copy;
}

QString ZcEvent::description() const
{
    return m_description;
}

const QIcon& ZcEvent::icon() const
{
    return iconFrom(QStringLiteral(":/Images/EventIcon_16.png"));
}

int ZcEvent::type() const { return Event; }
bool ZcEvent::autoDelete() const { return true; }
bool ZcEvent::hasTasks() const { return false; }

bool ZcEvent::serialize(ZcXmlSerializer* serializer)
{
    // The base values are written first and the description after; deserialize reads them in the
    // same order.
    ZaDateTimeAlarm::serialize(serializer);
    serializer->setValue(QStringLiteral("Description"), m_description);
    return true;
}

bool ZcEvent::deserialize(ZcXmlSerializer* serializer)
{
    ZaDateTimeAlarm::deserialize(serializer);
    m_description = serializer->value(QStringLiteral("Description")).toString();
    return true;
}
