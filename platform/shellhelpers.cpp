/*
 * Answers the program's shell questions on Linux: taskbar geometry, uptime, zone offsets, system
 * folder and elevation. The taskbar geometry comes from the record the taskbar companion publishes
 * in the runtime folder, and otherwise from the primary screen. A companion writes that record
 * with publishTaskbarRecord, and any process reads it back through readRecord. The two sides share
 * only the file and its four-line format. The zone offsets come from zoneOffsets, which probes the
 * C library's local zone on 1 January and 1 July of the present year.
 */
#include "shellhelpers.h"

#include "runtimefolder.h"
#include "windowmessages.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStringList>

#include <cerrno>
#include <climits>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The record's file name inside the runtime folder; recordPath joins the two.
const char kRecordName[] = "taskbar";
const char kRecordMagic[] = "QuilletTaskbar 1";
// Largest record readRecord accepts; its buffer has one byte more, so a file that grew after fstat
// shows up as an over-long read.
const int kRecordMaxBytes = 256;

// Set while refreshTaskbarLayout sends its messages, so a handler that calls it again returns at
// once instead of recursing.
bool g_refreshing = false;

// Empty when there is no runtime folder, which makes both reading and publishing the record fail.
QByteArray recordPath()
{
    const QString folder = runtimeFolder();
    if (folder.isEmpty())
        return QByteArray();
    return QFile::encodeName(folder + '/' + kRecordName);
}

// Null for an empty or combined alignment, so publishTaskbarRecord refuses anything but a single
// edge.
const char* edgeName(Qt::Alignment edge)
{
    if (edge == Qt::AlignLeft)
        return "left";
    if (edge == Qt::AlignTop)
        return "top";
    if (edge == Qt::AlignRight)
        return "right";
    if (edge == Qt::AlignBottom)
        return "bottom";
    return nullptr;
}

// Keeps each value inside 16 bits, so refreshTaskbarLayout can pack left and top, or width and
// height, into one LParam.
bool validRect(const QRect& r)
{
    return r.width() >= 1 && r.width() <= 32767 && r.height() >= 1 && r.height() <= 32767
        && r.left() >= -32768 && r.left() <= 32767 && r.top() >= -32768 && r.top() <= 32767;
}

bool parseInt(const QByteArray& text, int* out)
{
    bool ok = false;
    const int v = text.toInt(&ok, 10);
    if (!ok)
        return false;
    *out = v;
    return true;
}

// Reads and checks the companion's record; false when absent, malformed or stale.
bool readRecord(ZsTaskbarGeometry* out)
{
    const QByteArray path = recordPath();
    if (path.isEmpty())
        return false;
    // O_NOFOLLOW refuses a symbolic link as the last part of the path; O_NONBLOCK keeps the open
    // from waiting when a FIFO stands in the file's place.
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat st;
    char buffer[kRecordMaxBytes + 1];
    ssize_t length = -1;
    // Only a regular file owned by this user and small enough is read; otherwise length stays -1
    // and the record is rejected.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::getuid()
        && st.st_size <= kRecordMaxBytes) {
        do {
            // Reads up to kRecordMaxBytes + 1 bytes in one call, retrying only when a signal
            // interrupts it.
            length = ::read(fd, buffer, sizeof buffer);
        } while (length < 0 && errno == EINTR);
    }
    ::close(fd);
    // Zero means an empty file, and more than kRecordMaxBytes means the file grew after fstat;
    // both are rejected.
    if (length <= 0 || length > kRecordMaxBytes)
        return false;

    // For example, "QuilletTaskbar 1\nrect 0 1040 1920 40\nedge bottom\npid 812\n" gives four
    // lines and an empty fifth part; a missing final break leaves no empty tail and fails the
    // check.
    const QList<QByteArray> lines = QByteArray(buffer, int(length)).split('\n');
    // Four lines, each ended by a line break (the split leaves one empty tail).
    if (lines.size() != 5 || !lines.at(4).isEmpty() || lines.at(0) != kRecordMagic)
        return false;
    const QList<QByteArray> rect = lines.at(1).split(' ');
    const QList<QByteArray> edge = lines.at(2).split(' ');
    const QList<QByteArray> pid = lines.at(3).split(' ');
    if (rect.size() != 5 || rect.at(0) != "rect" || edge.size() != 2 || edge.at(0) != "edge"
        || pid.size() != 2 || pid.at(0) != "pid")
        return false;

    int x, y, w, h, publisher;
    if (!parseInt(rect.at(1), &x) || !parseInt(rect.at(2), &y) || !parseInt(rect.at(3), &w)
        || !parseInt(rect.at(4), &h) || !parseInt(pid.at(1), &publisher))
        return false;
    const QRect r(x, y, w, h);
    if (!validRect(r) || publisher <= 0)
        return false;

    Qt::Alignment side;
    const QByteArray& e = edge.at(1);
    if (e == "left")
        side = Qt::AlignLeft;
    else if (e == "top")
        side = Qt::AlignTop;
    else if (e == "right")
        side = Qt::AlignRight;
    else if (e == "bottom")
        side = Qt::AlignBottom;
    else
        return false;

    // A record left behind by a companion that died is ignored.
    if (::kill(pid_t(publisher), 0) != 0)
        return false;

    // Out is written only here, after every check has passed. A failed read therefore leaves it
    // untouched for screenGeometry. A publisher that kill cannot signal counts as gone, including
    // another user's process.
    out->rect = r;
    out->edge = side;
    return true;
}

