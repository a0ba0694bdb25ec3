// SNTP reply datagrams as the client checks them, then the server time the
// Sync page and the time service take from a believed one. The input: the
// request's send time and the reply's arrival (eight bytes each, as on the
// wire), then the datagram (the client reads at most ReadBufferSize bytes).
#include "fuzzsupport.h"
#include "zcntpclient.h"
#include "zcntpreply.h"

#include <QDateTime>

namespace {
// The request's transmit bits; the seeds' replies echo them.
const char kCookie[] = "\x51\x75\x69\x6c\x6c\x65\x74\x21";
const double kLongestDelay = 5.0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSupport::setUp(false);
    if (size < 16)
        return 0;
    const ZcNtpTime sentAt(data);
    const ZcNtpTime arrival(data + 8);
    const QByteArray datagram = QByteArray::fromRawData(reinterpret_cast<const char*>(data) + 16,
                                                        int(qMin<size_t>(size - 16, ZcNtpClient::ReadBufferSize)));
    ZsNtpResult result;
    if (!ZcNtpReply::believe(datagram, QByteArray(kCookie, 8), sentAt, arrival, kLongestDelay, result))
        return 0;
    const ZcNtpTime server = ZcNtpTime::currentTime().addSeconds(result.offset);
    server.toDateTime();
    QDateTime::fromMSecsSinceEpoch(server.toMSecsSinceEpoch(), Qt::UTC).toString(Qt::ISODateWithMs);
    return 0;
}
