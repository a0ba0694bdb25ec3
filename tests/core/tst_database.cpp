/*
 * Tests how openDefaultDatabase, closeDefaultDatabase, releaseDatabaseMemory, saveRecord and
 * removeRecord treat the SQLite file beneath them: sound, damaged, linked or foreign files, stray
 * side files, the "-closed" stamp, and disks that are full or read-only. Helpers in the anonymous
 * namespace build database images in memory through named connections of their own, including one
 * renamed note by note and the journal or WAL another run left. Each test writes such images to
 * the home folder and fixes the clock through ZcTimeSource so that kept-aside names are
 * predictable. It then checks the returned status, the out parameters, the warnings and the files
 * left behind. Every test works on the default connection, which cleanup removes together with the
 * fixed time and the plain files of the home folder.
 */
#include "database.h"
#include "smalldisk.h"
#include "toldsaves.h"
#include "zcdatafolder.h"
#include "zctimesource.h"

#include <QDir>
#include <QDjango.h>
#include <QDjangoModel.h>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QScopeGuard>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <malloc.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// The database the plain tests open; cleanup deletes it, and stampFile derives the clean-close
// stamp name from it.
QString dbFile() { return QDir::homePath() + "/db.data"; }

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // An empty array for a missing or unreadable file, so callers cannot tell it from an empty
    // file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // QFile truncates on WriteOnly, and success needs every byte written, not a partial write.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A database file of several pages holding one table of rows.
QByteArray soundDatabase()
{
    // A scratch file under its own name, removed before and after, so the image never depends on
    // an earlier run.
    const QString path = QDir::homePath() + "/sound.data";
    QFile::remove(path);
    {
        // A named connection of its own leaves the default connection, which the tests examine,
        // untouched.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "maker");
        db.setDatabaseName(path);
        if (!db.open())
            return QByteArray();
        QSqlQuery query(db);
        query.exec("CREATE TABLE note (id INTEGER PRIMARY KEY, text TEXT)");
        // The index gives the file a second tree, so pages torn in the middle of the file can hit
        // both the table and the index.
        query.exec("CREATE INDEX note_text ON note (text)");
        // One transaction for all 2000 inserts, so they are committed together rather than row by
        // row.
        db.transaction();
        // Ids start at 1 while i starts at 0, so note id 5 holds "note 4".
        for (int i = 0; i < 2000; ++i)
            query.exec(QString("INSERT INTO note (text) VALUES ('note %1')").arg(i));
        db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase("maker");
    // Only the bytes leave this function; the scratch file is deleted.
    const QByteArray bytes = readAll(path);
    QFile::remove(path);
    return bytes;
}

// The clean-close stamp that closeDefaultDatabase leaves beside dbFile, e.g.
// "<home>/db.data-closed"; the next open takes it away.
QString stampFile() { return dbFile() + "-closed"; }

// The database with every note's text made "<word> <id>".
QByteArray withNotes(const QByteArray& bytes, const QString& word)
{
    const QString path = QDir::homePath() + "/notes.data";
    QByteArray changed;
    if (writeAll(path, bytes)) {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "notes");
            db.setDatabaseName(path);
            // The word is pasted into a quoted SQL literal, so it must hold no single quote; with
            // "mine", note 7 becomes "mine 7".
            if (db.open() && QSqlQuery(db).exec(QString("UPDATE note SET text = '%1 ' || id").arg(word)))
                changed = readAll(path);
            db.close();
        }
        QSqlDatabase::removeDatabase("notes");
    }
    QFile::remove(path);
    // Empty when the file could not be written, opened or updated; callers check for that.
    return changed;
}

// The side files a run left that ended while it changed every note of the
// database to "his <id>": the journal of its transaction (played back, it
// puts the pages back as they were in `bytes`), or its WAL and the WAL's
// index (played back, his change), each by its suffix.
QHash<QString, QByteArray> sideFilesLeft(const QByteArray& bytes, bool wal)
{
    const QString path = QDir::homePath() + "/his.data";
    // Rollback mode leaves one journal file; WAL mode leaves the log and its shared-memory index.
    const QStringList suffixes = wal ? QStringList{"-wal", "-shm"} : QStringList{"-journal"};
    QHash<QString, QByteArray> left;
    if (writeAll(path, bytes)) {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "his");
            db.setDatabaseName(path);
            if (db.open()) {
                QSqlQuery query(db);
                // With wal_autocheckpoint at 0 the update stays in the log only; in rollback mode
                // the open transaction keeps the journal on disk with the pages as they were
                // before the update.
                const bool changed = wal
                    ? query.exec("PRAGMA journal_mode = WAL") && query.exec("PRAGMA wal_autocheckpoint = 0")
                        && query.exec("UPDATE note SET text = 'his ' || id")
                    : query.exec("PRAGMA synchronous = OFF") && db.transaction()
                        && query.exec("UPDATE note SET text = 'his ' || id");
                // The side files are read while the connection still holds them, because the
                // rollback or the close removes them.
                for (const QString& suffix : suffixes) {
                    if (changed)
                        left.insert(suffix, readAll(path + suffix));
                }
                query.finish();
                // The rollback undoes the update; the scratch database is discarded anyway.
                if (!wal)
                    db.rollback();
                db.close();
            }
        }
        QSqlDatabase::removeDatabase("his");
    }
    // Removes every file the scratch database may have had, whichever mode was used.
    for (const QString& suffix : QStringList{QString(), "-journal", "-wal", "-shm"})
        QFile::remove(path + suffix);
    // Empty when any step failed, so callers compare its size with one or two.
    return left;
}

