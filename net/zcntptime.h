#ifndef ZCNTPTIME_H
#define ZCNTPTIME_H

#include <QByteArray>
#include <QDateTime>
#include <QtGlobal>

// Milliseconds 0..999 to a fraction of 2^-32 s: round(ms x 2^32 / 1000).
quint32 msecToFraction(int msec);
// A fraction to milliseconds, 0..1000 (divisor 2^32 - 1).
quint16 fractionToMsec(quint32 fraction);
// A fraction to seconds (divisor 2^32 - 1).
double fractionToSeconds(quint32 fraction);

// A 64-bit NTP timestamp: whole seconds since 1900-01-01 00:00:00 modulo 2^32
// in the upper 32 bits, the fraction in the lower. The value does not hold its
// era (136 years each, the second starting 2036-02-07 06:28:16 UTC):
// differences are taken modulo 2^64 and read as signed, and a value becomes a
// date in the era that puts it nearest the local clock.
class ZcNtpTime
{
public:
    ZcNtpTime() = default;
    explicit ZcNtpTime(quint64 value) : m_value(value) {}
    ZcNtpTime(quint32 seconds, quint32 fraction) : m_value((quint64(seconds) << 32) | fraction) {}
    // Eight packet bytes: seconds then fraction, each big-endian.
    explicit ZcNtpTime(const uchar* bytes);
    // The date and time fields as they stand, without a time-zone conversion.
    explicit ZcNtpTime(const QDateTime& dateTime);

    // The local wall clock written as if it were UTC.
    static ZcNtpTime currentTime();

    quint64 value() const { return m_value; }
    quint32 seconds() const { return quint32(m_value >> 32); }
    quint32 fraction() const { return quint32(m_value); }

    // This value minus other, in seconds: the difference modulo 2^64 read as
    // signed, so values up to 68 years apart compare right across an era.
    double secondsTo(const ZcNtpTime& other) const;
    ZcNtpTime addSeconds(double seconds) const;
    // The eight bytes on the wire.
    QByteArray toNetworkOrder() const;
    // Whole seconds since 1900-01-01 00:00:00, in the era nearest the local
    // clock (ZcTimeSource); before 1900 negative.
    qint64 eraSeconds() const;
    // The value read as UTC, as milliseconds since 1970-01-01 UTC (era as above).
    qint64 toMSecsSinceEpoch() const;
    // The value read as UTC, in local time (era as above).
    QDateTime toDateTime() const;

    static int julianDay(quint16 year, quint16 month, quint16 day);
    static void fromJulianDay(int number, quint16* year, quint16* month, quint16* day);

    bool operator==(const ZcNtpTime& other) const { return m_value == other.m_value; }
    bool operator!=(const ZcNtpTime& other) const { return m_value != other.m_value; }

    // 1900-01-01, day 0 of the scale.
    static constexpr int EraJulianDay = 2415021;
    // Seconds from 1900-01-01 to 1970-01-01.
    static constexpr qint64 UnixEpochSeconds = 2208988800LL;

private:
    quint64 m_value = 0;
};

#endif
