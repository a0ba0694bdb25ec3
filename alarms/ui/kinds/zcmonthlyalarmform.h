#ifndef ZCMONTHLYALARMFORM_H
#define ZCMONTHLYALARMFORM_H

#include "zaalarmform.h"

class QLabel;
class QSpinBox;
class ZcDateTimeField;

// The monthly alarm's form: a time and a day of the month.
class ZcMonthlyAlarmForm : public ZaAlarmForm
{
    Q_OBJECT

public:
    explicit ZcMonthlyAlarmForm(QWidget* parent = nullptr);

    void load(const ZaAlarm* kind) override;
    void store(ZaAlarm* kind) const override;

protected slots:
    void translate() override;

private:
    ZcDateTimeField* m_timeEdit;
    QSpinBox* m_daySpinBox;
    QLabel* m_timeLabel;
    QLabel* m_dayLabel;
};

#endif