// The text of one note of the database at path, opened as SQLite does.
QString noteText(const QString& path, int id)
{
    QString text;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "reader");
        // A plain SQLite open plays back a journal or WAL lying beside path; the foreign side-file
        // test uses this to show what those files would do if played back.
        db.setDatabaseName(path);
        QSqlQuery query(db);
        // Empty text when the open, the query or the row fails, e.g. for an id beyond 2000.
        if (db.open() && query.exec(QString("SELECT text FROM note WHERE id = %1").arg(id)) && query.next())
            text = query.value(0).toString();
        // Releases the statement so the block can end every handle before removeDatabase.
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase("reader");
    return text;
}

// Overwrites pages of the table and its index in place: the size and the
// header stay, SQLite's quick check finds the damage.
bool tearPages(const QString& path)
{
    QFile file(path);
    // Seeks to byte 8192 and overwrites 12288 bytes, bytes 8192 to 20479, which with 4096-byte
    // pages are the third to fifth pages; the file keeps its length when it reaches past that
    // range.
    if (!file.open(QIODevice::ReadWrite) || !file.seek(2 * 4096))
        return false;
    QByteArray noise(3 * 4096, Qt::Uninitialized);
    // A fixed pattern rather than random bytes, so every run tears the file the same way.
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char(i * 7919 % 251);
    return file.write(noise) == noise.size();
}

// What can lie beside a database in place of a side file.
enum class ZeSideKind { Fifo, Folder, DanglingLink, OtherUsersFile };

// Each kind puts at path something that is not a regular file of the current user; OtherUsersFile
// needs the right to chown to another uid, which plain users lack; false on any failed call.
bool makeSide(const QString& path, ZeSideKind kind)
{
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case ZeSideKind::Fifo:
        return ::mkfifo(name.constData(), 0600) == 0;
    case ZeSideKind::Folder:
        return ::mkdir(name.constData(), 0700) == 0;
    case ZeSideKind::DanglingLink:
        // The link names "missing" relative to its own folder, where nothing by that name is
        // created.
        return ::symlink("missing", name.constData()) == 0;
    case ZeSideKind::OtherUsersFile:
        return writeAll(path, QByteArray(512, '\0')) && ::chown(name.constData(), 65534, 65534) == 0;
    }
    return false;
}

// lstat does not follow links, so a dangling link counts as a link and not as missing; false when
// nothing is at path.
bool isKind(const QString& path, ZeSideKind kind)
{
    struct stat status = {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return false;
    switch (kind) {
    case ZeSideKind::Fifo:
        return S_ISFIFO(status.st_mode);
    case ZeSideKind::Folder:
        return S_ISDIR(status.st_mode);
    case ZeSideKind::DanglingLink:
        return S_ISLNK(status.st_mode);
    case ZeSideKind::OtherUsersFile:
        return S_ISREG(status.st_mode) && status.st_uid == 65534;
    }
    return false;
}

// Every name in the folder, hidden ones and those of no plain file too.
QStringList namesIn(const QString& folder)
{
    // QDir::System lists FIFOs and dangling links as well, and the sort makes two listings
    // comparable with QCOMPARE.
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

// The number of notes whose text is "mine <id>".
int myNotes()
{
    // Uses the default connection without opening it; -1 when the query fails, e.g. with no
    // database open; 2000 means every note still holds the text withNotes gave it.
    QSqlQuery query(QSqlDatabase::database(QSqlDatabase::defaultConnection, false));
    return query.exec("SELECT count(*) FROM note WHERE text = 'mine ' || id") && query.next() ? query.value(0).toInt()
                                                                                               : -1;
}

bool canWrite()
{
    // Creates the table t, so a second call on the same database fails because t already exists.
    QSqlQuery query(QSqlDatabase::database(QSqlDatabase::defaultConnection, false));
    return query.exec("CREATE TABLE t (x)") && query.exec("INSERT INTO t VALUES (1)");
}

}

// One row of a table of its own.
class DatabaseRow : public QDjangoModel
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    // QDjango stores the text property through this getter and setter; the disk test saves,
    // changes and removes rows of this model.
    QString text() const { return m_text; }
    void setText(const QString& text) { m_text = text; }

private:
    QString m_text;
};

// Lets ZeSideKind serve as a QTest column type and a QFETCH variable.
Q_DECLARE_METATYPE(ZeSideKind)

