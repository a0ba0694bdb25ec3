#ifndef ZCSOCKETOWNER_H
#define ZCSOCKETOWNER_H

#include <QHostAddress>

#include <sys/types.h>

// Who owns a loopback TCP socket, as the kernel's socket diagnostics
// (NETLINK_SOCK_DIAG) tell it: the far end of a connection (the socket whose
// local end is the connection's remote end).
class ZcSocketOwner
{
public:
    enum ZeLookup {
        Found,
        // The kernel knows no such socket (closed, half gone, not IPv4) or did not answer.
        NotFound,
        // The process has no descriptor left to ask with.
        NoDescriptor
    };

    // The uid of the user that made the established IPv4 socket
    // `peer`:`peerPort` connected to `local`:`localPort`.
    static ZeLookup find(const QHostAddress& peer, quint16 peerPort, const QHostAddress& local, quint16 localPort,
                         uid_t* uid);
};

#endif
