/*
 * Checks the length, the printable bytes and the "SYNC" prefix. It then splits at the last "-$-",
 * hands the host and port text to ZcTimeSyncRequest's checks, and keeps the port only from 1 to
 * 65535.
 */
#include "zctimesetrequest.h"

#include "zctimesyncrequest.h"

namespace {
const char kFirstPrintable = 0x20;
const char kLastPrintable = 0x7e;
const int kLowestPort = 1;
const int kHighestPort = 65535;
const QByteArray kCommand = QByteArrayLiteral("SYNC");
const QByteArray kSeparator = QByteArrayLiteral("-$-");
}

bool ZcTimeSetRequest::isPrintableAscii(const QByteArray& bytes)
{
    for (const char c : bytes) {
        if (c < kFirstPrintable || c > kLastPrintable)
            return false;
    }
    return true;
}

bool ZcTimeSetRequest::parse(const QByteArray& request, QString* host, quint16* port)
{
    if (request.size() > MaxBytes || !isPrintableAscii(request) || !request.startsWith(kCommand))
        return false;
    // For "SYNCh-$-123" the separator is at 5, giving host "h" and port "123". A missing separator
    // (-1) is refused here; one at 4 leaves an empty host to isValidHost.
    const int separator = request.lastIndexOf(kSeparator);
    if (separator < kCommand.size())
        return false;
    const QString hostText = QString::fromLatin1(request.mid(kCommand.size(), separator - kCommand.size()));
    const QString portText = QString::fromLatin1(request.mid(separator + kSeparator.size()));
    if (!ZcTimeSyncRequest::isValidHost(hostText) || !ZcTimeSyncRequest::isValidPortText(portText))
        return false;
    // This catches "0" or a number over 65535 that the text check let through.
    const int number = portText.toInt();
    if (number < kLowestPort || number > kHighestPort)
        return false;
    *host = hostText;
    *port = quint16(number);
    return true;
}
