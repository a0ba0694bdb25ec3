#ifndef ZCFANCYLABEL_H
#define ZCFANCYLABEL_H

#include <QIcon>
#include <QLabel>

// A caption or link in the small bold panel font with a one-pixel shadow and
// an optional 16x16 icon. With openExternalLinks set it acts as a link: it
// underlines itself under the mouse and a left press emits linkActivated.
class ZcFancyLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ZcFancyLabel(QWidget* parent = nullptr);

    void setIcon(const QIcon& icon) { m_icon = icon; }
    QIcon icon() const { return m_icon; }
    bool isHovered() const { return m_hovered; }

    QSize minimumSizeHint() const override;

signals:
    void linkActivated();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon m_icon;
    bool m_hovered = false;
};

#endif
