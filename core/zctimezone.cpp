/*
 * Keeps one table of time zones for the whole process, keyed by id, and turns an id into display
 * text, offsets and the zone's present wall time. Row 0 is the machine's zone; the listed rows
 * follow with ids from 1 in list order. Every lookup goes through zoneData, so an id missing from
 * the table, or any id before initializeTimeZones has run, reads as a freshly built local row.
 * ZcTimeZone holds nothing but the id: copying, assigning and streaming move only that number. The
 * present time comes from ZcTimeSource, so a clock fixed in tests moves zone times too.
 */
#include "zctimezone.h"

#include "zctimesource.h"

#include "shellhelpers.h"

namespace {

typedef QMap<int, ZsTimeZoneData> ZoneTable;

ZoneTable& zoneTable()
{
    static ZoneTable table;
    return table;
}

// The row of id; the default row (the local zone now) for an id not in the table.
ZsTimeZoneData zoneData(int id)
{
    // A missing id builds a new default row on each call, so its offset is read again every time.
    const ZoneTable& table = zoneTable();
    const ZoneTable::const_iterator it = table.constFind(id);
    return it != table.constEnd() ? it.value() : ZsTimeZoneData();
}

// Truncates toward zero; the table's fractional hours come out exact, e.g. 5.75 h gives 20700 s
// and -3.5 h gives -12600 s.
qint64 offsetSeconds(double hours)
{
    return qint64(hours * 3600.0);
}

}  // namespace

// The offset is read when the row is built, so row 0 keeps the value it had when
// initializeTimeZones ran.
ZsTimeZoneData::ZsTimeZoneData()
    : shortName(QStringLiteral("Local")), displayName(QStringLiteral("Local Time")), utcOffsetHours(::utcOffsetHours())
{
}

ZsTimeZoneData::ZsTimeZoneData(const QString& shortName, const QString& displayName, double utcOffsetHours)
    : shortName(shortName), displayName(displayName), utcOffsetHours(utcOffsetHours)
{
}

ZcTimeZone::ZcTimeZone(int id, QObject* parent) : QObject(parent), zoneId(id) {}

// QObject cannot be copied, so the copy starts with no parent; operator= keeps the target's own
// parent.
ZcTimeZone::ZcTimeZone(const ZcTimeZone& other) : QObject(nullptr), zoneId(other.zoneId) {}

ZcTimeZone& ZcTimeZone::operator=(const ZcTimeZone& other)
{
    zoneId = other.zoneId;
    return *this;
}

ZcTimeZone::~ZcTimeZone() = default;

void ZcTimeZone::initializeTimeZones()
{
    struct Row {
        const char* name;
        double offset;
    };
    static const Row rows[] = {
        {"International Date Line West", -12},
        {"Midway Island Samoa", -11},
        {"Hawaii", -10},
        {"Alaska", -9},
        {"Pacific Time (US & Canada)", -8},
        {"Tijuna, Baja California", -8},
        {"Arizona", -7},
        {"Chihuahua, La Paz, Mazatlan", -7},
        {"Mountain Time (US & Canada)", -7},
        {"Central America", -6},
        {"Central Time (US & Canda)", -6},
        {"Guadalajara, Mexico City, Monterrey", -6},
        {"Saskatchewan", -6},
        {"Bogota, Lima, Quito, Rio Branco", -5},
        {"Eastern Time (US & Canada)", -5},
        {"Indiana (East)", -5},
        {"Atlantic Time (Canda)", -4},
        {"Caracas, La Paz", -4},
        {"Manaus", -4},
        {"Santiago", -4},
        {"Newfoundland", -3.5},
        {"Brazilia", -3},
        {"Buenos Aires, Georgtown", -3},
        {"Greenland", -3},
        {"Montevideo", -3},
        {"Mid-Atlantic", -2},
        {"Azores", -1},
        {"Cape Verde Is.", -1},
        {"Casablanka, Monrovia, Reykjavik", 0},
        {"GMT: Dublin, Edinburgh, Lisbon, London", 0},
        {"Amsterdam, Berlin, Rome, Stockholm, Vienna", 1},
        {"Belgrade, Budapest, Ljubljana, Prague", 1},
        {"Brussels, Copenhagen, Madrid, Paris", 1},
        {"Sarajeva, Skopje, Warsaw, Zagreb", 1},
        {"West Central Africa", 1},
        {"Amman", 2},
        {"Athens, Bucharest, Istanbul", 2},
        {"Beriut", 2},
        {"Cario", 2},
        {"Harare, Pretoria", 2},
        {"Helsinki, Kyiv, Rig, Sofia, Tallin, Vilnius", 2},
        {"Jerusalem", 2},
        {"Minsk", 2},
        {"Windhoek", 2},
        {"Baghdad", 3},
        {"Kuwait, Riyadh", 3},
        {"Moscow, St. Petersburg, Volgograd", 3},
        {"Nairobi", 3},
        {"Tbilisi", 3},
        {"Tehran", 3.5},
        {"Abu Dhabi, Muscat", 4},
        {"Baku", 4},
        {"Yerevan", 4},
        {"Kabul", 4.5},
        {"Ekaterinburg", 5},
        {"Islamabad, Karachi, Tashkent", 5},
        {"Chennai, Kolkata, Mumbai, New Delhi", 5.5},
        {"Sri Jayawardenepura", 5.5},
        {"Kathmandu", 5.75},
        {"Almaty, Novosibirsk", 6},
        {"Astana, Dhaka", 6},
        {"Yangon (Rangoon)", 6.5},
        {"Bangkok, Hanoi, Jakarta", 7},
        {"Krasnoyarsk", 7},
        {"Beijing, Chongping, Hong Kong, Urmaqi", 8},
        {"Irkutsk, Ulaan Bataar", 8},
        {"Kuala Lumpur, Singapore", 8},
        {"Perth", 8},
        {"Taipei", 8},
        {"Osaka, Sapporo, Tokyo", 9},
        {"Seoul", 9},
        {"Yakutsk", 9},
        {"Adelaide", 9.5},
        {"Darwin", 9.5},
        {"Brisbane", 10},
        {"Canberra, Melbourne, Sydney", 10},
        {"Guam, Port Moresby", 10},
        {"Hobart", 10},
        {"Vladivostok", 10},
        {"Magadan, Solomon Is., New Caledonia", 11},
        {"Auckland, Wellington", 12},
        {"Fiji, Kamchatka, Marshall Is.", 12},
        {"Nuku'alofa", 13},
    };

    ZoneTable& table = zoneTable();
    // Clearing first lets a second call rebuild the table with the same ids instead of adding to
    // it. Ids are stored in documents, so a row inserted mid-list would shift every later id to a
    // different zone.
    table.clear();
    table.insert(0, ZsTimeZoneData());
    int id = 1;
    for (const Row& row : rows)
        table.insert(id++, ZsTimeZoneData(QString(), QString::fromLatin1(row.name), row.offset));
}

