#ifndef ZAGAUGEADDON_H
#define ZAGAUGEADDON_H

#include "zahourpaneaddon.h"

// A load in percent as a small upright bar with the number and a short label
// beside it, in the third font. The add-on gives the sample and the label.
class ZaGaugeAddon : public ZaHourpaneAddon
{
    Q_OBJECT

public:
    static constexpr int GaugeHeight = 30;

    ZaGaugeAddon(const QString& name, const QString& description);

    int value() const { return m_value; }

protected:
    // The load in percent, or -1 when no value can be had now.
    virtual int sample() = 0;
    virtual QString label() const = 0;

    int calculateWidth() const override;
    int calculateHeight() const override;
    QSize calendarSize(const QSize& slot) const override;
    int limitHeight(int height) const override;
    void takeSample() override;
    void drawPicture(QPainter& painter, bool dropShadow) override;

private:
    int textColumnWidth() const;

    int m_value = 0;
};

#endif
