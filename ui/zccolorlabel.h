#ifndef ZCCOLORLABEL_H
#define ZCCOLORLABEL_H

#include <QColor>
#include <QLabel>
#include <QPixmap>

// A colour swatch: shows one colour, opens the colour dialog when pressed and
// reports a change with the old and the new colour.
class ZcColorLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ZcColorLabel(QObject* buddy = nullptr, QWidget* parent = nullptr);

    // Stores the colour and repaints; with checkBuddy, a check box buddy is checked.
    void setColor(const QColor& color, bool checkBuddy);
    const QColor& color() const { return m_color; }
    // "#RRGGBB" in upper case.
    QString colorText() const;

signals:
    void colorChanged(const QColor& oldColor, const QColor& newColor);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QObject* m_buddy = nullptr;
    QPixmap m_arrow;
    bool m_hovered = false;
    QColor m_color = Qt::black;
};

#endif
