#include "database.h"

#include "zcdatafolder.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

enum class Health { Sound, Damaged, Unreadable };

// SQLite's result codes for a damaged file and for a file that is no database.
const int kSqliteCorrupt = 11;
const int kSqliteNotADatabase = 26;

// The files SQLite keeps beside a database.
const char* const kSideSuffixes[] = {"-journal", "-wal", "-shm"};

Health healthOfError(const QSqlError& error, QString* detail)
{
    *detail = error.text();
    const int code = error.nativeErrorCode().toInt() & 0xff;  // primary code of an extended one
    return code == kSqliteCorrupt || code == kSqliteNotADatabase ? Health::Damaged : Health::Unreadable;
}

// Damaged only when SQLite says so: a busy or unreadable file is left alone.
Health checkDatabase(const QSqlDatabase& db, QString* detail)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA quick_check")))
        return healthOfError(query.lastError(), detail);
    QStringList problems;
    while (query.next())
        problems << query.value(0).toString();
    if (query.lastError().isValid())
        return healthOfError(query.lastError(), detail);
    if (problems != QStringList{QStringLiteral("ok")}) {
        *detail = problems.mid(0, 3).join(QStringLiteral("; "));
        return Health::Damaged;
    }
    if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !query.next())
        return healthOfError(query.lastError(), detail);
    return Health::Sound;
}

QStringList sideSuffixes()
{
    QStringList suffixes;
    for (const char* suffix : kSideSuffixes)
        suffixes << QLatin1String(suffix);
    return suffixes;
}

} // namespace

ZeDatabaseStatus openDefaultDatabase(const QString& fileName, QString* keptAsidePath)
{
    if (keptAsidePath)
        keptAsidePath->clear();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(fileName);
    if (!db.open()) {
        qWarning("Cannot open the database %s: %s", qPrintable(fileName), qPrintable(db.lastError().text()));
        return ZeDatabaseStatus::Failed;
    }
    QString detail;
    const Health health = checkDatabase(db, &detail);
    if (ZcDataFolder::contains(fileName))
        ZcDataFolder::makePrivate(fileName);  // SQLite gives its side files the same mode
    if (health == Health::Sound)
        return ZeDatabaseStatus::Opened;
    if (health == Health::Unreadable) {
        qWarning("Cannot read the database %s: %s", qPrintable(fileName), qPrintable(detail));
        db.close();
        return ZeDatabaseStatus::Failed;
    }

    qWarning("The database %s is damaged: %s", qPrintable(fileName), qPrintable(detail));
    db.close();
    const QString kept = ZcDataFolder::keepAside(fileName, sideSuffixes());
    if (kept.isEmpty()) {
        qWarning("Cannot keep the damaged database %s aside", qPrintable(fileName));
        return ZeDatabaseStatus::Failed;
    }
    qWarning("The damaged database was kept as %s; a new one is used", qPrintable(kept));
    if (keptAsidePath)
        *keptAsidePath = kept;
    const bool reopened = db.open() && checkDatabase(db, &detail) == Health::Sound;
    if (reopened && ZcDataFolder::contains(fileName))
        ZcDataFolder::makePrivate(fileName);
    if (!reopened) {
        qWarning("Cannot create a new database %s: %s", qPrintable(fileName), qPrintable(db.lastError().text()));
        db.close();
        return ZeDatabaseStatus::Failed;
    }
    return ZeDatabaseStatus::Recovered;
}
