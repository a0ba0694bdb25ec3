#ifndef ZCREMINDER_H
#define ZCREMINDER_H

#include "zaalarm.h"

// Fires once, a number of minutes after its start. Also the class of the
// sub-reminders of events and birthdays: there the start is the parent's
// occurrence and the minutes tell how long before it the popup is due.
class ZcReminder : public ZaAlarm
{
    Q_OBJECT

public:
    explicit ZcReminder(QObject* parent = nullptr);

    void setDefaults() override;
    void copyFrom(const ZaAlarm* other) override;
    ZaAlarm* clone() const override;
    QDateTime nextAlarm(const QDateTime& from) const override;
    QString description() const override;
    const QIcon& icon() const override;
    int type() const override;
    // "date-time", "minutes", "description", "processed"; "title" is read only.
    void setData(const QString& key, const QVariant& value) override;
    QVariant data(const QString& key) const override;
    int lookBackSeconds() const override;
    bool autoDelete() const override;
    bool showInCalendar() const override;
    bool hasTasks() const override;
    bool serialize(ZcXmlSerializer* serializer) override;
    bool deserialize(ZcXmlSerializer* serializer) override;

    int minutes() const { return m_minutes; }
    // Brought within 1 and 99999.
    void setMinutes(int minutes);
    QString text() const { return m_description; }
    void setText(const QString& text) { m_description = text; }

private:
    // The time left until the start, in words.
    QString title() const;

    QDateTime m_start;
    int m_minutes = 1;
    QString m_description;
    bool m_processed = false;
};

#endif
