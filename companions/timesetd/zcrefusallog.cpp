/*
 * Keeps lines about refused callers to one per interval for each caller key: a uid as itself, -1
 * for callers the kernel could not name and -2 for uids past the cap. refused() either adds to an
 * existing entry's held count or, for a new key, emits a line at once and schedules. A single-shot
 * timer runs flush(), which tells the counts that are due, forgets keys quiet for a whole interval
 * and schedules again for the earliest due entry, so the timer only runs while m_callers holds
 * something.
 */
#include "zcrefusallog.h"

#include <limits>

// qMax(1, ...) turns an interval of zero or less into 1 ms, so every entry has a due time after
// its last line.
ZcRefusalLog::ZcRefusalLog(int intervalMsecs, QObject* parent)
    : QObject(parent), m_intervalMsecs(qMax(1, intervalMsecs))
{
    m_clock.start();
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &ZcRefusalLog::flush);
}

void ZcRefusalLog::setIntervalMsecs(int msecs)
{
    m_intervalMsecs = qMax(1, msecs);
}

void ZcRefusalLog::refusedUser(uid_t uid)
{
    refused(qint64(uid));
}

void ZcRefusalLog::refusedUnknown()
{
    refused(UnknownCaller);
}

// Per refusal: a look-up and a count; text is made only for a line.
void ZcRefusalLog::refused(qint64 caller)
{
    auto found = m_callers.find(caller);
    // Once 256 keys are held, a new uid is folded into the OtherUsers key. The unknown key is
    // never folded, because -1 fails the caller >= 0 test. Creating OtherUsers can bring the hash
    // to 257 entries.
    if (found == m_callers.end() && caller >= 0 && m_callers.size() >= MaxUsers) {
        caller = OtherUsers;
        found = m_callers.find(caller);
    }
    if (found != m_callers.end()) {
        ++found->held;
        return;
    }
    // A new key is told at once with no count; its lastLineMsecs starts a full interval before its
    // next line.
    ZsCount& count = m_callers[caller];
    count.lastLineMsecs = m_clock.elapsed();
    tell(caller, 0);
    schedule();
}

void ZcRefusalLog::tell(qint64 caller, quint64 held)
{
    QString text;
    if (caller == UnknownCaller)
        text = QStringLiteral("refused a caller whose user is not known: it was gone before the kernel could name it");
    else if (caller == OtherUsers)
        text = QStringLiteral("refused a caller of another uid: too many users refused to name each");
    else
        text = QStringLiteral("refused uid %1: not an allowed user").arg(caller);
    if (held > 0)
        text += QStringLiteral(" (%1 times since the last line)").arg(held);
    emit line(text);
}

// Counts due are told; a caller quiet for a whole interval is forgotten.
void ZcRefusalLog::flush()
{
    const qint64 now = m_clock.elapsed();
    for (auto it = m_callers.begin(); it != m_callers.end();) {
        // With a 60000 ms interval: a line at 1000 and refusals at 5000 and 9000 give held 2, told
        // at 61000 as "2 times". With nothing more until 121000 the entry is erased, so the next
        // refusal is told at once again.
        if (now - it->lastLineMsecs < m_intervalMsecs) {
            ++it;
        } else if (it->held > 0) {
            tell(it.key(), it->held);
            it->held = 0;
            it->lastLineMsecs = now;
            ++it;
        } else {
            it = m_callers.erase(it);
        }
    }
    schedule();
}

void ZcRefusalLog::schedule()
{
    if (m_callers.isEmpty())
        return;
    qint64 due = std::numeric_limits<qint64>::max();
    for (const ZsCount& count : qAsConst(m_callers))
        due = qMin(due, count.lastLineMsecs + m_intervalMsecs);
    // A due time already passed gives a delay of 0 and fires at once; starting again replaces any
    // pending timeout.
    m_timer.start(int(qBound<qint64>(0, due - m_clock.elapsed(), m_intervalMsecs)));
}
