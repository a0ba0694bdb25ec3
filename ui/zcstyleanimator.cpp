/*
 * Owns the style's animations, one per target widget, and drives their repaints with a
 * QBasicTimer. addAnimation starts the tick. Each tick updates every listed widget and deletes
 * animations that ended or whose widget is null, disabled, hidden or in a minimised window. The
 * tick stops once the list is empty.
 */
#include "zcstyleanimator.h"

#include "zcanimation.h"

#include <QWidget>

namespace {
const int kTickMs = 35;
}

ZcStyleAnimator::ZcStyleAnimator(QObject* parent) : QObject(parent)
{
}

ZcStyleAnimator::~ZcStyleAnimator()
{
    // The animator owns every listed animation.
    qDeleteAll(m_animations);
}

ZcAnimation* ZcStyleAnimator::animationFor(const QWidget* widget) const
{
    if (!widget)
        return nullptr;
    for (ZcAnimation* animation : m_animations) {
        if (animation->targetWidget() == widget)
            return animation;
    }
    return nullptr;
}

void ZcStyleAnimator::addAnimation(ZcAnimation* animation)
{
    // Replacing first keeps at most one animation per widget.
    removeAnimation(animation->targetWidget());
    m_animations.append(animation);
    if (!m_animations.isEmpty() && !m_tickTimer.isActive())
        m_tickTimer.start(kTickMs, this);
}

void ZcStyleAnimator::removeAnimation(const QWidget* widget)
{
    // removeAnimation stops at the first match, which is enough while each widget has at most one.
    for (int i = m_animations.size() - 1; i >= 0; --i) {
        if (m_animations.at(i)->targetWidget() == widget) {
            delete m_animations.takeAt(i);
            return;
        }
    }
}

void ZcStyleAnimator::timerEvent(QTimerEvent*)
{
    // Walks backwards so takeAt does not shift the entries still to visit.
    for (int i = m_animations.size() - 1; i >= 0; --i) {
        ZcAnimation* animation = m_animations.at(i);
        QWidget* widget = animation->targetWidget();
        // The update comes before the removal check. A widget whose fade ends on this tick is
        // repainted after its animation is gone, so that paint draws the plain look.
        if (widget)
            widget->update();
        if (!widget || !widget->isEnabled() || !widget->isVisible() || widget->window()->isMinimized()
            || !animation->isActive()) {
            delete m_animations.takeAt(i);
        }
    }
    if (m_animations.isEmpty() && m_tickTimer.isActive())
        m_tickTimer.stop();
}