QMap<int, QString> ZcTimeZone::timeZoneNames()
{
    // QMap iterates in ascending key order, so the names come out sorted by id.
    QMap<int, QString> names;
    const ZoneTable& table = zoneTable();
    for (ZoneTable::const_iterator it = table.constBegin(); it != table.constEnd(); ++it)
        names.insert(it.key(), formatTimeZone(it.value()));
    return names;
}

QStringList ZcTimeZone::timeZoneList()
{
    // The ids run 0, 1, 2 … without gaps, so index i of this list is zone i.
    QStringList list;
    const ZoneTable& table = zoneTable();
    for (const ZsTimeZoneData& row : table)
        list.append(formatTimeZone(row));
    return list;
}

double ZcTimeZone::utcOffset(int id)
{
    return zoneData(id).utcOffsetHours;
}

QDateTime ZcTimeZone::toZoneTime(const QDateTime& local, int id)
{
    // The result is marked UTC but shows the zone's wall clock: 12:00 UTC with an offset of 5.5 h
    // gives 17:30.
    return local.toUTC().addSecs(offsetSeconds(zoneData(id).utcOffsetHours));
}

QString ZcTimeZone::formatTimeZone(const ZsTimeZoneData& data)
{
    QString text = QStringLiteral("(GMT");
    // Only positive offsets need a '+'; a negative sign comes from formatOffset.
    if (data.utcOffsetHours > 0)
        text += QLatin1Char('+');
    text += formatOffset(data);
    text += QLatin1String(") : ");
    text += data.displayName;
    if (!data.shortName.isEmpty())
        text += QLatin1String(" (") + data.shortName + QLatin1Char(')');
    return text;
}

QString ZcTimeZone::formatOffset(const ZsTimeZoneData& data)
{
    // int() truncates toward zero and the minutes are taken as positive: -3.5 gives -3 and 30, so
    // "-3:30"; 5.75 gives "05:45".
    const int whole = int(data.utcOffsetHours);
    const int minutes = qAbs(int((data.utcOffsetHours - whole) * 60));
    // An offset of 0 gives an empty string, so the text reads "(GMT) : …".
    if (whole == 0 && minutes == 0)
        return QString();
    return QString::number(whole).rightJustified(2, QLatin1Char('0')) + QLatin1Char(':')
        + QString::number(minutes).rightJustified(2, QLatin1Char('0'));
}

QString ZcTimeZone::displayName() const
{
    // Only -1 counts as invalid; any other id not in the table shows the local row.
    if (zoneId == -1)
        return tr("Invalid timezone");
    return formatTimeZone(zoneData(zoneId));
}

QString ZcTimeZone::name() const
{
    if (zoneId == -1)
        return tr("Invalid timezone");
    return zoneData(zoneId).displayName;
}

QDateTime ZcTimeZone::currentDateTime() const
{
    if (zoneId == -1)
        return QDateTime();
    // daylightBiasHours() is added on top of the row's fixed offset; the result is a UTC date-time
    // that carries the zone's wall time.
    const double hours = daylightBiasHours() + zoneData(zoneId).utcOffsetHours;
    return QDateTime::fromMSecsSinceEpoch(ZcTimeSource::currentMSecsSinceEpoch(), Qt::UTC).addSecs(offsetSeconds(hours));
}

QDataStream& operator<<(QDataStream& stream, const ZcTimeZone& zone)
{
    return stream << qint32(zone.id());
}

QDataStream& operator>>(QDataStream& stream, ZcTimeZone& zone)
{
    // If the read fails, the target zone keeps its old id.
    qint32 id = -1;
    stream >> id;
    // Assignment copies only the id, so the zone keeps its parent.
    if (stream.status() == QDataStream::Ok)
        zone = ZcTimeZone(id);
    return stream;
}
