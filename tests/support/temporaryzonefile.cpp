/*
 * Points TZ at a link in a private temporary folder, so a test can change zone without touching
 * the system's; construction saves TZ and destruction restores or unsets it.
 */
#include "temporaryzonefile.h"

#include <QFile>
#include <QStringList>

#include <ctime>

TemporaryZoneFile::TemporaryZoneFile()
    : m_savedTz(qgetenv("TZ"))
    , m_hadTz(qEnvironmentVariableIsSet("TZ"))
{
}

TemporaryZoneFile::~TemporaryZoneFile()
{
    if (m_hadTz)
        qputenv("TZ", m_savedTz);
    else
        qunsetenv("TZ");
    ::tzset();
}

QString TemporaryZoneFile::zoneData(const QString& zone)
{
    return QStringLiteral("/usr/share/zoneinfo/") + zone;
}

bool TemporaryZoneFile::hasZones(const QStringList& zones)
{
    for (const QString& zone : zones) {
        if (!QFile::exists(zoneData(zone)))
            return false;
    }
    return true;
}

QString TemporaryZoneFile::path() const
{
    return m_dir.filePath(QStringLiteral("localtime"));
}

bool TemporaryZoneFile::linkTo(const QString& zone)
{
    // QFile::link fails when the name already exists, so an earlier link goes first.
    QFile::remove(path());
    return QFile::link(zoneData(zone), path());
}

void TemporaryZoneFile::select()
{
    // A leading colon makes the C library read the rest as a file path.
    qputenv("TZ", ":" + QFile::encodeName(path()));
    ::tzset();
}
