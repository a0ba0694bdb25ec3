/*
 * Declares a single-moment alarm on ZaDateTimeAlarm that adds only an auto-delete flag. The flag
 * can be set directly and is reported by autoDelete().
 */
#ifndef ZCONCEALARM_H
#define ZCONCEALARM_H

#include "zadatetimealarm.h"

// Fires once, at a chosen date and time; optionally removed afterwards.
class ZcOnceAlarm : public ZaDateTimeAlarm
{
    Q_OBJECT

public:
    explicit ZcOnceAlarm(QObject* parent = nullptr);

    void setDefaults() override;
    void copyFrom(const ZaAlarm* other) override;
    ZaAlarm* clone() const override;
    QString description() const override;
    int type() const override;
    bool autoDelete() const override;
    bool hasTasks() const override;
    bool serialize(ZcXmlSerializer* serializer) override;
    bool deserialize(ZcXmlSerializer* serializer) override;

    void setAutoDelete(bool autoDelete) { m_autoDelete = autoDelete; }

private:
    // False until setDefaults or a copy sets it.
    bool m_autoDelete = false;
};

#endif
