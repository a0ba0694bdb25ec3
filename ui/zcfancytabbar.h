#ifndef ZCFANCYTABBAR_H
#define ZCFANCYTABBAR_H

#include <QPointer>
#include <QTabBar>
#include <QTimeLine>

class QStyle;

// The vertical bar of large icon tabs of ZcFancyTabWidget: 68 pixels wide,
// the current tab drawn light, the others dark with a hover veil that fades
// in over 130 ms.
class ZcFancyTabBar : public QTabBar
{
    Q_OBJECT
public:
    explicit ZcFancyTabBar(QWidget* parent = nullptr);
    ~ZcFancyTabBar() override;

    QSize tabSizeHint(int index) const override;
    QRect hoverRect() const { return m_hoverRect; }
    const QTimeLine& hoverTimeLine() const { return m_hoverTimeLine; }

public slots:
    void updateHover();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void tabInserted(int index) override;
    void tabRemoved(int index) override;

private:
    void paintTab(QPainter* painter, int index) const;

    QTimeLine m_hoverTimeLine;
    QRect m_hoverRect;
    // The plain style the bar draws with; the application's style does not.
    QPointer<QStyle> m_ownStyle;
};

#endif