// The reserved strip of the primary screen; the thickest side wins.
bool screenGeometry(ZsTaskbarGeometry* out)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return false;
    const QRect full = screen->geometry();
    const QRect avail = screen->availableGeometry();

    // Each margin is the strip that the available geometry leaves out on that side; bottom() and
    // right() are inclusive, so their differences are exact widths.
    const int bottom = full.bottom() - avail.bottom();
    const int top = avail.top() - full.top();
    const int left = avail.left() - full.left();
    const int right = full.right() - avail.right();
    const int thickest = qMax(qMax(bottom, top), qMax(left, right));

    // With nothing reserved, for example a 1920x1080 screen at 0,0, the strip is QRect(0, 1040,
    // 1920, 40) at the bottom, shorter only when the screen is under 40 pixels high.
    if (thickest <= 0 || !avail.isValid()) {
        const int thickness = qMin(kDefaultTaskbarThickness, full.height());
        out->rect = QRect(full.left(), full.bottom() + 1 - thickness, full.width(), thickness);
        out->edge = Qt::AlignBottom;
    } else if (bottom == thickest) {
        // For example, full 0..1079 and available 0..1039 give bottom 40 and the strip QRect(0,
        // 1040, width, 40); ties go to bottom, then top, then left.
        out->rect = QRect(full.left(), avail.bottom() + 1, full.width(), bottom);
        out->edge = Qt::AlignBottom;
    } else if (top == thickest) {
        out->rect = QRect(full.left(), full.top(), full.width(), top);
        out->edge = Qt::AlignTop;
    } else if (left == thickest) {
        out->rect = QRect(full.left(), full.top(), left, full.height());
        out->edge = Qt::AlignLeft;
    } else {
        out->rect = QRect(avail.right() + 1, full.top(), right, full.height());
        out->edge = Qt::AlignRight;
    }
    return true;
}

// Zero when the clock cannot be read; 90 s and 500000000 ns give 90500 ms.
quint64 bootTimeMsecs()
{
    struct timespec ts;
    if (::clock_gettime(CLOCK_BOOTTIME, &ts) != 0)
        return 0;
    return quint64(ts.tv_sec) * 1000u + quint64(ts.tv_nsec) / 1000000u;
}

// Offset from UTC in seconds, east positive, and whether summer time applies.
bool localOffsetAt(time_t t, long* offset, int* isDst)
{
    struct tm parts;
    if (!::localtime_r(&t, &parts))
        return false;
    *offset = parts.tm_gmtoff;
    *isDst = parts.tm_isdst;
    return true;
}

