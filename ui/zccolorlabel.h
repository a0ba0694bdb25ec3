#ifndef ZCCOLORLABEL_H
#define ZCCOLORLABEL_H

#include <QColor>
#include <QLabel>
#include <QPixmap>

// A colour swatch: shows one colour, opens the colour dialog when pressed and
// shows the colour as #RRGGBB in a tool tip. A chosen colour ticks the buddy
// when it is a check box.
class ZcColorLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ZcColorLabel(QObject* buddy = nullptr, QWidget* parent = nullptr);

    // Emits nothing.
    void setColor(const QColor& color, bool checkBuddy);
    const QColor& color() const { return m_color; }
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
    QObject* m_buddy;
    QPixmap m_arrow;
    bool m_hovered = false;
    QColor m_color;
};

#endif
