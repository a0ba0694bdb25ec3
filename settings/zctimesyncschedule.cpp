/*
 * Keeps the NTP server list, the chosen row in it and the repeat timer, and starts sync requests.
 * The list model is the shared state: its rowsRemoved and rowsInserted signals keep the chosen row
 * on the same server, and setCurrentServer clamps every row it is given. setAutomatic and
 * setMinutes both go through schedule, which starts or stops the timer. Each timeout emits
 * synchronizeDue and then calls synchronize, which replaces any earlier request and passes the new
 * one's finished signal on as synchronizeFinished.
 */
#include "zctimesyncschedule.h"

#include "zctimesyncrequest.h"

#include <QStandardItemModel>
#include <QTimer>

namespace {

const int kDefaultNtpPort = 123;
const int kMsecsPerMinute = 60000;

// The system maker's pool, then a public pool's global and regional entries
// (Asia, Europe, North America, Oceania, South America).
const char* const kDefaultServers[] = {
    "debian.pool.ntp.org",    "pool.ntp.org",         "asia.pool.ntp.org",         "europe.pool.ntp.org",
    "north-america.pool.ntp.org", "oceania.pool.ntp.org", "south-america.pool.ntp.org",
};

}

ZcTimeSyncSchedule::ZcTimeSyncSchedule(QObject* parent)
    : QObject(parent), m_servers(new QStandardItemModel(this)), m_timer(new QTimer(this)),
      m_servicePort(ZcTimeSyncRequest::DefaultServicePort)
{
    setObjectName(QStringLiteral("timeSyncSchedule"));
    m_timer->setObjectName(QStringLiteral("ntpUpdateTimer"));
    connect(m_timer, &QTimer::timeout, this, &ZcTimeSyncSchedule::synchronizeDue);
    // A timeout emits synchronizeDue before synchronize runs, because Qt calls slots in the order
    // they were connected.
    connect(m_timer, &QTimer::timeout, this, &ZcTimeSyncSchedule::synchronize);
    // Rows taken away or put in before the chosen one move the choice, as a list showing them does.
    connect(m_servers, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex&, int first, int last) {
        // Example: chosen row 5 and rows 1 to 2 removed gives 5 > 2, so the choice moves to 3, the
        // same server. If the chosen row itself went, the row now at first takes its place, or the
        // last row when the end was removed. An emptied list gives -1.
        if (m_current > last)
            setCurrentServer(m_current - (last - first + 1));
        else if (m_current >= first)
            setCurrentServer(m_servers->rowCount() > 0 ? qMin(first, m_servers->rowCount() - 1) : -1);
    });
    connect(m_servers, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
        // The first rows put into an empty list choose row 0. Inserting at or before the choice
        // pushes it down: with row 2 chosen, one row inserted at 1 makes the choice 3.
        if (m_current == -1)
            setCurrentServer(0);
        else if (m_current >= first)
            setCurrentServer(m_current + (last - first + 1));
    });
}

bool ZcTimeSyncSchedule::isServersFull() const
{
    return m_servers->rowCount() >= MaximumServers;
}

bool ZcTimeSyncSchedule::addServer(const QString& host, const QVariant& port)
{
    if (isServersFull())
        return false;
    auto* item = new QStandardItem(host);
    // The port is kept as given. The defaults store the int 123, which currentPort().toString()
    // turns into "123".
    item->setData(port, Qt::UserRole);
    m_servers->appendRow(item);
    return true;
}

void ZcTimeSyncSchedule::clearServers()
{
    // Emptying the model fires rowsRemoved, which sets the choice to -1.
    m_servers->removeRows(0, m_servers->rowCount());
}

void ZcTimeSyncSchedule::setDefaultServers()
{
    clearServers();
    for (const char* host : kDefaultServers)
        addServer(QString::fromLatin1(host), kDefaultNtpPort);
    // The first append has normally chosen row 0 already through rowsInserted, so this emits
    // nothing in that case.
    setCurrentServer(0);
}

void ZcTimeSyncSchedule::setCurrentServer(int row)
{
    // Example: with 7 rows, 9 or -3 choose row 0; with no rows, any value gives -1. The signal
    // goes out only when the row actually changes.
    if (m_servers->rowCount() == 0)
        row = -1;
    else if (row < 0 || row >= m_servers->rowCount())
        row = 0;
    if (row == m_current)
        return;
    m_current = row;
    emit currentServerChanged(row);
}

QString ZcTimeSyncSchedule::currentHost() const
{
    return m_current == -1 ? QString() : m_servers->item(m_current)->text();
}

QVariant ZcTimeSyncSchedule::currentPort() const
{
    return m_current == -1 ? QVariant() : m_servers->item(m_current)->data(Qt::UserRole);
}

void ZcTimeSyncSchedule::setAutomatic(bool on)
{
    if (on == m_automatic)
        return;
    m_automatic = on;
    schedule();
    emit automaticChanged(on);
}

void ZcTimeSyncSchedule::setMinutes(int minutes)
{
    // Example: 0 becomes 1 and 2000 becomes 1440. The top value gives 1440 * 60000 = 86,400,000 ms
    // in schedule, which still fits in an int.
    minutes = qBound(int(MinimumMinutes), minutes, int(MaximumMinutes));
    if (minutes == m_minutes)
        return;
    m_minutes = minutes;
    schedule();
    emit minutesChanged(minutes);
}

void ZcTimeSyncSchedule::schedule()
{
    if (m_automatic)
        m_timer->start(m_minutes * kMsecsPerMinute);
    else
        m_timer->stop();
}

void ZcTimeSyncSchedule::synchronize()
{
    // Deleting the old request also drops its connections, so only the newest request reports
    // through synchronizeFinished.
    delete m_request;
    m_request = new ZcTimeSyncRequest(this);
    connect(m_request, &ZcTimeSyncRequest::finished, this, &ZcTimeSyncSchedule::synchronizeFinished);
    m_request->start(currentHost(), currentPort().toString(), m_servicePort);
}

QString ZcTimeSyncSchedule::problem() const
{
    // Empty before the first synchronize.
    return m_request ? m_request->errorString() : QString();
}