class TestDatabase : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void opensAndCreatesTheFile();
    void failureIsReported();
    void damagedFileIsKeptAside_data();
    void damagedFileIsKeptAside();
    void linkedFileIsKeptAsideUnopened_data();
    void linkedFileIsKeptAsideUnopened();
    void otherUsersFileIsKeptAsideUnopened();
    void otherUsersSideFilesAreKeptAsideUnused_data();
    void otherUsersSideFilesAreKeptAsideUnused();
    void unusableSideFileIsKeptAsideAlone_data();
    void unusableSideFileIsKeptAsideAlone();
    void unmovableSideFileLeavesTheDatabaseReadable_data();
    void unmovableSideFileLeavesTheDatabaseReadable();
    void cleanCloseSkipsTheCheckOfAnUnchangedFile();
    void changedFileIsCheckedFully_data();
    void changedFileIsCheckedFully();
    void releasedCacheIsGivenBack();
    void writesOnAFullOrReadOnlyDiskFail_data();
    void writesOnAFullOrReadOnlyDiskFail();
};

void TestDatabase::cleanup()
{
    // Drops the default connection the test opened, so the next openDefaultDatabase starts afresh.
    QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
    // Clears any time fixed with setFixed.
    ZcTimeSource::reset();
    QDir home(QDir::homePath());
    // Only files, hidden ones included, are removed; folders stay, so tests that make folders
    // remove them through their own scope guards.
    for (const QString& name : home.entryList(QDir::Files | QDir::Hidden))
        home.remove(name);
}

void TestDatabase::opensAndCreatesTheFile()
{
    // A missing file is created and opened writable with the SQLite driver.
    QCOMPARE(openDefaultDatabase(dbFile()), ZeDatabaseStatus::Opened);
    {
        QSqlDatabase db = QSqlDatabase::database(QSqlDatabase::defaultConnection, false);
        QVERIFY(db.isOpen());
        QCOMPARE(db.driverName(), QStringLiteral("QSQLITE"));
        QVERIFY(canWrite());
    }
    QVERIFY(QFileInfo::exists(dbFile()));
    QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);

    // A sound file is used as it is.
    QVERIFY(writeAll(dbFile(), soundDatabase()));
    // Preset so the check below shows that the call clears kept when nothing goes aside.
    QString kept = "unset";
    QCOMPARE(openDefaultDatabase(dbFile(), &kept), ZeDatabaseStatus::Opened);
    QVERIFY(kept.isEmpty());
    QSqlQuery query(QSqlDatabase::database(QSqlDatabase::defaultConnection, false));
    QVERIFY(query.exec("SELECT count(*) FROM note") && query.next());
    // All 2000 notes of soundDatabase are there, so the sound file was used and not rebuilt.
    QCOMPARE(query.value(0).toInt(), 2000);
}

void TestDatabase::failureIsReported()
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Cannot open the database"));
    // With its parent folder missing the file cannot be made, so the open fails, the failure is
    // logged and no connection stays open.
    QCOMPARE(openDefaultDatabase(QDir::homePath() + "/missing/folder/db.data"), ZeDatabaseStatus::Failed);
    QVERIFY(!QSqlDatabase::database(QSqlDatabase::defaultConnection, false).isOpen());
}

void TestDatabase::damagedFileIsKeptAside_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // Two pages of random bytes with no SQLite header at all.
    QByteArray noise(8192, Qt::Uninitialized);
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char(QRandomGenerator::global()->generate());
    QTest::newRow("random bytes") << noise;

    const QByteArray sound = soundDatabase();
    // The image must reach past byte 20480, so the replaced range lies inside it.
    QVERIFY(sound.size() > 8 * 4096);
    QByteArray torn = sound;
    torn.replace(2 * 4096, 3 * 4096, noise.left(3 * 4096));  // pages of the table and the index
    QTest::newRow("damaged pages") << torn;
}

void TestDatabase::damagedFileIsKeptAside()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(writeAll(dbFile(), bytes));
    // With this fixed time the kept-aside suffix is ".damaged-20240305-130509"; the file planted
    // under that name forces the opener to add "-2".
    ZcTimeSource::setFixed(QDateTime(QDate(2024, 3, 5), QTime(13, 5, 9)));
    const QString expected = dbFile() + ".damaged-20240305-130509";
    QVERIFY(writeAll(expected, "taken"));  // never overwritten

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("The database .*db.data is damaged"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("kept as .*db.data.damaged-20240305-130509-2"));
    QString kept;
    // Recovered: the damaged file moved aside under the next free name and a fresh database opened
    // in its place.
    QCOMPARE(openDefaultDatabase(dbFile(), &kept), ZeDatabaseStatus::Recovered);
    QCOMPARE(kept, expected + "-2");
    // The kept file is the damaged one byte for byte, and the planted one below is untouched.
    QCOMPARE(readAll(kept), bytes);
    QCOMPARE(readAll(expected), QByteArray("taken"));
    QVERIFY(QSqlDatabase::database(QSqlDatabase::defaultConnection, false).isOpen());
    QVERIFY(canWrite());
    QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);

    // The fresh file is sound at the next start.
    QCOMPARE(openDefaultDatabase(dbFile()), ZeDatabaseStatus::Opened);
}

void TestDatabase::linkedFileIsKeptAsideUnopened_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("link to a device") << "device";
    QTest::newRow("link to a file elsewhere") << "file";
    QTest::newRow("link to a missing file elsewhere") << "missing";
}