// The zone's standard offset and its present correction, in seconds. The
// standard offset is the smaller of the offsets of 1 January and 1 July of this
// year, whichever of them the zone data marks as summer time (some zones, like
// Europe/Dublin, mark their winter instead); when both lie in summer time, the
// zone's declared standard offset if it is smaller.
bool zoneOffsets(long* standard, long* bias)
{
    ::tzset();
    const time_t now = ::time(nullptr);
    long offset = 0;
    int isDst = 0;
    if (!localOffsetAt(now, &offset, &isDst))
        return false;
    struct tm parts;
    ::localtime_r(&now, &parts);
    long smallest = offset;
    // Whether any of the examined moments lies outside summer time; only then is the smallest
    // probed offset trusted as the standard.
    bool standardSeen = isDst <= 0;
    bool probed = false;
    for (int month : {0, 6}) {
        struct tm probe = {};
        probe.tm_year = parts.tm_year;
        probe.tm_mon = month;
        probe.tm_mday = 1;
        probe.tm_hour = 12;
        // Minus one lets mktime decide summer time itself; noon keeps the probes clear of
        // changeovers at night.
        probe.tm_isdst = -1;
        const time_t t = ::mktime(&probe);
        long probeOffset = 0;
        int probeDst = 0;
        if (t == time_t(-1) || !localOffsetAt(t, &probeOffset, &probeDst))
            continue;
        // The first probe that works replaces the present offset, so the present offset is the
        // result only when neither probe works. For Berlin, 3600 in January and 7200 in July give
        // a standard offset of 3600 and a July bias of 3600.
        smallest = probed ? qMin(smallest, probeOffset) : probeOffset;
        probed = true;
        if (probeDst <= 0)
            standardSeen = true;
    }
    // The C library's timezone is seconds west of UTC, so negating it gives the declared standard
    // offset east positive.
    if (!standardSeen)
        smallest = qMin(smallest, -::timezone);
    *standard = smallest;
    *bias = offset - smallest;
    return true;
}

bool simulateElevated()
{
    return qEnvironmentVariable("QUILLET_SIMULATE_ELEVATED") == QLatin1String("1");
}

} // namespace

// The companion's window sees the rectangle of taskbarGeometry as WM_MOVE, then WM_SIZE.
void refreshTaskbarLayout()
{
    using namespace WindowMessages;
    if (g_refreshing)
        return;
    g_refreshing = true;
    const WindowHandle tray = findWindow(QStringLiteral("Shell_TrayWnd"));
    if (tray != 0) {
        const QRect r = taskbarGeometry().rect;
        // Each LParam holds the low value in bits 0..15 and the high value in bits 16..31.
        // QRect(0, 1040, 1920, 40) gives position 0x04100000 and size 0x00280780, and a left of
        // -10 is sent as 0xFFF6.
        const LParam position = LParam((quint32(quint16(r.left())))
                                       | (quint32(quint16(r.top())) << 16));
        const LParam size = LParam((quint32(quint16(r.width())))
                                   | (quint32(quint16(r.height())) << 16));
        sendMessage(tray, WM_MOVE, 0, position);
        sendMessage(tray, WM_SIZE, 0 /* SIZE_RESTORED */, size);
    }
    g_refreshing = false;
}

ZsTaskbarGeometry taskbarGeometry()
{
    ZsTaskbarGeometry result;
    // A live companion's record wins over the screen. screenGeometry is asked only when no record
    // passes every check.
    if (readRecord(&result) || screenGeometry(&result))
        return result;
    // No screen at all: an empty strip, still docked at the bottom.
    result.rect = QRect();
    result.edge = Qt::AlignBottom;
    return result;
}

bool extendGlassFrame(WId window, const QRect& margins)
{
    Q_UNUSED(window);
    Q_UNUSED(margins);
    return false;
}

quint64 systemUptimeMsecs()
{
    return bootTimeMsecs();
}

