#ifndef ZCANNUALYALARM_H
#define ZCANNUALYALARM_H

#include "zaformalarm.h"

class QComboBox;
class QLabel;
class QSpinBox;
class QTimeEdit;

// Fires once a year on a chosen day of a chosen month.
class ZcAnnualyAlarm : public ZaFormAlarm
{
    Q_OBJECT

public:
    explicit ZcAnnualyAlarm(QObject* parent = nullptr);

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
    // The day's limit follows the month's length in a leap year.
    void onMonthComboBox_currentIndexChanged(int index);

private:
    void setDayAndMonth(int day, int monthIndex);

    QTimeEdit* m_timeEdit;
    QSpinBox* m_daySpinBox;
    // Index 0 January to 11 December.
    QComboBox* m_monthComboBox;
    QLabel* m_timeLabel;
    QLabel* m_dayLabel;
    QLabel* m_monthLabel;
};

#endif
