/*
 * Holds the served uids and gids: root and the effective user from the start, plus the names
 * resolved at start by reentrant look-ups. trusts() checks the uid set first. It reads the user's
 * passwd entry and group list only when groups were allowed.
 */
#include "zctrustedcallers.h"

#include <QByteArray>
#include <QVector>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace {
const int kNameBufferBytes = 16384;
const int kMaxGroups = 65536;
}

ZcTrustedCallers::ZcTrustedCallers()
{
    m_users << 0 << ::geteuid();
}

bool ZcTrustedCallers::allowUser(const QString& name)
{
    // The fixed 16384-byte buffer means a larger entry makes the look-up fail, which is reported
    // as no such user.
    QByteArray buffer(kNameBufferBytes, '\0');
    passwd entry;
    passwd* found = nullptr;
    if (::getpwnam_r(name.toLocal8Bit().constData(), &entry, buffer.data(), size_t(buffer.size()), &found) != 0
        || !found)
        return false;
    m_users << found->pw_uid;
    return true;
}

bool ZcTrustedCallers::allowGroup(const QString& name)
{
    QByteArray buffer(kNameBufferBytes, '\0');
    group entry;
    group* found = nullptr;
    if (::getgrnam_r(name.toLocal8Bit().constData(), &entry, buffer.data(), size_t(buffer.size()), &found) != 0
        || !found)
        return false;
    m_groups << found->gr_gid;
    return true;
}

bool ZcTrustedCallers::trusts(uid_t uid) const
{
    return m_users.contains(uid) || (!m_groups.isEmpty() && isInAllowedGroup(uid));
}

bool ZcTrustedCallers::isInAllowedGroup(uid_t uid) const
{
    QByteArray buffer(kNameBufferBytes, '\0');
    passwd entry;
    passwd* found = nullptr;
    if (::getpwuid_r(uid, &entry, buffer.data(), size_t(buffer.size()), &found) != 0 || !found)
        return false;
    int count = 64;
    QVector<gid_t> groups(count);
    // When the array is too small, getgrouplist returns -1 and sets count to the number needed.
    // With 100 groups, the call with 64 fails, count becomes 100, the vector grows and the second
    // call succeeds. A count that does not grow, or one over 65536, gives up as not a member.
    while (::getgrouplist(found->pw_name, found->pw_gid, groups.data(), &count) < 0) {
        if (count <= groups.size() || count > kMaxGroups)
            return false;
        groups.resize(count);
    }
    // count is used rather than groups.size(), as it holds the number of entries actually filled.
    for (int i = 0; i < count; ++i) {
        if (m_groups.contains(groups.at(i)))
            return true;
    }
    return false;
}