// A database in the data folder that is a link is neither opened through it
// nor is what it names made private: the link is kept aside as it is, and a
// fresh database of its own takes its place.
void TestDatabase::linkedFileIsKeptAsideUnopened()
{
    QFETCH(QString, target);
    const QString elsewhere = QDir::homePath() + "/elsewhere";
    // The scope guard removes both folders even when a QVERIFY returns early.
    const auto removeAll = qScopeGuard([&elsewhere] {
        QDir(ZcDataFolder::path()).removeRecursively();
        QDir(elsewhere).removeRecursively();
    });
    QVERIFY(QDir().mkpath(elsewhere));
    QVERIFY(QDir().mkpath(ZcDataFolder::path()));
    QString linked = elsewhere + "/own.data";
    if (target == "device") {
        // A null device of its own where one can be made: a run that follows
        // the link must not change the machine's /dev/null.
        linked = elsewhere + "/null";
        // Making a character device needs privilege; when mknod fails the link names the machine's
        // /dev/null, which below gets no chmod.
        if (::mknod(QFile::encodeName(linked).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
            linked = "/dev/null";
    } else if (target == "file") {
        QVERIFY(writeAll(linked, soundDatabase()));
    }
    // Targets that can be changed are made 0666, so any chmod done through the link would show in
    // the mode compared afterwards.
    if (linked != "/dev/null" && target != "missing")
        QVERIFY(::chmod(QFile::encodeName(linked).constData(), 0666) == 0);
    struct stat before = {};
    ::stat(QFile::encodeName(linked).constData(), &before);
    const QByteArray bytes = target == "file" ? readAll(linked) : QByteArray();

    const QString database = ZcDataFolder::databaseFile();
    // The database path itself becomes the link.
    QVERIFY(QFile::link(linked, database));
    ZcTimeSource::setFixed(QDateTime(QDate(2024, 3, 5), QTime(13, 5, 9)));
    QVERIFY(ZcDataFolder::create());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("The database .* is not a regular file"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("kept as .*database-b2180.data.damaged-20240305-130509"));
    QString kept;
    // Replaced, not Recovered: the link was refused unopened rather than found damaged.
    QCOMPARE(openDefaultDatabase(database, &kept), ZeDatabaseStatus::Replaced);
    QCOMPARE(kept, database + ".damaged-20240305-130509");
    // The link is moved as it is and still names its target.
    QCOMPARE(QFile::symLinkTarget(kept), linked);
    QVERIFY(canWrite());
    QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);

    struct stat fresh = {};
    QCOMPARE(::lstat(QFile::encodeName(database).constData(), &fresh), 0);
    QVERIFY(S_ISREG(fresh.st_mode));
    // The fresh database is a regular file readable and writable by its owner only.
    QCOMPARE(fresh.st_mode & 07777, mode_t(0600));
    struct stat after = {};
    if (target == "missing") {
        QVERIFY(!QFileInfo::exists(linked));
    } else {
        QCOMPARE(::stat(QFile::encodeName(linked).constData(), &after), 0);
        // The target keeps its mode and size, so nothing was written or chmod'd through the link.
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(qint64(after.st_size), qint64(before.st_size));
        if (target == "file")
            QCOMPARE(readAll(linked), bytes);
    }
    // The fresh file opens as a sound one.
    QCOMPARE(openDefaultDatabase(database), ZeDatabaseStatus::Opened);
}

// A database that another user put in the data folder is not opened: it is
// kept aside as it is, and a fresh database of the user's takes its place.
void TestDatabase::otherUsersFileIsKeptAsideUnopened()
{
    if (::geteuid() != 0)
        QSKIP("a file of another user needs root to make");
    const auto removeAll = qScopeGuard([] { QDir(ZcDataFolder::path()).removeRecursively(); });
    QVERIFY(ZcDataFolder::create());
    const QString database = ZcDataFolder::databaseFile();
    QVERIFY(writeAll(database, soundDatabase()));
    const QByteArray bytes = readAll(database);
    // The file now belongs to uid and gid 65534 and is readable and writable by all.
    QVERIFY(::chown(QFile::encodeName(database).constData(), 65534, 65534) == 0);
    QVERIFY(::chmod(QFile::encodeName(database).constData(), 0666) == 0);

    ZcTimeSource::setFixed(QDateTime(QDate(2024, 3, 6), QTime(9, 1, 2)));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("The database .* is not a regular file of the user's"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("kept as .*database-b2180.data.damaged-20240306-090102"));
    QString kept;
    QCOMPARE(openDefaultDatabase(database, &kept), ZeDatabaseStatus::Replaced);
    QCOMPARE(kept, database + ".damaged-20240306-090102");
    QVERIFY(canWrite());
    QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);

    struct stat aside = {};
    QCOMPARE(::lstat(QFile::encodeName(kept).constData(), &aside), 0);
    // The moved file keeps its owner, its mode and, below, its bytes.
    QCOMPARE(aside.st_uid, uid_t(65534));
    QCOMPARE(aside.st_mode & 07777, mode_t(0666));
    QCOMPARE(readAll(kept), bytes);
    struct stat fresh = {};
    QCOMPARE(::lstat(QFile::encodeName(database).constData(), &fresh), 0);
    // The fresh file belongs to the running user, with mode 0600.
    QCOMPARE(fresh.st_uid, ::getuid());
    QCOMPARE(fresh.st_mode & 07777, mode_t(0600));
}

