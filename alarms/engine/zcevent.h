#ifndef ZCEVENT_H
#define ZCEVENT_H

#include "zadatetimealarm.h"

// A single appointment with a description; removed once it has fired.
// A null `from` asks nextAlarm for its moment whether or not it has passed.
class ZcEvent : public ZaDateTimeAlarm
{
    Q_OBJECT

public:
    explicit ZcEvent(QObject* parent = nullptr);

    void setDefaults() override;
    void copyFrom(const ZaAlarm* other) override;
    ZaAlarm* clone() const override;
    QString description() const override;
    const QIcon& icon() const override;
    int type() const override;
    bool autoDelete() const override;
    bool hasTasks() const override;
    bool serialize(ZcXmlSerializer* serializer) override;
    bool deserialize(ZcXmlSerializer* serializer) override;

    void setDescription(const QString& text) { m_description = text; }

private:
    QString m_description;
};

#endif
