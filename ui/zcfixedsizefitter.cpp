#include "zcfixedsizefitter.h"

#include <QEvent>
#include <QLayout>
#include <QWidget>

ZcFixedSizeFitter::ZcFixedSizeFitter(QWidget* widget, const QSize& designed)
    : QObject(widget)
    , m_widget(widget)
    , m_designed(designed)
{
    setObjectName(QStringLiteral("fixedSizeFitter"));
    widget->installEventFilter(this);
}

void ZcFixedSizeFitter::fit(QWidget* widget, const QSize& designed)
{
    auto* fitter = widget->findChild<ZcFixedSizeFitter*>(QString(), Qt::FindDirectChildrenOnly);
    if (fitter)
        fitter->m_designed = designed;
    else
        fitter = new ZcFixedSizeFitter(widget, designed);
    if (QLayout* layout = widget->layout()) {
        // Nested layouts keep their old needs until the top one is activated.
        layout->invalidate();
        layout->activate();
    }
    fitter->apply();
}

// Called where the layout has just been activated: its needs are current, and
// fitting invalidates nothing, so no new request follows.
void ZcFixedSizeFitter::apply()
{
    QSize size = m_designed;
    if (QLayout* layout = m_widget->layout()) {
        size = size.expandedTo(layout->totalMinimumSize());
        if (layout->hasHeightForWidth()) {
            const QMargins margins = m_widget->contentsMargins();
            const int inner = size.width() - margins.left() - margins.right();
            size.setHeight(qMax(size.height(), layout->minimumHeightForWidth(inner) + margins.top() + margins.bottom()));
        }
    }
    m_widget->setFixedSize(size);
}

bool ZcFixedSizeFitter::eventFilter(QObject* watched, QEvent* event)
{
    // The layout handles its request and a show before the filter sees them.
    if (watched == m_widget && (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show))
        apply();
    return QObject::eventFilter(watched, event);
}
