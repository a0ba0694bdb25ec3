/*
 * Paints a cross-fade whose alpha is the elapsed time over the duration. When the elapsed time
 * passes the duration, or when no positive duration is set, the transition marks itself inactive
 * and draws the end look at alpha 1.
 */
#include "zctransition.h"

#include <QStyleOption>

ZcTransition::~ZcTransition() = default;

void ZcTransition::paintStep(QPainter* painter, const QStyleOption* option)
{
    paintStepAt(painter, option, QTime::currentTime());
}

void ZcTransition::paintStepAt(QPainter* painter, const QStyleOption* option, const QTime& now)
{
    float alpha = 1.0f;
    if (m_durationMs > 0) {
        // A start after now: midnight passed or the clock was set back.
        if (m_startTime > now)
            m_startTime = now;
        const int elapsed = m_startTime.msecsTo(now);
        // Example: 65 ms into 130 ms gives alpha 0.5. At 131 ms the transition turns inactive with
        // alpha 1.
        alpha = float(elapsed) / float(m_durationMs);
        if (elapsed > m_durationMs) {
            m_active = false;
            alpha = 1.0f;
        }
    } else {
        m_active = false;
    }
    blendInto(painter, option->rect, alpha);
}
