/*
 * Helpers shared by the tests: build and source paths from two environment variables, a fresh
 * program folder of links and copies, an Xvfb start, fixture fonts, compiled-in images, an SQLite
 * connection for QDjango, CPU and memory figures, and a forged picture value. Several of them read
 * or change process-wide state: the contents of HOME, the working folder and the default database
 * connection.
 */
#include "testsupport.h"

#include <QDataStream>
#include <QDir>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QDjango.h>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtGlobal>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>
#include <zlib.h>

// Q_INIT_RESOURCE cannot be used inside a namespace, so the calls live here and initResources()
// forwards to them.
static void initImages()
{
    Q_INIT_RESOURCE(images);
    Q_INIT_RESOURCE(settingsimages);
}

namespace TestSupport {

QByteArray pngChunk(const char* type, const QByteArray& data)
{
    QByteArray chunk;
    QDataStream stream(&chunk, QIODevice::WriteOnly);
    const QByteArray body = QByteArray(type) + data;
    // The length counts only the data, while the CRC covers type and data. pngChunk("IEND", {})
    // gives 12 bytes: a length of 0, "IEND", then its CRC.
    stream << quint32(data.size());
    stream.writeRawData(body.constData(), body.size());
    stream << quint32(crc32(0, reinterpret_cast<const Bytef*>(body.constData()), uInt(body.size())));
    return chunk;
}

QString binDir() { return qEnvironmentVariable("QUILLET_BIN_DIR"); }

QString sourceDir() { return qEnvironmentVariable("QUILLET_SOURCE_DIR"); }

QString fixture(const QString& relative) { return QDir(sourceDir()).filePath("tests/" + relative); }

// A real file of the build's at `to`: a hard link where one can be made.
static bool placeBuildFile(const QString& relative, const QString& to)
{
    const QString from = binDir() + "/" + relative;
    // When the hard link fails, for instance across file systems, the file is copied instead.
    return ::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0
        || QFile::copy(from, to);
}

QString programFolder(const QString& own, const QStringList& ownFiles)
{
    const QString folder = QDir::homePath() + "/program";
    QDir(folder).removeRecursively();
    if (!QDir().mkpath(folder + "/" + own) || !placeBuildFile("QuilletApp", folder + "/QuilletApp"))
        return QString();
    for (const QString& file : ownFiles) {
        if (!placeBuildFile(own + "/" + file, folder + "/" + own + "/" + file))
            return QString();
    }
    // Every other entry of the build becomes a symbolic link; QuilletApp and `own` are skipped
    // because they are already real.
    const QStringList entries = QDir(binDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (entry != "QuilletApp" && entry != own && !QFile::link(binDir() + "/" + entry, folder + "/" + entry))
            return QString();
    }
    return folder;
}

qint64 threadCpuMsecs()
{
    timespec spent = {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
    // 2 s and 345678901 ns give 2345 ms; any remainder below a millisecond is dropped.
    return qint64(spent.tv_sec) * 1000 + spent.tv_nsec / 1000000;
}

qint64 childrenCpuMsecs()
{
    rusage usage = {};
    // Only children that ended and were waited for count, so a child still running adds nothing.
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto msecs = [](const timeval& t) { return qint64(t.tv_sec) * 1000 + t.tv_usec / 1000; };
    return msecs(usage.ru_utime) + msecs(usage.ru_stime);
}

QProcessEnvironment startXvfb(QProcess& server, const QString& screen)
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
        return QProcessEnvironment();
    // -displayfd 1 has Xvfb choose a free display and write its number to standard output once it
    // accepts clients; a line "42" then gives DISPLAY ":42".
    server.start(xvfb, {"-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0", screen});
    if (!server.waitForStarted(5000))
        return QProcessEnvironment();
    const QDeadlineTimer deadline(10000);
    while (!server.canReadLine() && !deadline.hasExpired())
        server.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
    if (!server.canReadLine())
        return QProcessEnvironment();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), ":" + QString::fromLatin1(server.readLine()).trimmed());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return environment;
}

bool useFixtureFonts()
{
    const QDir source(fixture(QStringLiteral("clock/fixtures/Fonts")));
    const QStringList fonts = source.entryList({QStringLiteral("*.xbf")}, QDir::Files);
    QDir home = QDir::home();
    if (fonts.isEmpty() || !home.mkpath(QStringLiteral("Fonts")))
        return false;
    for (const QString& font : fonts) {
        const QString target = home.filePath(QStringLiteral("Fonts/") + font);
        // Fonts already in HOME are kept, so a repeated call copies only the missing ones.
        if (!QFile::exists(target) && !QFile::copy(source.filePath(font), target))
            return false;
    }
    return QDir::setCurrent(home.path());
}

void initResources() { initImages(); }

bool openDatabase(const QString& fileName)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(QDir::home().filePath(fileName));
    if (!db.open())
        return false;
    QDjango::setDatabase(db);
    return true;
}

qint64 memoryKiB(const QString& process, const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(process));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

QStringList tableColumns(const QString& table)
{
    QStringList result;
    QSqlQuery query(QSqlDatabase::database());
    // table_info gives one row per column, and its fields 1 and 2 are the name and declared type,
    // e.g. "id integer".
    query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table));
    while (query.next())
        result << query.value(1).toString() + QLatin1Char(' ') + query.value(2).toString().toLower();
    return result;
}

QByteArray claimedPicture(int w, int h)
{
    QByteArray header;
    QDataStream ihdr(&header, QIODevice::WriteOnly);
    // IHDR data: width, height, bit depth 8, colour type 6 (RGBA), then zero compression, filter
    // and interlace bytes.
    ihdr << quint32(w) << quint32(h) << quint8(8) << quint8(6) << quint8(0) << quint8(0) << quint8(0);
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_6);
    stream << quint32(QMetaType::QPixmap) << qint8(0) << qint32(1);
    // The IDAT body is qCompress's output without its 4-byte length prefix, a zlib stream of
    // nothing, so only the header claims pixels.
    bytes += QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header)
        + pngChunk("IDAT", qCompress(QByteArray()).mid(4)) + pngChunk("IEND", QByteArray());
    return bytes.toBase64();
}

}
