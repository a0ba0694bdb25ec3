/*
 * Turns the progress events posted during an NTP query into updates of a progress bar and a status
 * label, and records in a flag owned by the caller whether the query finished or failed. It
 * consumes events of that one type and passes all others to the base filter.
 */
#include "zcntpprocesseventfilter.h"

#include "zcntpprocessevent.h"

#include <QLabel>
#include <QProgressBar>

ZcNtpProcessEventFilter::ZcNtpProcessEventFilter(QProgressBar* progressBar, QLabel* statusLabel,
                                                 bool* successFlag, QObject* parent)
    : QObject(parent), m_progressBar(progressBar), m_statusLabel(statusLabel), m_successFlag(successFlag)
{
}

bool ZcNtpProcessEventFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != ZcNtpProcessEvent::EventType)
        return QObject::eventFilter(watched, event);
    const auto* progress = static_cast<ZcNtpProcessEvent*>(event);
    m_statusLabel->setText(progress->text());
    // An error sets the flag to false and leaves the bar where it was.
    if (progress->value() == ZcNtpProcessEvent::ErrorValue) {
        *m_successFlag = false;
        return true;
    }
    m_progressBar->setValue(progress->value());
    // Only reaching the maximum sets success. For example, with a maximum of 4, values 1 to 3 only
    // move the bar and leave the flag as it was.
    if (progress->value() == progress->maximum())
        *m_successFlag = true;
    return true;
}
