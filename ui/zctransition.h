#ifndef ZCTRANSITION_H
#define ZCTRANSITION_H

#include "zcanimation.h"

// A cross-fade from one rendered look to another over a duration; each paint
// draws the blend for the time elapsed since the start.
class ZcTransition : public ZcAnimation
{
public:
    ZcTransition() = default;
    ~ZcTransition() override;

    void paintStep(QPainter* painter, const QStyleOption* option) override;
    // paintStep as of the given time of day.
    void paintStepAt(QPainter* painter, const QStyleOption* option, const QTime& now);

    void setDuration(int ms) { m_durationMs = ms; }
    // The look at alpha 0.
    void setFromImage(const QImage& image) { m_fromImage = image; }
    // The look at alpha 1.
    void setToImage(const QImage& image) { m_toImage = image; }

private:
    int m_durationMs = 0;
};

#endif
