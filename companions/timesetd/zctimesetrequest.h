#ifndef ZCTIMESETREQUEST_H
#define ZCTIMESETREQUEST_H

#include <QByteArray>
#include <QString>

// The time service's reading of a caller's request: "SYNC", a host, "-$-" and
// a port, printable ASCII only, at most MaxBytes.
class ZcTimeSetRequest
{
public:
    // The longest request: "SYNC", 253 host bytes, "-$-" and 5 digits.
    static constexpr int MaxBytes = 4 + 253 + 3 + 5;

    // Whether every byte is printable ASCII (a request so far may be refused early).
    static bool isPrintableAscii(const QByteArray& bytes);
    // The host and port of a request; false for anything but a valid request.
    static bool parse(const QByteArray& request, QString* host, quint16* port);
};

#endif
