/*
 * Turns a failed save of a store into an error popup. text() picks the sentence for the store,
 * fills in the path with native separators and the reason, and appends the retry note. post()
 * hands the result to the notification queue.
 */
#include "zcsavenotice.h"

#include "zcnotificationqueue.h"

#include <QColor>
#include <QDir>
#include <QIcon>

QString ZcSaveNotice::text(ZcSaveMonitor::ZeStore store, const QString& fileName, const QString& reason)
{
    QString what;
    switch (store) {
    case ZcSaveMonitor::SettingsStore:
        what = tr("The settings could not be saved to \"%1\": %2.");
        break;
    case ZcSaveMonitor::DatabaseStore:
        what = tr("Alarms, notes and to-dos could not be saved to \"%1\": %2.");
        break;
    case ZcSaveMonitor::GadgetsStore:
        what = tr("The sticky notes could not be saved to \"%1\": %2.");
        break;
    case ZcSaveMonitor::RegistryStore:
        what = tr("The language, logon and screen saver choices could not be saved to \"%1\": %2.");
        break;
    }
    // The two-string arg fills %1 and %2 in one pass, so a percent sign inside the path is not
    // taken for a placeholder of the reason. Example: a failed settings save gives the settings
    // sentence, a space, then the retry sentence.
    return what.arg(QDir::toNativeSeparators(fileName), reason) + QLatin1Char(' ')
        + tr("The file was left as it was; the program tries again at the next change.");
}

void ZcSaveNotice::post(ZcSaveMonitor::ZeStore store, const QString& fileName, const QString& reason)
{
    ZcNotificationQueue::instance()->post(tr("Error"), text(store, fileName, reason), QIcon(), QColor(204, 102, 102),
                                          false, true);
}