void TestDatabase::otherUsersSideFilesAreKeptAsideUnused_data()
{
    QTest::addColumn<bool>("wal");
    QTest::addColumn<bool>("closedCleanly");
    QTest::addColumn<bool>("damaged");
    QTest::newRow("his journal") << false << false << false;
    QTest::newRow("his WAL and its index") << true << false << false;
    QTest::newRow("his journal after a clean close") << false << true << false;
    QTest::newRow("his journal beside a damaged database") << false << false << true;
}

// Side files that a run of another user left (a start under sudo) beside
// the user's database are never played back into it: each is kept aside as
// it is, and the user's database is checked in full and used when whole.
// Only a damaged one is kept aside, as damaged.
void TestDatabase::otherUsersSideFilesAreKeptAsideUnused()
{
    QFETCH(bool, wal);
    QFETCH(bool, closedCleanly);
    QFETCH(bool, damaged);
    if (::geteuid() != 0)
        QSKIP("a file of another user needs root to make");
    const auto removeAll = qScopeGuard([] { QDir(ZcDataFolder::path()).removeRecursively(); });
    QVERIFY(ZcDataFolder::create());
    const QString database = ZcDataFolder::databaseFile();
    const QByteArray sound = soundDatabase();
    // The side files of one image: one journal, or the WAL and its index.
    const QHash<QString, QByteArray> his = sideFilesLeft(sound, wal);
    QCOMPARE(his.size(), wal ? 2 : 1);
    // The user's own database from the same image, every note renamed "mine <id>", so his side
    // files match its pages.
    QByteArray mine = withNotes(sound, "mine");
    QVERIFY(!mine.isEmpty());

    // Played back, his files would change the user's notes.
    const QString played = QDir::homePath() + "/played.data";
    QVERIFY(writeAll(played, mine));
    for (auto it = his.cbegin(); it != his.cend(); ++it)
        QVERIFY(writeAll(played + it.key(), it.value()));
    // Played back, his WAL wins and note 5 reads "his 5"; his journal restores the pages of the
    // sound image, where id 5 was inserted with i = 4 and reads "note 4"; either way "mine 5" is
    // lost.
    QCOMPARE(noteText(played, 5), wal ? QString("his 5") : QString("note 4"));

    QVERIFY(writeAll(database, mine));
    // A clean close first leaves the "-closed" stamp; the full check must still run because of the
    // foreign side files. The open and close may rewrite the file, so mine is read again.
    if (closedCleanly) {
        QCOMPARE(openDefaultDatabase(database), ZeDatabaseStatus::Opened);
        closeDefaultDatabase();
        QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
        QVERIFY(QFileInfo::exists(database + "-closed"));
        mine = readAll(database);
    }
    if (damaged) {
        // Torn pages make the user's own database damaged in this row.
        QVERIFY(tearPages(database));
        mine = readAll(database);
    }
    // His side files go beside the user's database, owned by uid 65534 and writable by all.
    for (auto it = his.cbegin(); it != his.cend(); ++it) {
        const QByteArray side = QFile::encodeName(database + it.key());
        QVERIFY(writeAll(database + it.key(), it.value()));
        QVERIFY(::chown(side.constData(), 65534, 65534) == 0);
        QVERIFY(::chmod(side.constData(), 0666) == 0);
    }

    ZcTimeSource::setFixed(QDateTime(QDate(2024, 3, 6), QTime(9, 1, 2)));
    const QString stamp = ".damaged-20240306-090102";
    // One warning for each side file, naming it by its suffix and the stamp it was kept under.
    for (const QString& suffix : his.keys()) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QString("database-b2180.data%1 was another user's; "
                                                                      "it was kept as .*database-b2180.data%1%2, unused")
                                                                  .arg(suffix, stamp)));
    }
    if (damaged) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("The database .*database-b2180.data is damaged"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("kept as .*database-b2180.data" + stamp + "; a new one"));
    }
    QString kept;
    bool checkedFully = false;
    QCOMPARE(openDefaultDatabase(database, &kept, &checkedFully), damaged ? ZeDatabaseStatus::Recovered
                                                                          : ZeDatabaseStatus::Opened);
    // Checked in full in every row, the clean-close row included.
    QVERIFY(checkedFully);
    if (damaged) {
        QCOMPARE(kept, database + stamp);
        QCOMPARE(readAll(kept), mine);
        QVERIFY(canWrite());
    } else {
        QVERIFY(kept.isEmpty());
        QSqlQuery query(QSqlDatabase::database(QSqlDatabase::defaultConnection, false));
        QVERIFY(query.exec("SELECT count(*) FROM note WHERE text = 'mine ' || id") && query.next());
        // All 2000 notes still read "mine <id>", so nothing of his was played back.
        QCOMPARE(query.value(0).toInt(), 2000);
    }
    QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
    if (!damaged)
        QCOMPARE(readAll(database), mine);

    // Each side file is gone from its place and lies aside under the stamp with its owner, mode
    // and bytes unchanged.
    for (auto it = his.cbegin(); it != his.cend(); ++it) {
        QVERIFY(!QFileInfo::exists(database + it.key()));
        const QString aside = database + it.key() + stamp;
        struct stat status = {};
        QCOMPARE(::lstat(QFile::encodeName(aside).constData(), &status), 0);
        QCOMPARE(status.st_uid, uid_t(65534));
        QCOMPARE(status.st_mode & 07777, mode_t(0666));
        QCOMPARE(readAll(aside), it.value());
    }
}

