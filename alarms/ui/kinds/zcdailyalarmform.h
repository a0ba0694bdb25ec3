#ifndef ZCDAILYALARMFORM_H
#define ZCDAILYALARMFORM_H

#include "zaalarmform.h"

#include <QList>

class QGroupBox;
class QLabel;
class QToolButton;
class ZcDateTimeField;

// The daily alarm's form: a time and a button for each day of the week.
class ZcDailyAlarmForm : public ZaAlarmForm
{
    Q_OBJECT

public:
    explicit ZcDailyAlarmForm(QWidget* parent = nullptr);

    void load(const ZaAlarm* kind) override;
    void store(ZaAlarm* kind) const override;

protected slots:
    void translate() override;

private:
    ZcDateTimeField* m_timeEdit;
    // Monday first.
    QList<QToolButton*> m_dayButtons;
    QLabel* m_timeLabel;
    QGroupBox* m_daysGroupBox;
};

#endif
