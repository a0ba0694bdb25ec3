/*
 * Finds which user owns a local IPv4 TCP connection by asking the kernel's socket-diagnostics
 * netlink interface for an exact match of both ends. find packs the two addresses and ports into a
 * socket id in network byte order, with the peer as the source. ask sends one request, waits at
 * most a second for the reply and takes only an established answer that matches both ends and
 * carries an inode.
 */
#include "zcsocketowner.h"

#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

const int kAnswerWaitMsecs = 1000;

class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int fd() const { return m_fd; }

private:
    int m_fd;
};

// The socket the kernel finds for an exact look-up by `id`, as it answers;
// `id` is seen from that socket's side (source: its local end). Only an
// established answer with an inode is taken: a closed socket lingers without
// its owner (uid 0, no inode) and is never trusted.
ZcSocketOwner::ZeLookup ask(const inet_diag_sockid& id, uid_t* uid)
{
    const Descriptor diag(::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG));
    // Only running out of descriptors gives NoDescriptor; any other failure to open the netlink
    // socket reads as NotFound.
    if (diag.fd() < 0)
        return errno == EMFILE || errno == ENFILE ? ZcSocketOwner::NoDescriptor : ZcSocketOwner::NotFound;
    // 1000 ms becomes {1, 0}, one second and no microseconds, so a kernel that never answers makes
    // recv fail and the look-up return NotFound.
    const timeval wait = {kAnswerWaitMsecs / 1000, (kAnswerWaitMsecs % 1000) * 1000};
    ::setsockopt(diag.fd(), SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof(wait));

    struct
    {
        nlmsghdr header;
        inet_diag_req_v2 request;
    } message;
    std::memset(&message, 0, sizeof(message));
    message.header.nlmsg_len = sizeof(message);
    message.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    message.header.nlmsg_flags = NLM_F_REQUEST;
    message.request.sdiag_family = AF_INET;
    message.request.sdiag_protocol = IPPROTO_TCP;
    // idiag_states is a bit mask of TCP states; only established sockets are asked for.
    message.request.idiag_states = 1u << TCP_ESTABLISHED;
    message.request.id = id;
    // With no cookie given, the kernel matches by addresses and ports alone.
    message.request.id.idiag_cookie[0] = INET_DIAG_NOCOOKIE;
    message.request.id.idiag_cookie[1] = INET_DIAG_NOCOOKIE;
    sockaddr_nl kernel;
    std::memset(&kernel, 0, sizeof(kernel));
    kernel.nl_family = AF_NETLINK;
    if (::sendto(diag.fd(), &message, sizeof(message), 0, reinterpret_cast<sockaddr*>(&kernel), sizeof(kernel))
        != ssize_t(sizeof(message)))
        return ZcSocketOwner::NotFound;

    alignas(nlmsghdr) char buffer[8192];
    const ssize_t received = ::recv(diag.fd(), buffer, sizeof(buffer), 0);
    if (received <= 0)
        return ZcSocketOwner::NotFound;
    int length = int(received);
    // Each netlink message in the reply is walked; messages of another type or too short for an
    // inet_diag_msg are skipped.
    for (auto* header = reinterpret_cast<nlmsghdr*>(buffer); NLMSG_OK(header, length);
         header = NLMSG_NEXT(header, length)) {
        if (header->nlmsg_type != SOCK_DIAG_BY_FAMILY
            || header->nlmsg_len < NLMSG_LENGTH(sizeof(inet_diag_msg)))
            continue;
        const auto* answer = static_cast<const inet_diag_msg*>(NLMSG_DATA(header));
        // The answer is checked against the request again. A lingering closed socket has inode 0
        // and is skipped.
        if (answer->idiag_family != AF_INET || answer->idiag_state != TCP_ESTABLISHED || answer->idiag_inode == 0
            || answer->id.idiag_sport != id.idiag_sport || answer->id.idiag_dport != id.idiag_dport
            || answer->id.idiag_src[0] != id.idiag_src[0] || answer->id.idiag_dst[0] != id.idiag_dst[0])
            continue;
        *uid = answer->idiag_uid;
        return ZcSocketOwner::Found;
    }
    return ZcSocketOwner::NotFound;
}

}

ZcSocketOwner::ZeLookup ZcSocketOwner::find(const QHostAddress& peer, quint16 peerPort, const QHostAddress& local,
                                            quint16 localPort, uid_t* uid)
{
    bool peerIsV4 = false;
    bool localIsV4 = false;
    const quint32 peerAddress = peer.toIPv4Address(&peerIsV4);
    const quint32 localAddress = local.toIPv4Address(&localIsV4);
    // The request is for AF_INET only, so both ends must have an IPv4 form.
    if (!peerIsV4 || !localIsV4)
        return NotFound;
    inet_diag_sockid id;
    std::memset(&id, 0, sizeof(id));
    // With the peer as source, the kernel finds the socket whose local end is the peer, which is
    // the other side of this connection, so the uid returned is the peer's.
    id.idiag_sport = htons(peerPort);
    id.idiag_dport = htons(localPort);
    id.idiag_src[0] = htonl(peerAddress);
    id.idiag_dst[0] = htonl(localAddress);
    return ask(id, uid);
}