long localUtcOffsetAt(qint64 secsSinceEpoch)
{
    long offset = 0;
    int isDst = 0;
    // Zero both for UTC and for a moment localtime_r cannot convert; callers cannot tell the two
    // apart.
    return localOffsetAt(time_t(secsSinceEpoch), &offset, &isDst) ? offset : 0;
}

// For example, 90061001 ms gives *days = 1 and 01:01:01.001; days beyond INT_MAX are clamped,
// while the time of day stays exact.
QTime uptimeTimeOfDay(quint64 ms, int* days)
{
    const quint64 dayMs = 86400000u;
    if (days)
        *days = int(qMin<quint64>(ms / dayMs, quint64(INT_MAX)));
    const int r = int(ms % dayMs);
    return QTime(r / 3600000, (r % 3600000) / 60000, (r % 60000) / 1000, r % 1000);
}

double utcOffsetHours()
{
    long standard = 0, bias = 0;
    if (!zoneOffsets(&standard, &bias))
        return 0.0;
    return double(standard) / 3600.0;
}

double daylightBiasHours()
{
    long standard = 0, bias = 0;
    if (!zoneOffsets(&standard, &bias))
        return 0.0;
    return double(bias) / 3600.0;
}

QString systemDirectory()
{
    // applicationDirPath needs an application object; without one there is no program folder to
    // read quillet.ini from.
    if (!QCoreApplication::instance())
        return QString();
    const QString programFolder = QCoreApplication::applicationDirPath();
    if (programFolder.isEmpty())
        return QString();
    // A missing ini file or key gives an empty value, and the program folder is used.
    const QSettings ini(programFolder + QStringLiteral("/quillet.ini"), QSettings::IniFormat);
    const QString configured = ini.value(QStringLiteral("Platform/SystemDirectory")).toString();
    const QString folder = configured.isEmpty() ? programFolder : configured;
    // A folder longer than 260 characters is reported as undetermined, the same as no folder.
    return folder.size() <= 260 ? folder : QString();
}

QString shortPathName(const QString& path)
{
    return path;
}

bool relaunchUnelevated()
{
    // Nothing here runs elevated (root is not an elevated token); the test
    // seam stands for an elevated start whose relaunch the shell accepted.
    return simulateElevated();
}

bool publishTaskbarRecord(const QRect& rect, Qt::Alignment edge)
{
    const char* side = edgeName(edge);
    if (!side || !validRect(rect))
        return false;
    const QByteArray path = recordPath();
    if (path.isEmpty())
        return false;

    const QByteArray text = QByteArray(kRecordMagic) + '\n'
        + "rect " + QByteArray::number(rect.left()) + ' ' + QByteArray::number(rect.top()) + ' '
        + QByteArray::number(rect.width()) + ' ' + QByteArray::number(rect.height()) + '\n'
        + "edge " + side + '\n'
        + "pid " + QByteArray::number(qint64(::getpid())) + '\n';

    // The temporary name carries this process's id, so two publishers never write the same
    // temporary file.
    const QByteArray temp = path + '.' + QByteArray::number(qint64(::getpid())) + ".tmp";
    ::unlink(temp.constData());
    // A leftover temporary file was unlinked above so this exclusive create can succeed;
    // O_NOFOLLOW refuses a link put in its place.
    const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    bool ok = ::write(fd, text.constData(), size_t(text.size())) == ssize_t(text.size());
    // A failed close counts as a failed write. The rename below is reached only when every byte
    // was written and the file closed.
    ok = (::close(fd) == 0) && ok;
    // The rename replaces the record in one step, so readRecord sees either the old record or the
    // new one, never a partial one. With validRect's ranges the text stays under 100 bytes.
    ok = ok && ::rename(temp.constData(), path.constData()) == 0;
    if (!ok)
        ::unlink(temp.constData());
    return ok;
}

bool clearTaskbarRecord()
{
    const QByteArray path = recordPath();
    if (path.isEmpty())
        return false;
    // errno is read only when unlink failed; a record already absent counts as cleared.
    return ::unlink(path.constData()) == 0 || errno == ENOENT;
}
