/*
 * Converts between 64-bit NTP timestamps, millisecond fractions, calendar dates and Unix
 * milliseconds. A timestamp carries no era, so secondsTo reads wrapped differences as signed, and
 * eraSeconds picks the era nearest ZcTimeSource's clock before any conversion to a date. julianDay
 * turns a date into a day number for the QDateTime constructor.
 */
#include "zcntptime.h"

#include "zctimesource.h"

#include <QtEndian>

#include <cmath>

namespace {
const double kFractionDivisor = 4294967295.0; // 2^32 - 1
}

quint32 msecToFraction(int msec)
{
    if (msec < 0 || msec > 999)
        return 0;
    // Rounds to the nearest fraction: 500 ms gives ((500 << 32) + 500) / 1000 = 2^31.
    return quint32(((quint64(msec) << 32) + 500) / 1000);
}

quint16 fractionToMsec(quint32 fraction)
{
    // With the divisor 2^32 - 1, the largest fraction maps to 1000, which toMSecsSinceEpoch clamps
    // to 999.
    return quint16(std::trunc(fraction * 1000.0 / kFractionDivisor + 0.5));
}

double fractionToSeconds(quint32 fraction)
{
    return fraction / kFractionDivisor;
}

ZcNtpTime::ZcNtpTime(const uchar* bytes)
    : m_value((quint64(qFromBigEndian<quint32>(bytes)) << 32) | qFromBigEndian<quint32>(bytes + 4))
{
}

ZcNtpTime::ZcNtpTime(const QDateTime& dateTime)
{
    const QDate date = dateTime.date();
    const QTime time = dateTime.time();
    // julianDay(1900, 1, 1) is 2415021, so 1900-01-01 is day 0.
    const qint64 days = qint64(julianDay(quint16(date.year()), quint16(date.month()), quint16(date.day())))
        - EraJulianDay;
    const qint64 seconds = ((days * 24 + time.hour()) * 60 + time.minute()) * 60 + time.second();
    // Seconds are cut to 32 bits, which drops the era.
    m_value = (quint64(quint32(seconds)) << 32) | msecToFraction(time.msec());
}

ZcNtpTime ZcNtpTime::currentTime()
{
    return ZcNtpTime(ZcTimeSource::now());
}

double ZcNtpTime::secondsTo(const ZcNtpTime& other) const
{
    // The subtraction wraps modulo 2^64, and the signed read picks the nearer direction. For
    // example, seconds 1 minus seconds 0xFFFFFFFF gives +2 s across the era boundary.
    const quint64 difference = m_value - other.m_value;
    if (qint64(difference) >= 0) {
        const ZcNtpTime d(difference);
        return d.seconds() + fractionToSeconds(d.fraction());
    }
    const ZcNtpTime d(0 - difference);
    return -(d.seconds() + fractionToSeconds(d.fraction()));
}

ZcNtpTime ZcNtpTime::addSeconds(double seconds) const
{
    const double magnitude = std::fabs(seconds);
    const double whole = std::trunc(magnitude);
    // The whole and fractional parts are scaled separately; a negative shift wraps modulo 2^64, as
    // in secondsTo.
    const quint64 step = (quint64(whole) << 32) + quint64(std::trunc((magnitude - whole) * kFractionDivisor));
    return ZcNtpTime(seconds >= 0 ? m_value + step : m_value - step);
}

QByteArray ZcNtpTime::toNetworkOrder() const
{
    QByteArray bytes(8, '\0');
    qToBigEndian<quint32>(seconds(), bytes.data());
    qToBigEndian<quint32>(fraction(), bytes.data() + 4);
    return bytes;
}

qint64 ZcNtpTime::eraSeconds() const
{
    const qint64 clockMsecs = ZcTimeSource::currentMSecsSinceEpoch();
    // Floor division, so -1 ms gives -1 s rather than 0.
    const qint64 clock = (clockMsecs >= 0 ? clockMsecs / 1000 : -((999 - clockMsecs) / 1000)) + UnixEpochSeconds;
    // The era that puts the value within 2^31 s of the clock.
    const qint64 span = qint64(1) << 32;
    // With clock = 2^32 + 10 and seconds() = 5, shifted = 2^32 + 2^31 + 5, so the era is 1 and the
    // result is 2^32 + 5.
    const qint64 shifted = clock - qint64(seconds()) + span / 2;
    const qint64 era = shifted >= 0 ? shifted / span : -((span - 1 - shifted) / span);
    return era * span + seconds();
}

qint64 ZcNtpTime::toMSecsSinceEpoch() const
{
    // A fraction that rounds up to 1000 ms stays in its second.
    return (eraSeconds() - UnixEpochSeconds) * 1000 + qMin<int>(fractionToMsec(fraction()), 999);
}

QDateTime ZcNtpTime::toDateTime() const
{
    return QDateTime::fromMSecsSinceEpoch(toMSecsSinceEpoch(), Qt::UTC).toLocalTime();
}

int ZcNtpTime::julianDay(quint16 year, quint16 month, quint16 day)
{
    int m = 0;
    int y = 0;
    if (month > 2) {
        m = month - 3;
        y = year;
    } else {
        m = month + 9;
        y = year - 1;
    }
    const int c = y / 100;
    const int ya = y - 100 * c;
    // Months count from March, so February's leap day falls at the end of the counted year.
    return (146097 * c) / 4 + (1461 * ya) / 4 + (153 * m + 2) / 5 + day + 1721119;
}

void ZcNtpTime::fromJulianDay(int number, quint16* year, quint16* month, quint16* day)
{
    // The inverse of julianDay: the year starts in March, and months 10 and 11 map to January and
    // February of the next year.
    int j = number - 1721119;
    int y = (4 * j - 1) / 146097;
    j = 4 * j - 1 - 146097 * y;
    int d = j / 4;
    j = (4 * d + 3) / 1461;
    d = 4 * d + 3 - 1461 * j;
    d = (d + 4) / 4;
    int m = (5 * d - 3) / 153;
    d = 5 * d - 3 - 153 * m;
    d = (d + 5) / 5;
    y = 100 * y + j;
    if (m < 10) {
        m += 3;
    } else {
        m -= 9;
        ++y;
    }
    *year = quint16(y);
    *month = quint16(m);
    *day = quint16(d);
}
