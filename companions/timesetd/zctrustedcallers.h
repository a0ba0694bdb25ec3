#ifndef ZCTRUSTEDCALLERS_H
#define ZCTRUSTEDCALLERS_H

#include <QSet>
#include <QString>

#include <sys/types.h>

// The local users the time-setting service serves: root, the user it runs
// as, and the users and members of the groups named at start.
class ZcTrustedCallers
{
public:
    ZcTrustedCallers();

    // False when there is no such user or group.
    bool allowUser(const QString& name);
    bool allowGroup(const QString& name);

    bool trusts(uid_t uid) const;

private:
    bool isInAllowedGroup(uid_t uid) const;

    QSet<uid_t> m_users;
    QSet<gid_t> m_groups;
};

#endif
