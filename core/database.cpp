#include "database.h"

#include "zcnotificationqueue.h"

#include <QColor>
#include <QCoreApplication>
#include <QIcon>
#include <QSqlError>

QSqlDatabase openDefaultDatabase(const QString& fileName, bool* opened)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(fileName);
    const bool ok = db.open();
    if (!ok) {
        qWarning("Cannot open the database %s: %s", qPrintable(fileName), qPrintable(db.lastError().text()));
        ZcNotificationQueue::instance()->post(QCoreApplication::translate("Database", "Error"),
                                              QCoreApplication::translate("Database",
                                                  "Can't open the database. Alarms, notes and to-dos will not be saved."),
                                              QIcon(), QColor(204, 102, 102), false, true);
    }
    if (opened)
        *opened = ok;
    return db;
}
