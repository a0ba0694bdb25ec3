#ifndef ZCGROUPBOX_H
#define ZCGROUPBOX_H

#include <QGroupBox>
#include <QPixmap>

// A group box that, when checkable, draws a panel header with an arrow and
// collapses to that header when the arrow is clicked. Checked = expanded.
class ZcGroupBox : public QGroupBox
{
    Q_OBJECT
public:
    explicit ZcGroupBox(QWidget* parent = nullptr);

    void setCollapsed(bool collapsed);
    bool isCollapsed() const { return !isChecked(); }

    int headerHeight() const;
    QRect arrowRect() const;

signals:
    void collapsed();
    void expanded();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_downArrow;
    QPixmap m_upArrow;
    int m_savedMaximumHeight;
    bool m_arrowHovered = false;
    // True while the maximum height is cut to the header: a second collapse
    // must not take the header height as the one to restore.
    bool m_heightSaved = false;
};

#endif
