#ifndef ZCWINDOWEDALARMFORM_H
#define ZCWINDOWEDALARMFORM_H

#include "zaalarmform.h"

class QCheckBox;
class QLabel;
class QSpinBox;
class ZcDateTimeField;

// The form of the hourly and the periodic kinds: one number of minutes and
// an optional window of the day.
class ZcWindowedAlarmForm : public ZaAlarmForm
{
    Q_OBJECT

public:
    explicit ZcWindowedAlarmForm(int type, QWidget* parent = nullptr);

    void load(const ZaAlarm* kind) override;
    void store(ZaAlarm* kind) const override;

protected slots:
    void translate() override;

private:
    int m_type;
    QSpinBox* m_minutesSpinBox;
    QCheckBox* m_limitCheckBox;
    ZcDateTimeField* m_beginTimeEdit;
    ZcDateTimeField* m_endTimeEdit;
    QLabel* m_minutesLabel;
    QLabel* m_afterLabel;
    QLabel* m_beforeLabel;
};

#endif