void TestDatabase::unusableSideFileIsKeptAsideAlone_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<ZeSideKind>("kind");
    QTest::newRow("FIFO as the journal") << "-journal" << ZeSideKind::Fifo;
    QTest::newRow("folder as the journal") << "-journal" << ZeSideKind::Folder;
    QTest::newRow("dangling link as the journal") << "-journal" << ZeSideKind::DanglingLink;
    QTest::newRow("folder as the WAL's index") << "-shm" << ZeSideKind::Folder;
}

// A side file that is no regular file of the user's goes aside alone, as it
// is; the whole database beside it is checked in full and used.
void TestDatabase::unusableSideFileIsKeptAsideAlone()
{
    QFETCH(QString, suffix);
    QFETCH(ZeSideKind, kind);
    const QString home = QDir::homePath();
    // QFile::remove takes files, FIFOs and links; folders fall to removeRecursively, since cleanup
    // leaves folders behind.
    const auto removeAll = qScopeGuard([&home] {
        for (const QString& name : namesIn(home)) {
            if (!QFile::remove(home + '/' + name))
                QDir(home + '/' + name).removeRecursively();
        }
    });
    const QByteArray mine = withNotes(soundDatabase(), "mine");
    QVERIFY(writeAll(dbFile(), mine));
    const QString side = dbFile() + suffix;
    QVERIFY(makeSide(side, kind));

    ZcTimeSource::setFixed(QDateTime(QDate(2024, 3, 6), QTime(9, 1, 2)));
    const QString aside = side + ".damaged-20240306-090102";
    // The path is escaped because it may hold characters special to regular expressions.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(side)
                                                          + " was no regular file; it was kept as .*, unused"));
    QString kept = "unset";
    bool checkedFully = false;
    QCOMPARE(openDefaultDatabase(dbFile(), &kept, &checkedFully), ZeDatabaseStatus::Opened);
    // Nothing goes aside as the database: only the side file moves.
    QVERIFY(kept.isEmpty());
    QVERIFY(checkedFully);
    QCOMPARE(myNotes(), 2000);
    QVERIFY(canWrite());
    QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
    // The side file moved as it was: a FIFO is still a FIFO, a link still a link.
    QVERIFY(isKind(aside, kind));
    // Only the database and the moved side file remain: no stamp, journal or WAL is left.
    QCOMPARE(namesIn(home), (QStringList{"db.data", QFileInfo(aside).fileName()}));
}

void TestDatabase::unmovableSideFileLeavesTheDatabaseReadable_data()
{
    QTest::addColumn<ZeSideKind>("kind");
    QTest::newRow("FIFO as the journal") << ZeSideKind::Fifo;
    QTest::newRow("another user's journal") << ZeSideKind::OtherUsersFile;
}

// On a disk that takes no writes the side file stays: it is named, and the
// database is read as it is, without it; nothing on the disk changes.
void TestDatabase::unmovableSideFileLeavesTheDatabaseReadable()
{
    QFETCH(ZeSideKind, kind);
    SKIP_WITHOUT_SMALL_DISK();
    const QString disk = QDir::homePath() + "/disk";
    const QString file = disk + "/db.data";
    const QString side = file + "-journal";
    const SmallDisk::Scope mounted(disk);
    // A 1 MiB disk mounted at disk; the side file is made before it turns read-only.
    QVERIFY(SmallDisk::mount(disk, 1024 * 1024));
    QVERIFY(writeAll(file, withNotes(soundDatabase(), "mine")));
    QVERIFY(makeSide(side, kind));
    QVERIFY(SmallDisk::readOnly(disk));
    // The listing before the open, to show afterwards that the open changed nothing on the disk.
    const QStringList before = SmallDisk::entries(disk);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(side)
                                                          + " was .* and cannot be kept aside: the database is read without it"));
    QString unmoved;
    // The fourth parameter receives the path of the side file that stayed where it was.
    QCOMPARE(openDefaultDatabase(file, nullptr, nullptr, &unmoved), ZeDatabaseStatus::Opened);
    QCOMPARE(unmoved, side);
    QCOMPARE(myNotes(), 2000);
    // The read-only disk refuses the CREATE TABLE.
    QVERIFY(!canWrite());
    closeDefaultDatabase();
    QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
    // No entry was added, removed or renamed.
    QCOMPARE(SmallDisk::entries(disk), before);
    QVERIFY(isKind(side, kind));
}

