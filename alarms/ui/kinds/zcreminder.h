#ifndef ZCREMINDER_H
#define ZCREMINDER_H

#include "zaformalarm.h"

class QLabel;
class QSpinBox;
class QTextEdit;

// Fires once, a number of minutes after its start. Also the class of the
// sub-reminders of events and birthdays: there the start is the parent's
// occurrence and the minutes tell how long before it the popup is due.
class ZcReminder : public ZaFormAlarm
{
    Q_OBJECT

public:
    explicit ZcReminder(QObject* parent = nullptr);

    void setDefaults() override;
    void copyFrom(const ZaAlarm* other) override;
    ZaAlarm* clone() const override;
    QDateTime nextAlarm(const QDateTime& from) const override;
    QString description() const override;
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

public slots:
    void retranslateUi() override;

private:
    // The time left until the start, in words.
    QString title() const;

    QDateTime m_start;
    QSpinBox* m_minutesSpinBox;
    QTextEdit* m_descriptionEdit;
    bool m_processed = false;
    QLabel* m_minutesLabel;
    QLabel* m_descriptionLabel;
};

#endif
