/*
 * Declares the daily alarm: one time of day and a set of ticked weekdays, kept in widgets placed
 * on the form that ZaFormAlarm provides.
 */
#ifndef ZCDAILYALARM_H
#define ZCDAILYALARM_H

#include "zaformalarm.h"

#include <QList>

class QGroupBox;
class QLabel;
class QTimeEdit;
class QToolButton;

// Fires at one time of day on every ticked day of the week.
class ZcDailyAlarm : public ZaFormAlarm
{
    Q_OBJECT

public:
    explicit ZcDailyAlarm(QObject* parent = nullptr);

    void setDefaults() override;
    void copyFrom(const ZaAlarm* other) override;
    ZaAlarm* clone() const override;
    // Returns the first ticked day's time strictly after from within the next eight days, or an
    // invalid QDateTime when no day is ticked.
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
    // Its time is the time of day used on every ticked weekday.
    QTimeEdit* m_timeEdit;
    // Monday first.
    QList<QToolButton*> m_dayButtons;
    QLabel* m_timeLabel;
    QGroupBox* m_daysGroupBox;
};

#endif
