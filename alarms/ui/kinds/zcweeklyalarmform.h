#ifndef ZCWEEKLYALARMFORM_H
#define ZCWEEKLYALARMFORM_H

#include "zaalarmform.h"

class QComboBox;
class QLabel;
class ZcDateTimeField;

// The weekly alarm's form: a time and a day of the week.
class ZcWeeklyAlarmForm : public ZaAlarmForm
{
    Q_OBJECT

public:
    explicit ZcWeeklyAlarmForm(QWidget* parent = nullptr);

    void load(const ZaAlarm* kind) override;
    void store(ZaAlarm* kind) const override;

protected slots:
    void translate() override;

private:
    ZcDateTimeField* m_timeEdit;
    // Index 0 Monday to 6 Sunday.
    QComboBox* m_dayComboBox;
    QLabel* m_timeLabel;
    QLabel* m_dayLabel;
};

#endif
