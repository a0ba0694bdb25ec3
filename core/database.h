#ifndef DATABASE_H
#define DATABASE_H

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include <functional>

class QDjangoModel;

// What opening the program's database found.
enum class ZeDatabaseStatus {
    Opened,     // the file opened and passed the check (a missing file is created)
    Recovered,  // the file was damaged: it was kept aside, a fresh database is in use
    Replaced,   // the file was no regular file of the user's (a link, a FIFO, a device, another user's):
                // it was kept aside unopened, a fresh database is in use
    Failed      // no usable database: the connection is closed, nothing will be saved
};

// Adds the default connection ("QSQLITE") on fileName, opens it and checks it
// (a quick integrity check, then a read of the schema). The integrity check is
// left out only when the file is exactly as closeDefaultDatabase() left it
// (*checkedFully tells which was done). A database that is not a regular file
// of the user's is never opened: it is kept aside as a damaged one is. A side
// file ("-journal", "-wal", "-shm") that is not a regular file of the user's
// (another user's, a link, a FIFO, a folder) is never opened nor played back:
// it alone is renamed to "<its name>.damaged-<yyyyMMdd-HHmmss>" (logged) and
// the database is checked in full. One that cannot be moved is named in
// *unmovedSideFile, and the database is read without it, read-only, as it is
// on the disk (Opened when whole; nothing is written, nor kept aside).
// A damaged file, with its
// journal files, is renamed to "<fileName>.damaged-<yyyyMMdd-HHmmss>" (a free
// name; nothing is overwritten), its new path goes to *keptAsidePath (set
// whenever the file was moved), and a fresh database is created in its place. Problems are logged as warnings; what
// the user is told is the caller's choice. The connection is the default one
// (QSqlDatabase::database(QSqlDatabase::defaultConnection, false)).
ZeDatabaseStatus openDefaultDatabase(const QString& fileName, QString* keptAsidePath = nullptr,
                                     bool* checkedFully = nullptr, QString* unmovedSideFile = nullptr);

// Gives back the memory the default connection keeps for the pages it read
// (the check and the start-up's reads fill its cache up to its size); later
// reads fill it again as they need.
void releaseDatabaseMemory();

// Saves or removes one record of the default connection, recording the
// outcome for the database store (ZcSaveMonitor); false when the row was not
// written.
bool saveRecord(QDjangoModel* record);
bool removeRecord(QDjangoModel* record);
// Saves the record and then runs `alsoWrite` (statements on the default
// connection; it answers an invalid error when they were written) in one
// transaction, or in the batch when one is open: both reach the file
// together, with one sync, or neither does (a new record's key is taken
// back). The outcome is recorded once; false when they were not written.
bool saveRecord(QDjangoModel* record, const std::function<QSqlError()>& alsoWrite);

// Runs `writes` (statements on the default connection; an invalid error when
// they were written) in one transaction and records the outcome for the
// database store: false when they did not all reach the file, and then none did.
bool writeTogether(const std::function<QSqlError()>& writes);

// Opens a transaction on the default connection for a batch of saveRecord and
// removeRecord calls, which then reach the file together, with one sync, at
// commitRecords(). False when none was opened: each write stands alone.
bool beginRecords();
// Commits the batch, recording the outcome for the database store. False when
// it did not commit: it is rolled back, and every row written in it is to be
// taken as not written.
bool commitRecords();
// Takes the batch back, as after a write in it failed (a failed write inside
// a batch leaves the connection as it is).
void rollbackRecords();

// Closes the default connection and, when it closed cleanly, records the file
// as it is beside it ("<fileName>-closed", the user's alone) for the next open.
void closeDefaultDatabase();

#endif
