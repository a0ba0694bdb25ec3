#include "database.h"

#include <QSqlError>

QSqlDatabase openDefaultDatabase(const QString& fileName, bool* opened)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(fileName);
    const bool ok = db.open();
    if (!ok) {
        qWarning("Cannot open the database %s: %s", qPrintable(fileName), qPrintable(db.lastError().text()));
    }
    if (opened)
        *opened = ok;
    return db;
}
