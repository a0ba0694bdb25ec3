#include "zaalarm.h"

ZaAlarm::ZaAlarm(QObject* parent)
    : QObject(parent)
{
}

ZaAlarm::~ZaAlarm() = default;

void ZaAlarm::setData(const QString& key, const QVariant& value)
{
    Q_UNUSED(key)
    Q_UNUSED(value)
}

QVariant ZaAlarm::data(const QString& key) const
{
    Q_UNUSED(key)
    return QVariant();
}
