#ifndef ZCANIMATION_H
#define ZCANIMATION_H

#include <QImage>
#include <QPointer>
#include <QRect>
#include <QTime>
#include <QWidget>

class QPainter;
class QStyleOption;

// One animation of a widget's look, owned by a ZcStyleAnimator. The target is
// a guarded pointer: once the widget is destroyed it reads as null.
class ZcAnimation
{
public:
    ZcAnimation() = default;
    virtual ~ZcAnimation();
    ZcAnimation(const ZcAnimation&) = delete;
    ZcAnimation& operator=(const ZcAnimation&) = delete;

    // Draws the animation's current look into the option's rectangle.
    virtual void paintStep(QPainter* painter, const QStyleOption* option);

    QWidget* targetWidget() const { return m_target.data(); }
    void setTargetWidget(QWidget* widget) { m_target = widget; }
    bool isActive() const { return m_active; }
    void setStartTime(const QTime& time) { m_startTime = time; }

protected:
    // Mixes fromImage and toImage at alpha (0 = from, 1 = to) into the reused
    // blendImage and draws it scaled into rect.
    void blendInto(QPainter* painter, QRect rect, float alpha);

    QTime m_startTime;
    QPointer<QWidget> m_target;
    QImage m_fromImage;
    QImage m_toImage;
    QImage m_blendImage;
    bool m_active = true;
};

#endif
