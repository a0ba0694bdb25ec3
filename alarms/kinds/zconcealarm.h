/*
 * Declares the one-time alarm over the form base; its date, time and auto-delete choice are
 * widgets created on the form, so reading the alarm means reading those widgets.
 */
#ifndef ZCONCEALARM_H
#define ZCONCEALARM_H

#include "zaformalarm.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QTimeEdit;

// Fires once, at a chosen date and time; optionally removed afterwards.
class ZcOnceAlarm : public ZaFormAlarm
{
    Q_OBJECT

public:
    explicit ZcOnceAlarm(QObject* parent = nullptr);

    void setDefaults() override;
    void copyFrom(const ZaAlarm* other) override;
    ZaAlarm* clone() const override;
    QDateTime nextAlarm(const QDateTime& from) const override;
    QString description() const override;
    int type() const override;
    int lookBackSeconds() const override;
    bool autoDelete() const override;
    bool showInCalendar() const override;
    bool hasTasks() const override;
    bool serialize(ZcXmlSerializer* serializer) override;
    bool deserialize(ZcXmlSerializer* serializer) override;

public slots:
    void retranslateUi() override;

private:
    // Created with the form as parent, so the form deletes them; the alarm keeps no separate copy
    // of the values they show.
    QTimeEdit* m_timeEdit;
    QDateEdit* m_dateEdit;
    QCheckBox* m_autoDeleteCheckBox;
    QLabel* m_dateLabel;
    QLabel* m_timeLabel;
};

#endif
