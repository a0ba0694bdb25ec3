#ifndef TEMPORARYZONEFILE_H
#define TEMPORARYZONEFILE_H

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A zone file of the test's own, named by TZ as the system's zone file
// (/etc/localtime is not the test's to change). TZ is as it was once the
// file goes, whatever the test did.
class TemporaryZoneFile
{
public:
    TemporaryZoneFile();
    ~TemporaryZoneFile();

    // The system's data of a zone such as "Europe/Berlin".
    static QString zoneData(const QString& zone);
    // Whether the system holds the data of every zone named.
    static bool hasZones(const QStringList& zones);

    QString path() const;
    // The file becomes a link to the zone's data.
    bool linkTo(const QString& zone);
    // TZ names the file.
    void select();

private:
    QTemporaryDir m_dir;
    QByteArray m_savedTz;
    bool m_hadTz;
};

#endif
