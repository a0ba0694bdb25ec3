#ifndef ZCNTPREPLY_H
#define ZCNTPREPLY_H

#include "zsntpresult.h"

#include <QByteArray>

// The check of one SNTP datagram against the request it may answer. A reply
// is believed only when it is at least a packet long, echoes the request's
// transmit bits, comes from a synchronised server (leap indicator not 3,
// version 1 to 4, server mode, stratum 1 to 15) with both of its times set,
// and its round trip is neither negative nor longer than longestDelay.
class ZcNtpReply
{
public:
    static constexpr int PacketSize = 48;

    // Whether `datagram` answers the request that carried `cookie`, sent at
    // `sentAt` and answered at `arrival`; fills result only when so.
    static bool believe(const QByteArray& datagram, const QByteArray& cookie, const ZcNtpTime& sentAt,
                        const ZcNtpTime& arrival, double longestDelay, ZsNtpResult& result);
};

#endif
