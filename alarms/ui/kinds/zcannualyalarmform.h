#ifndef ZCANNUALYALARMFORM_H
#define ZCANNUALYALARMFORM_H

#include "zaalarmform.h"

class QComboBox;
class QLabel;
class QSpinBox;
class ZcDateTimeField;

// The yearly alarm's form: a time, a day and a month.
class ZcAnnualyAlarmForm : public ZaAlarmForm
{
    Q_OBJECT

public:
    explicit ZcAnnualyAlarmForm(QWidget* parent = nullptr);

    void load(const ZaAlarm* kind) override;
    void store(ZaAlarm* kind) const override;

protected slots:
    void translate() override;
    // The day's limit follows the month's length in a leap year.
    void onMonthComboBox_currentIndexChanged(int index);

private:
    ZcDateTimeField* m_timeEdit;
    QSpinBox* m_daySpinBox;
    // Index 0 January to 11 December.
    QComboBox* m_monthComboBox;
    QLabel* m_timeLabel;
    QLabel* m_dayLabel;
    QLabel* m_monthLabel;
};

#endif
