#include "database.h"

#include "wholefile.h"
#include "zcdatafolder.h"
#include "zcsavemonitor.h"

#include <QCoreApplication>
#include <QDjangoModel.h>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUrl>
#include <QVariant>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class Health { Sound, Damaged, Unreadable };

// SQLite's result codes for a damaged file and for a file that is no database.
const int kSqliteCorrupt = 11;
const int kSqliteNotADatabase = 26;
// SQLite's result code for a write to a database it opened read-only.
const int kSqliteReadOnly = 8;

// The files SQLite keeps beside a database.
const char* const kSideSuffixes[] = {"-journal", "-wal", "-shm"};

// Beside the database: what its file was when the program last closed it
// cleanly. Removed at every open, so a run that never closed leaves none.
const char* const kClosedStampSuffix = "-closed";
const char* const kClosedStampTitle = "Quillet database closed cleanly 1\n";
const int kSqliteHeaderBytes = 100;
const int kMaxStampBytes = 1024;
// A stamp written in the grain of the file's last change is written again after this.
const int kFileTimeGrainMs = 10;
const int kStampAttempts = 3;

enum class Check { Full, SchemaOnly };

// A transaction of beginRecords() is open.
bool s_batchOpen = false;

Health healthOfError(const QSqlError& error, QString* detail)
{
    *detail = error.text();
    const int code = error.nativeErrorCode().toInt() & 0xff;  // primary code of an extended one
    return code == kSqliteCorrupt || code == kSqliteNotADatabase ? Health::Damaged : Health::Unreadable;
}

