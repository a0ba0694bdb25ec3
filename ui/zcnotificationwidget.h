#ifndef ZCNOTIFICATIONWIDGET_H
#define ZCNOTIFICATIONWIDGET_H

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include "zcslidefade.h"

// One balloon popup of the notification queue: a title band with a close
// button, a text panel with an optional icon, and a pointer under the balloon.
// It slides up into the bottom-right corner of the work area when shown and
// slides down again when hidden. Only the queue creates popups.
class ZcNotificationWidget : public QWidget
{
    Q_OBJECT
public:
    // A top-level tool-tip window on the desktop; parent is not used.
    explicit ZcNotificationWidget(QWidget* parent = nullptr);
    ~ZcNotificationWidget() override;

    void setTitle(const QString& title);
    QString title() const { return m_title; }
    void setText(const QString& text);
    QString text() const { return m_text; }
    void setIcon(const QIcon& icon);

    void setColor(const QColor& color) { m_color = color; }
    void setHideOnMouseOver(bool hide) { m_hideOnMouseOver = hide; }
    void setHideOnClick(bool hide) { m_hideOnClick = hide; }
    // Pixels between this popup's resting place and the lowest one.
    void setStackOffset(int offset) { m_stackOffset = offset; }
    int stackOffset() const { return m_stackOffset; }
    // Whether, raised by `offset`, it rests below the work area's top.
    bool fitsAt(int offset) const;

    // Computes the header and body heights as well.
    QSize preferredSize();
    // Width of the widest size the icon lists (Normal, Off); at least 1.
    static int iconExtent(const QIcon& icon);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void smoothHide();
    void valueChanged(qreal value);

private:
    // The area popups rest in: the primary screen's available geometry
    // without the taskbar.
    static QRect workArea();
    // Moves to the place of the given share shown (0 hidden below, 1 at rest).
    void place(qreal shown);

    ZcSlideFade* m_slide;
    QTimer m_hideTimer;
    int m_hideDelay = 2000;
    bool m_hideOnMouseOver = false;
    bool m_hideOnClick = false;
    QFont m_titleFont;
    QColor m_color;
    QString m_title;
    QString m_text;
    // The text as shown: broken into lines, cut where it is too long.
    QString m_shownText;
    QIcon m_icon;
    int m_iconExtent = 0;
    QPixmap m_closePixmap;
    QPixmap m_closeHoverPixmap;
    bool m_closeHovered = false;
    int m_stackOffset = 0;
    int m_headerHeight = 0;
    int m_bodyHeight = 0;
    // Taken when an animation starts, so the frames do not ask for it again.
    QRect m_area;
};

#endif
