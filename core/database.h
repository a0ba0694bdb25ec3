#ifndef DATABASE_H
#define DATABASE_H

#include <QSqlDatabase>
#include <QString>

// Adds the default connection ("QSQLITE") on fileName and opens it; *opened
// tells whether it did (a warning is logged when not). Returns the connection
// either way; the caller tells the user.
QSqlDatabase openDefaultDatabase(const QString& fileName, bool* opened = nullptr);

#endif
