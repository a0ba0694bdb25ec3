#ifndef DATABASE_H
#define DATABASE_H

#include <QSqlDatabase>
#include <QString>

// Adds the default connection ("QSQLITE") on fileName and opens it. A
// connection that does not open is reported: one warning and one error
// notification. Returns the connection either way.
QSqlDatabase openDefaultDatabase(const QString& fileName, bool* opened = nullptr);

#endif
