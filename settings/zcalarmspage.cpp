/*
 * Wraps the alarms widget as a settings page: build() puts it at the top of an empty page and
 * gives it the settings window as the owner of its dialogs.
 */
#include "zcalarmspage.h"

#include "pageformhelpers.h"
#include "zcalarmswidget.h"
#include "zclazyiconengine.h"

#include <QBoxLayout>
#include <QCoreApplication>

ZcAlarmsPage::ZcAlarmsPage(ZcAlarmOptions* options, QObject* parent) : ZaSettingsPage(parent), m_options(options)
{
}

QIcon ZcAlarmsPage::icon() const
{
    return ZcLazyIconEngine::icon(QStringLiteral(":/Images/AlarmIcon_48.png"));
}

QString ZcAlarmsPage::title() const
{
    return QCoreApplication::translate("ZcMainWindow", "Alarms");
}

ZcAlarmsWidget* ZcAlarmsPage::alarmsWidget()
{
    // Called for its side effect: it builds the page if needed, so m_alarms is set.
    widget();
    return m_alarms;
}

QWidget* ZcAlarmsPage::build()
{
    QWidget* page = PageForm::emptyPage("alarmsTab");
    m_alarms = new ZcAlarmsWidget(m_options);
    m_alarms->setDialogOwner(settingsWindow());
    static_cast<QBoxLayout*>(page->layout())->insertWidget(0, m_alarms);
    return page;
}
