#include "zcslidefade.h"

#include <QWidget>

// Drives a popup's slide and fade with one QTimeLine whose value runs from 0 to 1 on every run.
// m_appearing and m_hiding tell share() and finishStep() which way that value is meant.
ZcSlideFade::ZcSlideFade(QWidget* window, int msecs, int frames)
    : QObject(window), m_window(window), m_timeLine(msecs, this)
{
    m_timeLine.setFrameRange(0, frames);
    m_timeLine.setEasingCurve(QEasingCurve::InOutQuad);
}

void ZcSlideFade::appear()
{
    m_hiding = false;
    m_appearing = true;
    // Stopping before starting makes a run already in progress, in either direction, begin again
    // from 0.
    m_timeLine.stop();
    m_timeLine.start();
}

bool ZcSlideFade::disappear()
{
    if (m_hiding)
        return false;
    m_timeLine.stop();
    m_appearing = false;
    m_hiding = true;
    m_timeLine.start();
    return true;
}

void ZcSlideFade::reset()
{
    m_timeLine.stop();
    m_appearing = false;
    m_hiding = false;
}

ZcSlideFade::ZeStep ZcSlideFade::finishStep(qreal value)
{
    if (m_appearing) {
        const bool done = value >= 1;
        if (done) {
            m_appearing = false;
            m_timeLine.stop();
        }
        m_window->setWindowOpacity(value);
        return done ? Appeared : Sliding;
    }
    // Disappearing: value v gives opacity 1 - v, so 0.25 gives 0.75. At 1 the window is made
    // transparent and closed.
    if (value >= 1) {
        m_hiding = false;
        m_timeLine.stop();
        m_window->setWindowOpacity(0);
        m_window->close();
        return Disappeared;
    }
    m_window->setWindowOpacity(1 - value);
    return Sliding;
}
