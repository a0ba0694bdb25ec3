/*
 * The watcher tells whether a zone file may have changed without reading it, using one
 * non-blocking inotify descriptor that holds two watches. maybeChanged reads every pending event
 * and re-arms after any change. arm replaces both watches for a path and discards events already
 * queued. A first call for a path, or a watcher that is not armed, always answers true.
 */
#include "zczonefilewatch.h"

#include <cerrno>
#include <sys/inotify.h>
#include <unistd.h>

ZcZoneFileWatch::~ZcZoneFileWatch()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool ZcZoneFileWatch::maybeChanged(const QByteArray& path)
{
    if (path != m_path || !m_armed) {
        arm(path);
        return true;
    }
    bool changed = false;
    // Aligned so the buffer can be read as inotify_event records.
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(m_fd, buffer, sizeof(buffer));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        // Events vary in length: each is a header followed by len bytes of name, so `at` steps
        // over both.
        for (ssize_t at = 0; at + ssize_t(sizeof(inotify_event)) <= n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            // In the folder only the file's own name counts.
            changed = changed || event->wd != m_folderWatch || (event->mask & IN_Q_OVERFLOW)
                || (event->len > 0 && m_name == event->name);
            at += ssize_t(sizeof(inotify_event)) + ssize_t(event->len);
        }
    }
    // The file may be another now: watched again before it is looked at.
    if (changed)
        arm(path);
    return changed;
}

void ZcZoneFileWatch::arm(const QByteArray& path)
{
    m_path = path;
    m_armed = false;
    if (m_fd < 0)
        m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_fd < 0)
        return;
    if (m_fileWatch >= 0)
        ::inotify_rm_watch(m_fd, m_fileWatch);
    if (m_folderWatch >= 0)
        ::inotify_rm_watch(m_fd, m_folderWatch);
    const int slash = path.lastIndexOf('/');
    m_name = path.mid(slash + 1);
    // Example: "/etc/localtime" gives folder "/etc" and name "localtime"; a name directly under
    // "/" gives folder "/".
    const QByteArray folder = slash > 0 ? path.left(slash) : QByteArray("/");
    m_folderWatch = ::inotify_add_watch(m_fd, folder.constData(),
                                        IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_CLOSE_WRITE
                                            | IN_ATTRIB | IN_ONLYDIR);
    m_fileWatch =
        ::inotify_add_watch(m_fd, path.constData(), IN_CLOSE_WRITE | IN_MODIFY | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF);
    // What the replaced watches saw is old news: the caller looks next.
    alignas(inotify_event) char buffer[4096];
    while (::read(m_fd, buffer, sizeof(buffer)) > 0) {
    }
    // Armed only with both watches; otherwise each call re-arms and answers true.
    m_armed = m_folderWatch >= 0 && m_fileWatch >= 0;
}
