/*
 * Shows a live clock preview through its own skin instance. The constructor fetches the skin and
 * sets how it draws. Each resize fixes the frame's width to what the skin needs at the current
 * height. Each paint draws the current time plus the offset. A timer that runs only while the
 * frame is shown drives the repaints, and setOffset repaints at once.
 */
#include "zcdatetimeframe.h"

#include "zchourpaneskin.h"
#include "zcskinmanager.h"
#include "zctimesource.h"

#include <QPainter>
#include <QVariant>

namespace {
const int kRepaintMsecs = 333;
}

ZcDateTimeFrame::ZcDateTimeFrame(QWidget* parent)
    : QFrame(parent), m_skin(ZcSkinManager::instance()->skin(QStringLiteral("Default"), true))
{
    // The manager may return null, and every later use checks m_skin, so without a skin the frame
    // paints as a plain frame.
    if (m_skin) {
        m_skin->setOrientation(1);
        m_skin->setDropShadow(true);
        m_skin->setShowReflection(true);
    }
    m_timer.setInterval(kRepaintMsecs);
    connect(&m_timer, &QTimer::timeout, this, &ZcDateTimeFrame::onTimerTimeout);
}

ZcDateTimeFrame::~ZcDateTimeFrame() = default;

void ZcDateTimeFrame::setOffset(qint64 msecs)
{
    m_offset = msecs;
    // repaint() paints at once rather than queueing an update, so the new offset shows before this
    // returns.
    repaint();
}

void ZcDateTimeFrame::onTimerTimeout()
{
    repaint();
}

// The hidden settings window must not wake the program three times a second.
void ZcDateTimeFrame::showEvent(QShowEvent* event)
{
    m_timer.start();
    QFrame::showEvent(event);
}

void ZcDateTimeFrame::hideEvent(QHideEvent* event)
{
    m_timer.stop();
    QFrame::hideEvent(event);
}

void ZcDateTimeFrame::paintEvent(QPaintEvent* event)
{
    if (m_skin) {
        QDateTime time = ZcTimeSource::now();
        if (m_offset != 0)
            time = time.addMSecs(m_offset);
        QPainter painter(this);
        m_skin->draw(QVariant(time), &painter, false, false);
        painter.end();
    }
    QFrame::paintEvent(event);
}

void ZcDateTimeFrame::resizeEvent(QResizeEvent* event)
{
    if (m_skin) {
        m_skin->setHeight(height());
        m_skin->updateSize();
        // Setting the minimum and maximum to the same value locks the width, so a layout cannot
        // stretch the frame past the skin's drawing.
        setMinimumWidth(m_skin->size().width());
        setMaximumWidth(m_skin->size().width());
    }
    QFrame::resizeEvent(event);
}
