#include "database.h"

#include "zctimesource.h"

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

bool pathTaken(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// True when the path or one of its side files' paths is taken.
bool anyTaken(const QString& path)
{
    if (pathTaken(path))
        return true;
    for (const char* suffix : kSideSuffixes) {
        if (pathTaken(path + QLatin1String(suffix)))
            return true;
    }
    return false;
}

// Renames the file and its side files to a free name; the new path, or an
// empty string when the file could not be moved.
QString keepAside(const QString& fileName)
{
    const QString base = fileName + QStringLiteral(".damaged-")
        + ZcTimeSource::now().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = base;
    for (int n = 2; anyTaken(target); ++n)
        target = base + QLatin1Char('-') + QString::number(n);
    // QFile::rename never replaces an existing file.
    if (!QFile::rename(fileName, target))
        return QString();
    for (const char* suffix : kSideSuffixes) {
        const QString side = fileName + QLatin1String(suffix);
        if (QFileInfo::exists(side) && !QFile::rename(side, target + QLatin1String(suffix))) {
            // A journal left behind would be played back into the fresh file.
            qWarning("Cannot move %s aside", qPrintable(side));
            return QString();
        }
    }
    return target;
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
    if (health == Health::Sound)
        return ZeDatabaseStatus::Opened;
    if (health == Health::Unreadable) {
        qWarning("Cannot read the database %s: %s", qPrintable(fileName), qPrintable(detail));
        db.close();
        return ZeDatabaseStatus::Failed;
    }

    qWarning("The database %s is damaged: %s", qPrintable(fileName), qPrintable(detail));
    db.close();
    const QString kept = keepAside(fileName);
    if (kept.isEmpty()) {
        qWarning("Cannot keep the damaged database %s aside", qPrintable(fileName));
        return ZeDatabaseStatus::Failed;
    }
    qWarning("The damaged database was kept as %s; a new one is used", qPrintable(kept));
    if (keptAsidePath)
        *keptAsidePath = kept;
    if (!db.open() || checkDatabase(db, &detail) != Health::Sound) {
        qWarning("Cannot create a new database %s: %s", qPrintable(fileName), qPrintable(db.lastError().text()));
        db.close();
        return ZeDatabaseStatus::Failed;
    }
    return ZeDatabaseStatus::Recovered;
}
