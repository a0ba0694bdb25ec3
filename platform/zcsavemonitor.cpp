/*
 * Keeps one failure bit per store in an atomic mask, so saveFailed is emitted only at a store's
 * first failure since its last save.
 */
#include "zcsavemonitor.h"

ZcSaveMonitor* ZcSaveMonitor::instance()
{
    static ZcSaveMonitor* monitor = new ZcSaveMonitor;
    return monitor;
}

bool ZcSaveMonitor::record(ZeStore store, bool saved, const QString& fileName, const QString& reason)
{
    const int bit = 1 << int(store);
    if (saved) {
        m_failing.fetchAndAndOrdered(~bit);
        return true;
    }
    // The old mask already held the bit, so this failure was reported before.
    if (m_failing.fetchAndOrOrdered(bit) & bit)
        return false;
    qWarning("Cannot save %s: %s", qPrintable(fileName), qPrintable(reason));
    emit saveFailed(store, fileName, reason);
    return false;
}
