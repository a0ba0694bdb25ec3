#ifndef ZCALARMSPAGE_H
#define ZCALARMSPAGE_H

#include "zasettingspage.h"

class ZcAlarmOptions;
class ZcAlarmsWidget;

// The Alarms page: the alarms' own page widget over the alarm options.
class ZcAlarmsPage : public ZaSettingsPage
{
    Q_OBJECT

public:
    explicit ZcAlarmsPage(ZcAlarmOptions* options, QObject* parent = nullptr);

    QIcon icon() const override;
    QString title() const override;
    // The page's widget, made first.
    ZcAlarmsWidget* alarmsWidget();

protected:
    QWidget* build() override;

private:
    ZcAlarmOptions* m_options;
    ZcAlarmsWidget* m_alarms = nullptr;
};

#endif
