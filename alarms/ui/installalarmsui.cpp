/*
 * Connects the alarm manager to the ui. The notifier forwards each popup's title, text, icon,
 * color and hide flags to the shared notification queue, and the skipped-alarms handler shows a
 * dialog listing the skipped alarms.
 */
#include "installalarmsui.h"

#include "zcalarmmanager.h"
#include "zcnotificationqueue.h"
#include "zcskippedalarmsdialog.h"

#include <QApplication>

void installAlarmsUi(ZcAlarmManager* manager)
{
    manager->setNotifier([](const QString& title, const QString& text, const QIcon& icon, const QColor& color,
                            bool hideOnMouseOver, bool hideOnClick) {
        ZcNotificationQueue::instance()->post(title, text, icon, color, hideOnMouseOver, hideOnClick);
    });
    manager->setSkippedAlarmsHandler([](const ZcAlarmManager::SkippedAlarms& skipped) {
        ZcSkippedAlarmsDialog dialog(skipped);
        // Run in the loop of an open box, it shows over the box.
        dialog.showAbove(QApplication::activeModalWidget());
        // exec() blocks until the dialog closes, so the handler returns only after the user has
        // dismissed it.
        dialog.exec();
    });
}
