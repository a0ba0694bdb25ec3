/*
 * Declares the monthly alarm: a time of day and a day of the month, kept in widgets on the
 * ZaFormAlarm form. The day is clamped to the last day of shorter months.
 */
#ifndef ZCMONTHLYALARM_H
#define ZCMONTHLYALARM_H

#include "zaformalarm.h"

class QLabel;
class QSpinBox;
class QTimeEdit;

// Fires once a month on a chosen day (the last day of a shorter month).
class ZcMonthlyAlarm : public ZaFormAlarm
{
    Q_OBJECT

public:
    explicit ZcMonthlyAlarm(QObject* parent = nullptr);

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
    // Returns the date-time at the stored time on the chosen day of the given month, clamped to
    // that month's last day.
    QDateTime occurrenceIn(int year, int month) const;

    QTimeEdit* m_timeEdit;
    // Range 1–31, set in the constructor.
    QSpinBox* m_daySpinBox;
    QLabel* m_timeLabel;
    QLabel* m_dayLabel;
};

#endif
