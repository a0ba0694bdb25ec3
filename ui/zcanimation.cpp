/*
 * Base animation step with no painting of its own. Subclasses render the from and to looks into
 * images, then call blendInto to mix them per pixel into one reused buffer.
 */
#include "zcanimation.h"

#include <QPainter>

ZcAnimation::~ZcAnimation() = default;

void ZcAnimation::paintStep(QPainter*, const QStyleOption*)
{
}

void ZcAnimation::blendInto(QPainter* painter, QRect rect, float alpha)
{
    if (m_toImage.isNull() || m_fromImage.isNull())
        return;
    // The buffer is made once from toImage and overwritten on later calls, which saves an
    // allocation per frame.
    if (m_blendImage.isNull())
        m_blendImage = m_toImage;
    // Mixes in fixed point out of 256: alpha 0.25 gives a=64 and ia=192, so channels 200 and 100
    // give (200*192+100*64)>>8 = 175.
    const int a = qRound(alpha * 256);
    const int ia = 256 - a;
    // Both looks are rendered at one size and format; anything else is drawn
    // as it stands rather than read past a row's end.
    const bool sameShape = m_fromImage.size() == m_toImage.size() && m_fromImage.depth() == m_toImage.depth()
                           && m_blendImage.size() == m_fromImage.size();
    if (m_fromImage.depth() == 32 && sameShape) {
        const int width = m_fromImage.width();
        for (int y = 0; y < m_fromImage.height(); ++y) {
            const QRgb* from = reinterpret_cast<const QRgb*>(m_fromImage.constScanLine(y));
            const QRgb* to = reinterpret_cast<const QRgb*>(m_toImage.constScanLine(y));
            QRgb* blend = reinterpret_cast<QRgb*>(m_blendImage.scanLine(y));
            for (int x = 0; x < width; ++x) {
                const QRgb f = from[x];
                const QRgb t = to[x];
                blend[x] = qRgba((qRed(f) * ia + qRed(t) * a) >> 8, (qGreen(f) * ia + qGreen(t) * a) >> 8,
                                 (qBlue(f) * ia + qBlue(t) * a) >> 8, (qAlpha(f) * ia + qAlpha(t) * a) >> 8);
            }
        }
    }
    // Scaled into rect whatever the image size.
    painter->drawImage(QRectF(rect), m_blendImage);
}
