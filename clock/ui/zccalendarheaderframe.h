#ifndef ZCCALENDARHEADERFRAME_H
#define ZCCALENDARHEADERFRAME_H

#include "zcfancyframe.h"

#include <QPixmap>
#include <QTimer>

// The bar across the top of the calendar popup: the current date and time in
// the locale's long format, white on a black shadow, repainted three times a
// second, with an optional close button at its right end.
class ZcCalendarHeaderFrame : public ZcFancyFrame
{
    Q_OBJECT
public:
    explicit ZcCalendarHeaderFrame(QWidget* parent = nullptr);
    ~ZcCalendarHeaderFrame() override;

    // Shown from the next repaint on.
    void setCloseButtonVisible(bool visible) { m_closeButtonVisible = visible; }
    bool isCloseButtonVisible() const { return m_closeButtonVisible; }
    bool isCloseHovered() const { return m_closeHovered; }
    QRect closeButtonRect() const;
    // The text the bar shows now.
    static QString dateTimeText();
    // A date-time format without its time-zone name.
    static QString withoutZone(const QString& format);

signals:
    void timeToClose();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // The running time is repainted only while it can be seen.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void onTimerTimeout();

private:
    QTimer m_repaintTimer;
    QPixmap m_closePixmap;
    QPixmap m_closeHoverPixmap;
    bool m_closeButtonVisible = false;
    bool m_closeHovered = false;
};

#endif