void TestDatabase::cleanCloseSkipsTheCheckOfAnUnchangedFile()
{
    QVERIFY(writeAll(dbFile(), soundDatabase()));
    bool checkedFully = false;
    QCOMPARE(openDefaultDatabase(dbFile(), nullptr, &checkedFully), ZeDatabaseStatus::Opened);
    // No stamp lies beside the file, so the first open checks it in full.
    QVERIFY(checkedFully);
    QVERIFY(canWrite());
    closeDefaultDatabase();
    QVERIFY(!QSqlDatabase::database(QSqlDatabase::defaultConnection, false).isOpen());
    // The mask 0x7077 keeps the owner, group and other bits and drops the ReadUser group, which
    // depends on who runs the test; only owner read and write may remain.
    QCOMPARE(QFileInfo(stampFile()).permissions() & 0x7077, QFile::ReadOwner | QFile::WriteOwner);
    QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);

    QCOMPARE(openDefaultDatabase(dbFile(), nullptr, &checkedFully), ZeDatabaseStatus::Opened);
    // The stamp from the clean close lets this open skip the full check.
    QVERIFY(!checkedFully);
    // Taken at the open: a run that ends without a clean close leaves none.
    QVERIFY(!QFileInfo::exists(stampFile()));
    QSqlQuery query(QSqlDatabase::database(QSqlDatabase::defaultConnection, false));
    QVERIFY(query.exec("SELECT count(*) FROM note") && query.next());
    QCOMPARE(query.value(0).toInt(), 2000);
    // The row canWrite added before the clean close is still there.
    QCOMPARE(query.exec("SELECT count(*) FROM t") && query.next() ? query.value(0).toInt() : -1, 1);
}

enum class ZeDisturbance { ChangedAfterClose, GarbledStamp, OldStampPutBack, OverlongStamp, NoCleanClose,
                           StampIsAFolder, JournalBeside };
Q_DECLARE_METATYPE(ZeDisturbance)

void TestDatabase::changedFileIsCheckedFully_data()
{
    QTest::addColumn<ZeDisturbance>("disturbance");
    QTest::newRow("file changed after the close") << ZeDisturbance::ChangedAfterClose;
    QTest::newRow("garbled stamp") << ZeDisturbance::GarbledStamp;
    QTest::newRow("the stamp of the sound file put back") << ZeDisturbance::OldStampPutBack;
    QTest::newRow("stamp with more after it") << ZeDisturbance::OverlongStamp;
    QTest::newRow("no clean close") << ZeDisturbance::NoCleanClose;
    QTest::newRow("stamp is a folder") << ZeDisturbance::StampIsAFolder;
    QTest::newRow("journal beside") << ZeDisturbance::JournalBeside;
}

// Whatever happened to the file or its stamp after a clean close, damage is
// found, the file kept aside and a fresh one used.
void TestDatabase::changedFileIsCheckedFully()
{
    QFETCH(ZeDisturbance, disturbance);
    QVERIFY(writeAll(dbFile(), soundDatabase()));
    QCOMPARE(openDefaultDatabase(dbFile()), ZeDatabaseStatus::Opened);
    // A first clean close and reopen take the stamp away; the connection then closes without
    // closeDefaultDatabase, so no stamp is left.
    if (disturbance == ZeDisturbance::NoCleanClose) {
        closeDefaultDatabase();
        QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
        QCOMPARE(openDefaultDatabase(dbFile()), ZeDatabaseStatus::Opened);
        QVERIFY(canWrite());
        QSqlDatabase::database(QSqlDatabase::defaultConnection, false).close();  // as a crash leaves it
    } else {
        closeDefaultDatabase();
    }
    QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
    const QByteArray stamp = readAll(stampFile());
    // Every other row has the stamp of its clean close.
    QCOMPARE(stamp.isEmpty(), disturbance == ZeDisturbance::NoCleanClose);
    const QByteArray sound = readAll(dbFile());

    // The file changes in place, keeping its size, after its stamp was written.
    QVERIFY(tearPages(dbFile()));
    switch (disturbance) {
    case ZeDisturbance::GarbledStamp:
        // A stamp of the same length made only of '7' characters.
        QVERIFY(writeAll(stampFile(), QByteArray(stamp.size(), '7')));
        break;
    case ZeDisturbance::OldStampPutBack:
        // The very stamp bytes written again after the tear must still not vouch for the changed
        // file.
        QVERIFY(writeAll(stampFile(), stamp));
        break;
    case ZeDisturbance::OverlongStamp:
        // The stamp followed by 4096 spaces.
        QVERIFY(writeAll(stampFile(), stamp + QByteArray(4096, ' ')));
        break;
    case ZeDisturbance::StampIsAFolder:
        QVERIFY(QFile::remove(stampFile()));
        // A folder holding another entry in place of the stamp cannot be removed, and the opener
        // warns about that.
        QVERIFY(QDir().mkpath(stampFile() + "/inside"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Cannot remove .*db.data-closed"));
        break;
    case ZeDisturbance::JournalBeside:
        // An empty journal beside the file.
        QVERIFY(writeAll(dbFile() + "-journal", QByteArray()));
        break;
    default:
        break;
    }

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("The database .*db.data is damaged"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("kept as .*db.data.damaged-"));
    bool checkedFully = false;
    QString kept;
    QCOMPARE(openDefaultDatabase(dbFile(), &kept, &checkedFully), ZeDatabaseStatus::Recovered);
    QVERIFY(checkedFully);
    QVERIFY(!kept.isEmpty());
    // The kept file is the torn one: unlike the sound bytes yet of their length, since tearPages
    // writes in place.
    QVERIFY(readAll(kept) != sound);
    QCOMPARE(readAll(kept).size(), sound.size());
    QVERIFY(canWrite());
    // The stamp may be a folder, which cleanup would leave behind.
    QDir(stampFile()).removeRecursively();
}

QTEST_GUILESS_MAIN(TestDatabase)
// The pages a full read left in the cache go back to the heap; the data is
// read again as before.
void TestDatabase::releasedCacheIsGivenBack()
{
    // Called with no open connection, it does nothing and must not fail.
    releaseDatabaseMemory(); // no connection: nothing to do
    QCOMPARE(openDefaultDatabase(dbFile()), ZeDatabaseStatus::Opened);
    QSqlQuery query(QSqlDatabase::database(QSqlDatabase::defaultConnection, false));
    QVERIFY(query.exec("CREATE TABLE t (x)"));
    // 1500 rows of 1000 random bytes, 1,500,000 bytes in all; the sum below reads every one of
    // them.
    QVERIFY(query.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1500) "
                       "INSERT INTO t SELECT randomblob(1000) FROM n"));
    QVERIFY(query.exec("SELECT sum(length(x)) FROM t") && query.next());
    QCOMPARE(query.value(0).toInt(), 1500 * 1000);
    query.finish();
    // uordblks counts the heap bytes in use.
    const size_t filled = mallinfo2().uordblks;
    releaseDatabaseMemory();
    const size_t released = mallinfo2().uordblks;
    // The release must give back more than 1,000,000 of the about 1,500,000 bytes read.
    QVERIFY2(filled > released + 1000 * 1000,
             qPrintable(QStringLiteral("%1 bytes in use before, %2 after").arg(filled).arg(released)));
    // The connection stays usable after the release and reads the rows again.
    QVERIFY(query.exec("SELECT count(*) FROM t") && query.next());
    QCOMPARE(query.value(0).toInt(), 1500);
}

