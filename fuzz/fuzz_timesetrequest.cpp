// A caller's request to the time service: the bytes read so far, then the
// whole request as the service parses it.
#include "fuzzsupport.h"
#include "zctimesetrequest.h"
#include "zctimesyncrequest.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSupport::setUp(false);
    // The service reads one byte over the bound at most.
    const QByteArray request = QByteArray::fromRawData(reinterpret_cast<const char*>(data),
                                                       int(qMin<size_t>(size, ZcTimeSetRequest::MaxBytes + 1)));
    if (!ZcTimeSetRequest::isPrintableAscii(request))
        return 0;
    QString host;
    quint16 port = 0;
    if (!ZcTimeSetRequest::parse(request, &host, &port))
        return 0;
    // The request the Sync page writes for that host and port names them again.
    QString hostAgain;
    quint16 portAgain = 0;
    if (!ZcTimeSetRequest::parse(ZcTimeSyncRequest::request(host, QString::number(port)), &hostAgain, &portAgain)
        || hostAgain != host || portAgain != port)
        std::abort(); // the page and the service disagree on a request
    return 0;
}
