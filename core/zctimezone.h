#ifndef ZCTIMEZONE_H
#define ZCTIMEZONE_H

#include <QDataStream>
#include <QDateTime>
#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>

// One row of the zone table.
struct ZsTimeZoneData {
    QString shortName;
    QString displayName;
    double utcOffsetHours;

    // The default row: the machine's own zone at its present standard offset.
    ZsTimeZoneData();
    ZsTimeZoneData(const QString& shortName, const QString& displayName, double utcOffsetHours);
};

// A time zone: an id into the process-wide table of 84 zones (0 is the machine's
// own zone, 1..83 fixed offsets without daylight rules). -1 is no zone; any
// other id outside the table reads as the local zone. Streamed as its id (int32).
class ZcTimeZone : public QObject
{
    Q_OBJECT

public:
    explicit ZcTimeZone(int id = -1, QObject* parent = nullptr);
    // A copy has no parent and the same id.
    ZcTimeZone(const ZcTimeZone& other);
    ZcTimeZone& operator=(const ZcTimeZone& other);
    ~ZcTimeZone() override;

    int id() const { return zoneId; }

    // Fills the table; call once at start-up before any zone is used.
    static void initializeTimeZones();
    static QMap<int, QString> timeZoneNames();
    static QStringList timeZoneList();
    // The zone's offset from UTC in hours, without daylight correction.
    static double utcOffset(int id);
    // local in UTC, shifted by the zone's offset (no daylight correction).
    static QDateTime toZoneTime(const QDateTime& local, int id);
    // "(GMT+05:30) : Name" and, with a short name, " (Short)".
    static QString formatTimeZone(const ZsTimeZoneData& data);
    // "05:30", "-3:30"; empty for offset 0.
    static QString formatOffset(const ZsTimeZoneData& data);

    QString displayName() const;
    QString name() const;
    // The zone's wall-clock time as a UTC date-time; invalid for id -1.
    QDateTime currentDateTime() const;

private:
    int zoneId;
};

Q_DECLARE_METATYPE(ZcTimeZone)

QDataStream& operator<<(QDataStream& stream, const ZcTimeZone& zone);
QDataStream& operator>>(QDataStream& stream, ZcTimeZone& zone);

#endif