void TestDatabase::writesOnAFullOrReadOnlyDiskFail_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("full") << false;
    QTest::newRow("read-only") << true;
}

// Inserts, updates and removals that the disk refuses are failures, told
// once with the file and the reason; the file keeps its bytes. On a
// read-only disk the clean-close stamp cannot go either, which is told at
// the open; once the disk is writable again the connection writes too.
void TestDatabase::writesOnAFullOrReadOnlyDiskFail()
{
    QFETCH(bool, readOnly);
    SKIP_WITHOUT_SMALL_DISK();
    const QString disk = QDir::homePath() + "/disk";
    const QString file = disk + "/db.data";
    const SmallDisk::Scope mounted(disk);
    QVERIFY(SmallDisk::mount(disk, 1024 * 1024));
    // The database is created on the 1 MiB disk, and the DatabaseRow table and one row go in
    // before any trouble.
    QCOMPARE(openDefaultDatabase(file), ZeDatabaseStatus::Opened);
    QDjango::setDatabase(QSqlDatabase::database(QSqlDatabase::defaultConnection, false));
    QDjango::registerModel<DatabaseRow>().createTable();
    DatabaseRow row;
    row.setText("stored");
    QVERIFY(saveRecord(&row));
    closeDefaultDatabase();
    // The clean close left its stamp, which a read-only disk will not let the next open remove.
    QVERIFY(QFileInfo::exists(file + "-closed"));
    if (readOnly)
        QVERIFY(SmallDisk::readOnly(disk));

    ToldSaves saves;
    // One told line naming the store, the file and the text of EROFS on a read-only disk or ENOSPC
    // on a full one.
    const QString expected = ToldSaves::line(ZcSaveMonitor::DatabaseStore, file,
                                             QString::fromLocal8Bit(std::strerror(readOnly ? EROFS : ENOSPC)));
    QVERIFY(openDefaultDatabase(file) == ZeDatabaseStatus::Opened);
    QDjango::setDatabase(QSqlDatabase::database(QSqlDatabase::defaultConnection, false));
    // On a read-only disk the stamp's removal fails at the open and is told there; on a full disk
    // nothing is told yet.
    QCOMPARE(saves.told, readOnly ? QStringList{expected} : QStringList());
    if (!readOnly)
        QVERIFY(SmallDisk::fill(disk));
    const QByteArray before = readAll(file);
    DatabaseRow added;
    // 8000 characters, more than a 4096-byte page, so the insert needs new pages.
    added.setText(QString(8000, 'n'));
    QVERIFY(!saveRecord(&added));
    row.setText("changed");
    QVERIFY(!saveRecord(&row));
    QVERIFY(!removeRecord(&row));
    // Three refused writes, yet the list still holds one line: the failure is told once.
    QCOMPARE(saves.told, QStringList{expected});
    // The refused writes left the file's bytes as they were.
    QCOMPARE(readAll(file), before);

    // Room again: the next write goes in.
    QVERIFY(readOnly ? SmallDisk::writable(disk) : SmallDisk::release(disk));
    // The still-open connection writes again: the changed row and the big one both go in.
    QVERIFY(saveRecord(&row));
    QVERIFY(saveRecord(&added));
}

#include "tst_database.moc"
