/*
 * Decides whether one datagram answers the pending request and, if so, fills in the delay and
 * offset from T1 = sentAt, T2 = receive, T3 = transmit and T4 = arrival.
 */
#include "zcntpreply.h"

namespace {

// The local clock reads whole milliseconds: a round trip may look this much shorter.
const double kClockResolution = 0.001;

enum ZeReplyByte {
    ModeMask = 0x07,
    ServerMode = 4,
    AlarmLeap = 3,
    LowestVersion = 1,
    HighestVersion = 4,
    Unsynchronized = 16,
    OriginateOffset = 24,
    ReceiveOffset = 32,
    TransmitOffset = 40
};

}

bool ZcNtpReply::believe(const QByteArray& datagram, const QByteArray& cookie, const ZcNtpTime& sentAt,
                         const ZcNtpTime& arrival, double longestDelay, ZsNtpResult& result)
{
    if (datagram.size() < PacketSize)
        return false;
    const uchar* bytes = reinterpret_cast<const uchar*>(datagram.constData());
    // The first byte holds leap in bits 7-6, version in bits 5-3 and mode in bits 2-0; 0x24 gives
    // leap 0, version 4, mode 4.
    const int leap = bytes[0] >> 6;
    const int version = (bytes[0] >> 3) & 0x07;
    const int stratum = bytes[1];
    // The originate field must echo the cookie sent in the request's transmit field.
    if (leap == AlarmLeap || version < LowestVersion || version > HighestVersion
        || (bytes[0] & ModeMask) != ServerMode || stratum == 0 || stratum >= Unsynchronized
        || datagram.mid(OriginateOffset, 8) != cookie)
        return false;
    const ZcNtpTime receive(bytes + ReceiveOffset);
    const ZcNtpTime transmit(bytes + TransmitOffset);
    if (receive.value() == 0 || transmit.value() == 0)
        return false;
    // T1..T4 with a - b meaning a.secondsTo(b).
    const double delay = arrival.secondsTo(sentAt) - transmit.secondsTo(receive);
    if (delay < -kClockResolution || delay > longestDelay)
        return false;
    result.leapIndicator = leap;
    result.stratum = stratum;
    result.originate = sentAt;
    result.receive = receive;
    result.transmit = transmit;
    result.destination = arrival;
    result.delay = delay;
    // offset = ((T2 - T1) + (T3 - T4)) / 2. With the numbers above, (2.100 + 2.052) / 2 = 2.076 s,
    // so the server is ahead.
    result.offset = (receive.secondsTo(sentAt) + transmit.secondsTo(arrival)) / 2;
    return true;
}