// Damaged only when SQLite says so: a busy or unreadable file is left alone.
Health checkDatabase(const QSqlDatabase& db, Check check, QString* detail)
{
    QSqlQuery query(db);
    if (check == Check::Full) {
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

// Whether the database is a regular file of the user's own, or missing:
// never a link (to a device, or to a file elsewhere), a FIFO or a device,
// which SQLite would open and write through, nor a database another user put
// there. Its side files are judged on their own (keepUnusableSideFilesAside()).
// An entry that cannot be looked at is left to the open.
bool heldInRegularFile(const QString& fileName)
{
    struct stat status;
    return ::lstat(QFile::encodeName(fileName).constData(), &status) != 0
        || (S_ISREG(status.st_mode) && status.st_uid == ::getuid());
}

// A side file that is not a regular file of the user's (another user's, a
// link, a FIFO, a folder) is never opened nor played back into the database:
// it alone is kept aside as it is, under a name SQLite does not look at.
// *keptAny tells whether one was; *unmoved names one that could not be moved.
void keepUnusableSideFilesAside(const QString& fileName, bool* keptAny, QString* unmoved)
{
    *keptAny = false;
    for (const QString& suffix : sideSuffixes()) {
        const QString side = fileName + suffix;
        struct stat status;
        if (::lstat(QFile::encodeName(side).constData(), &status) != 0
            || (S_ISREG(status.st_mode) && status.st_uid == ::getuid()))
            continue;
        const char* what = status.st_uid != ::getuid() ? "was another user's" : "was no regular file";
        const QString kept = ZcDataFolder::keepAside(side);
        if (kept.isEmpty()) {
            qWarning("%s %s and cannot be kept aside: the database is read without it", qPrintable(side), what);
            *unmoved = side;
            continue;
        }
        qWarning("%s %s; it was kept as %s, unused", qPrintable(side), what, qPrintable(kept));
        *keptAny = true;
    }
}

// SQLite's name for the file read as it is, its side files not looked at.
QString immutableName(const QString& fileName)
{
    QUrl url = QUrl::fromLocalFile(fileName);
    url.setQuery(QStringLiteral("immutable=1"));
    return url.toString(QUrl::FullyEncoded);
}

// The file of a connection, also one opened by immutableName().
QString fileOf(const QSqlDatabase& db)
{
    const QString name = db.databaseName();
    return name.startsWith(QLatin1String("file:")) ? QUrl(name).toLocalFile() : name;
}

QString closedStampFile(const QString& fileName) { return fileName + QLatin1String(kClosedStampSuffix); }

// A file's change time, which no program can set: any write, truncation,
// rename or change of mode moves it on.
struct ZsChangeTime
{
    qint64 seconds = 0;
    qint64 nanoseconds = 0;

    explicit ZsChangeTime(const struct stat& status)
        : seconds(status.st_ctim.tv_sec), nanoseconds(status.st_ctim.tv_nsec)
    {
    }
    bool operator<(const ZsChangeTime& other) const
    {
        return seconds != other.seconds ? seconds < other.seconds : nanoseconds < other.nanoseconds;
    }
};

// The database file as it is now: device, inode, size, times of change to the
// nanosecond and SQLite's header. Empty when there is no whole database file
// or a journal lies beside it.
QByteArray describeDatabaseFile(const QString& fileName, struct stat* status)
{
    for (const char* suffix : kSideSuffixes) {
        if (QFileInfo::exists(fileName + QLatin1String(suffix)))
            return QByteArray();
    }
    if (::stat(QFile::encodeName(fileName).constData(), status) != 0 || !S_ISREG(status->st_mode))
        return QByteArray();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray header = file.read(kSqliteHeaderBytes);
    if (header.size() != kSqliteHeaderBytes)
        return QByteArray();
    QByteArray description(kClosedStampTitle);
    for (const qint64 number : {qint64(status->st_dev), qint64(status->st_ino), qint64(status->st_size),
                                qint64(status->st_mtim.tv_sec), qint64(status->st_mtim.tv_nsec),
                                qint64(status->st_ctim.tv_sec), qint64(status->st_ctim.tv_nsec)})
        description += QByteArray::number(number) + ' ';
    description += header.toHex() + '\n';
    return description;
}

// The stamp's bytes and status: empty when it is missing, not a plain file of
// the user's or too long.
QByteArray readClosedStamp(const QString& fileName, struct stat* status)
{
    const int fd = ::open(QFile::encodeName(closedStampFile(fileName)).constData(),
                          O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return QByteArray();
    QByteArray bytes;
    if (::fstat(fd, status) == 0 && S_ISREG(status->st_mode) && status->st_uid == ::getuid()
        && status->st_size <= kMaxStampBytes) {
        bytes.resize(kMaxStampBytes + 1);
        const ssize_t got = ::read(fd, bytes.data(), size_t(bytes.size()));
        bytes.resize(got > 0 && got <= kMaxStampBytes ? int(got) : 0);
    }
    ::close(fd);
    return bytes;
}

// Removes the stamp for good (the folder is synced): false when one is still there.
bool removeClosedStamp(const QString& fileName)
{
    if (::unlink(QFile::encodeName(closedStampFile(fileName)).constData()) != 0)
        return errno == ENOENT;
    const int folder = ::open(QFile::encodeName(QFileInfo(fileName).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return false;
    const bool synced = ::fsync(folder) == 0;
    ::close(folder);
    return synced;
}

// True when the file is provably as the program left it at its last clean
// close: it is described by the stamp, and it changed last before the stamp
// was written (file times have a grain: a change in the stamp's own grain
// could keep the recorded times). The stamp is gone afterwards.
bool unchangedSinceClosed(const QString& fileName)
{
    struct stat stampStatus = {};
    struct stat fileStatus = {};
    const QByteArray stamp = readClosedStamp(fileName, &stampStatus);
    const bool unchanged = !stamp.isEmpty() && stamp == describeDatabaseFile(fileName, &fileStatus)
        && ZsChangeTime(fileStatus) < ZsChangeTime(stampStatus);
    if (!removeClosedStamp(fileName)) {
        qWarning("Cannot remove %s", qPrintable(closedStampFile(fileName)));
        // Its folder takes no writes: nothing will be stored, which the user hears now.
        const QString obstacle = WholeFile::writeObstacle(fileName);
        if (!obstacle.isEmpty())
            ZcSaveMonitor::instance()->record(ZcSaveMonitor::DatabaseStore, false, fileName, obstacle);
        return false;
    }
    return unchanged;
}

// Writes the stamp once the file times have moved past the database's last
// change; gives up (no stamp: a full check next time) when they do not.
void writeClosedStamp(const QString& fileName)
{
    const QString stampFile = closedStampFile(fileName);
    for (int attempt = 0; attempt < kStampAttempts; ++attempt) {
        if (attempt > 0)
            QThread::msleep(kFileTimeGrainMs);
        struct stat fileStatus = {};
        const QByteArray description = describeDatabaseFile(fileName, &fileStatus);
        if (description.isEmpty())
            return;
        QString reason;
        if (!WholeFile::write(stampFile, description, WholeFile::PrivateMode, &reason)) {
            qWarning("Cannot write %s: %s", qPrintable(stampFile), qPrintable(reason));
            return;
        }
        struct stat stampStatus = {};
        if (::stat(QFile::encodeName(stampFile).constData(), &stampStatus) == 0
            && ZsChangeTime(fileStatus) < ZsChangeTime(stampStatus))
            return;
    }
    if (!removeClosedStamp(fileName))
        qWarning("Cannot remove %s", qPrintable(stampFile));
}

// SQLite's answer to a change that is undone at once: why the database takes
// no write now; no error when it would take one.
QSqlError writeRefusal(const QSqlDatabase& db)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SAVEPOINT refusal")))
        return query.lastError();
    QSqlError error;
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
        error = query.lastError();
    } else {
        const int version = query.value(0).toInt();
        query.finish();
        if (!query.exec(QStringLiteral("PRAGMA user_version = %1").arg(version)))
            error = query.lastError();
    }
    query.exec(QStringLiteral("ROLLBACK TO refusal"));
    query.exec(QStringLiteral("RELEASE refusal"));
    return error;
}

// The database's own words for a refusal, or a plain one when it gave none.
QString refusalText(const QSqlError& error)
{
    if (error.isValid() && !error.databaseText().isEmpty())
        return error.databaseText();
    return QCoreApplication::translate("Database", "the database refused the change");
}

// Writes the row and then what `alsoWrite` writes, in one transaction of
// their own unless one is open already (the batch's): together or not at
// all. A new row's key goes with a rollback, as another row may take it.
// *error: the database's refusal of the statements after the row or of the
// commit (the layer keeps its own).
bool writeRowTogether(QSqlDatabase& db, QDjangoModel* record, bool (QDjangoModel::*write)(),
                      const std::function<QSqlError()>& alsoWrite, QSqlError* error)
{
    const QVariant key = record->pk();
    const bool own = alsoWrite && !s_batchOpen && db.isOpen() && db.transaction();
    bool written = (record->*write)();
    if (written && alsoWrite) {
        *error = alsoWrite();
        written = !error->isValid();
    }
    if (!own)
        return written;
    if (written && db.commit())
        return true;
    if (written)
        *error = db.lastError();
    // A refused commit (busy, full) leaves the transaction open; a full disk
    // may have taken it back already.
    db.rollback();
    if (!key.isValid())
        record->setPk(QVariant());
    return false;
}

// Writes one row (and what goes with it) and records the outcome for the
// database store; inside a batch only a failure, as the row is saved once
// the batch commits. SQLite keeps a connection read-only when its disk was
// so at the open: once the disk takes files again, the connection is opened
// anew and the row written.
bool writeRow(QDjangoModel* record, bool (QDjangoModel::*write)(),
              const std::function<QSqlError()>& alsoWrite = std::function<QSqlError()>())
{
    QSqlDatabase db = QSqlDatabase::database(QSqlDatabase::defaultConnection, false);
    QSqlError error;
    bool written = writeRowTogether(db, record, write, alsoWrite, &error);
    if (written && s_batchOpen)
        return true;
    // A database that did not open was told at start.
    if (written || !db.isOpen())
        return ZcSaveMonitor::instance()->record(ZcSaveMonitor::DatabaseStore, written);
    QString reason = WholeFile::writeObstacle(fileOf(db));
    if (reason.isEmpty()) {
        const QSqlError refusal = writeRefusal(db);
        // Opened anew inside a batch, the batch would be gone unseen.
        if (!s_batchOpen && (refusal.nativeErrorCode().toInt() & 0xff) == kSqliteReadOnly) {
            db.close();
            error = QSqlError();
            written = db.open() && writeRowTogether(db, record, write, alsoWrite, &error);
        }
        reason = refusalText(refusal.isValid() ? refusal : error);
    }
    return ZcSaveMonitor::instance()->record(ZcSaveMonitor::DatabaseStore, written, fileOf(db), reason);
}

} // namespace

ZeDatabaseStatus openDefaultDatabase(const QString& fileName, QString* keptAsidePath, bool* checkedFully,
                                     QString* unmovedSideFile)
{
    if (keptAsidePath)
        keptAsidePath->clear();
    if (unmovedSideFile)
        unmovedSideFile->clear();
    bool replaced = false;
    if (!heldInRegularFile(fileName)) {
        qWarning("The database %s is not a regular file of the user's", qPrintable(fileName));
        // Moved aside unopened, the link itself and not what it names.
        const QString kept = ZcDataFolder::keepAside(fileName, sideSuffixes());
        if (kept.isEmpty()) {
            qWarning("Cannot keep the database %s aside", qPrintable(fileName));
            return ZeDatabaseStatus::Failed;
        }
        qWarning("The database was kept as %s; a new one is used", qPrintable(kept));
        if (keptAsidePath)
            *keptAsidePath = kept;
        replaced = true;
    }
    bool keptSideFile = false;
    QString unmoved;
    keepUnusableSideFilesAside(fileName, &keptSideFile, &unmoved);
    if (unmovedSideFile)
        *unmovedSideFile = unmoved;
    // What was written beside it may have been meant for the file: looked for in full.
    const bool unchanged = unmoved.isEmpty() && unchangedSinceClosed(fileName);
    const Check check = unchanged && !keptSideFile ? Check::SchemaOnly : Check::Full;
    if (checkedFully)
        *checkedFully = check == Check::Full;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    if (unmoved.isEmpty()) {
        db.setDatabaseName(fileName);
    } else {
        // Read as it is on the disk, its side files never opened: nothing is written.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
        db.setDatabaseName(immutableName(fileName));
    }
    if (!db.open()) {
        qWarning("Cannot open the database %s: %s", qPrintable(fileName), qPrintable(db.lastError().text()));
        return ZeDatabaseStatus::Failed;
    }
    QString detail;
    const Health health = checkDatabase(db, check, &detail);
    if (ZcDataFolder::contains(fileName))
        ZcDataFolder::makePrivate(fileName);  // SQLite gives its side files the same mode
    if (health == Health::Sound)
        return replaced ? ZeDatabaseStatus::Replaced : ZeDatabaseStatus::Opened;
    // A file read beside a side file that stays is not replaced.
    if (health == Health::Unreadable || !unmoved.isEmpty()) {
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
    const bool reopened = db.open() && checkDatabase(db, Check::Full, &detail) == Health::Sound;
    if (reopened && ZcDataFolder::contains(fileName))
        ZcDataFolder::makePrivate(fileName);
    if (!reopened) {
        qWarning("Cannot create a new database %s: %s", qPrintable(fileName), qPrintable(db.lastError().text()));
        db.close();
        return ZeDatabaseStatus::Failed;
    }
    return ZeDatabaseStatus::Recovered;
}

void releaseDatabaseMemory()
{
    QSqlDatabase db = QSqlDatabase::database(QSqlDatabase::defaultConnection, false);
    if (!db.isOpen())
        return;
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA shrink_memory")))
        qWarning("Cannot release the database's cache: %s", qPrintable(query.lastError().text()));
}

void closeDefaultDatabase()
{
    QSqlDatabase db = QSqlDatabase::database(QSqlDatabase::defaultConnection, false);
    if (!db.isOpen())
        return;
    const QString fileName = fileOf(db);
    // Read without a side file: the file is not as a clean close leaves it.
    const bool readOnly = db.databaseName() != fileName;
    db.close();
    if (db.isOpen() || db.lastError().isValid()) {
        qWarning("Cannot close the database %s: %s", qPrintable(fileName), qPrintable(db.lastError().text()));
        return;
    }
    if (!readOnly)
        writeClosedStamp(fileName);
}

bool saveRecord(QDjangoModel* record)
{
    return writeRow(record, &QDjangoModel::save);
}

bool removeRecord(QDjangoModel* record)
{
    return writeRow(record, &QDjangoModel::remove);
}

bool saveRecord(QDjangoModel* record, const std::function<QSqlError()>& alsoWrite)
{
    return writeRow(record, &QDjangoModel::save, alsoWrite);
}

bool writeTogether(const std::function<QSqlError()>& writes)
{
    QSqlDatabase db = QSqlDatabase::database(QSqlDatabase::defaultConnection, false);
    // A database that did not open was told at start.
    if (!db.isOpen())
        return ZcSaveMonitor::instance()->record(ZcSaveMonitor::DatabaseStore, false);
    QSqlError error;
    if (!db.transaction()) {
        error = db.lastError();
    } else {
        error = writes();
        if (!error.isValid() && db.commit())
            return ZcSaveMonitor::instance()->record(ZcSaveMonitor::DatabaseStore, true);
        if (!error.isValid())
            error = db.lastError();
        db.rollback();
    }
    QString reason = WholeFile::writeObstacle(fileOf(db));
    if (reason.isEmpty())
        reason = refusalText(error);
    return ZcSaveMonitor::instance()->record(ZcSaveMonitor::DatabaseStore, false, fileOf(db), reason);
}

bool beginRecords()
{
    QSqlDatabase db = QSqlDatabase::database(QSqlDatabase::defaultConnection, false);
    s_batchOpen = db.isOpen() && db.transaction();
    return s_batchOpen;
}

bool commitRecords()
{
    s_batchOpen = false;
    QSqlDatabase db = QSqlDatabase::database(QSqlDatabase::defaultConnection, false);
    if (db.commit())
        return ZcSaveMonitor::instance()->record(ZcSaveMonitor::DatabaseStore, true);
    const QSqlError refusal = db.lastError();
    // A commit SQLite refused (busy, full) leaves the transaction open.
    db.rollback();
    QString reason = WholeFile::writeObstacle(fileOf(db));
    if (reason.isEmpty())
        reason = refusal.databaseText();
    return ZcSaveMonitor::instance()->record(ZcSaveMonitor::DatabaseStore, false, fileOf(db), reason);
}

void rollbackRecords()
{
    s_batchOpen = false;
    // SQLite may have taken it back itself (a full disk): then there is nothing to do.
    QSqlDatabase::database(QSqlDatabase::defaultConnection, false).rollback();
}
