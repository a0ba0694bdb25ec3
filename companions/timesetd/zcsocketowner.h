#ifndef ZCSOCKETOWNER_H
#define ZCSOCKETOWNER_H

#include <QHostAddress>

#include <sys/types.h>

// Who owns the far end of a loopback TCP connection, as the kernel's socket
// diagnostics (NETLINK_SOCK_DIAG) tell it. The peer's socket is the one whose
// local end is the connection's remote end.
class ZcSocketOwner
{
public:
    // The uid of the process user that made the established IPv4 socket
    // `peer`:`peerPort` connected to `local`:`localPort`; false when the kernel
    // knows no such socket (closed, half gone, not IPv4) or cannot be asked.
    static bool find(const QHostAddress& peer, quint16 peerPort, const QHostAddress& local, quint16 localPort,
                     uid_t* uid);
};

#endif
