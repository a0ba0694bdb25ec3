/*
 * Paints a QTabBar's tabs by hand as tall cells with the icon over the caption. Each tab's size is
 * computed from the captions of all tabs, so every tab gets the same width. Mouse moves record the
 * hovered tab's rectangle and restart a short time line whose frames repaint that rectangle. The
 * frame number becomes the alpha of a white veil over the hovered, unselected tab.
 */
#include "zcfancytabbar.h"

#include "panelcolors.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionTab>

namespace {
// Centred horizontally, at the bottom, wrapped at word boundaries.
const int kTabTextFlags = Qt::AlignLeft | Qt::AlignHCenter | Qt::AlignBottom | Qt::AlignVCenter | Qt::TextWordWrap;
// Room either side of a caption that widens its tab.
const int kTabTextMargin = 2;
}

ZcFancyTabBar::ZcFancyTabBar(QWidget* parent) : QTabBar(parent), m_hoverTimeLine(1000)
{
    // Frames 0 to 20 are used directly as the veil's alpha, reached over 130 ms on an ease-in
    // curve.
    m_hoverTimeLine.setFrameRange(0, 20);
    m_hoverTimeLine.setDuration(130);
    m_hoverTimeLine.setEasingCurve(QEasingCurve::InCurve);
    // QStyleFactory returns null when the style is unavailable, and the bar then keeps the
    // application's style.
    m_ownStyle = QStyleFactory::create(QStringLiteral("Windows"));
    if (m_ownStyle)
        setStyle(m_ownStyle);
    setDrawBase(false);
    setElideMode(Qt::ElideNone);
    setMinimumWidth(44);
    setAttribute(Qt::WA_Hover, true);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setExpanding(false);
    connect(&m_hoverTimeLine, &QTimeLine::frameChanged, this, &ZcFancyTabBar::updateHover);
}

// QPointer becomes null if the style is destroyed elsewhere, and deleting null does nothing.
ZcFancyTabBar::~ZcFancyTabBar()
{
    // Only the style the bar made is its own to delete.
    delete m_ownStyle.data();
}

QSize ZcFancyTabBar::tabSizeHint(int index) const
{
    QFont panelFont = font();
    panelFont.setPointSizeF(panelFontPointSize());
    panelFont.setBold(true);
    const QFontMetrics metrics(panelFont);
    // actualSize caps the icon at 64x64, so an icon never adds more than 64 pixels to a tab's
    // height.
    const int iconHeight = tabIcon(index).actualSize(QSize(64, 64), QIcon::Normal, QIcon::Off).height();
    // 68 wide with one line of text; a longer caption (a translation) widens
    // the bar to the longest word of all tabs and adds the lines it wraps into.
    int width = 68;
    for (int i = 0; i < count(); ++i) {
        for (const QString& word : tabText(i).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            width = qMax(width, metrics.horizontalAdvance(word) + 2 * kTabTextMargin);
    }
    const QString text = tabText(index);
    // An empty caption still reserves one line. Example: a 48-pixel icon and a caption wrapping
    // into two 15-pixel lines give 48 + 6 + 30 = 84.
    const int textHeight = text.isEmpty() ? metrics.height()
                                          : metrics.boundingRect(QRect(0, 0, width, 1000), kTabTextFlags, text).height();
    return QSize(width, iconHeight + 6 + qMax(metrics.height(), textHeight));
}

void ZcFancyTabBar::updateHover()
{
    update(m_hoverRect);
}

void ZcFancyTabBar::mouseMoveEvent(QMouseEvent* event)
{
    // Moves within the tab already hovered do nothing, so the fade does not restart on every
    // pixel; moves over no tab keep the last hovered rectangle.
    if (m_hoverRect.contains(event->pos()))
        return;
    for (int i = 0; i < count(); ++i) {
        const QRect area = tabRect(i);
        if (area.contains(event->pos())) {
            const QRect old = m_hoverRect;
            m_hoverRect = area;
            // The old tab is repainted once without the veil, and the restarted time line fades
            // the veil in over the new one.
            update(old);
            m_hoverTimeLine.stop();
            m_hoverTimeLine.start();
            return;
        }
    }
}

void ZcFancyTabBar::enterEvent(QEvent*)
{
    // Cleared on entry so that the first move inside the bar always finds a tab and starts a fade.
    m_hoverRect = QRect();
}

void ZcFancyTabBar::leaveEvent(QEvent*)
{
    // Restarting the time line repaints the last hovered rectangle frame by frame; with the
    // pointer gone, that tab no longer reports MouseOver and is drawn without the veil.
    m_hoverTimeLine.stop();
    m_hoverTimeLine.start();
}

void ZcFancyTabBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int current = currentIndex();
    for (int i = 0; i < count(); ++i) {
        // The current tab is painted last, so its light fill and lines lie over its neighbours'
        // edges.
        if (i != current)
            paintTab(&painter, i);
    }
    if (current >= 0)
        paintTab(&painter, current);
}

void ZcFancyTabBar::tabInserted(int)
{
}

void ZcFancyTabBar::tabRemoved(int)
{
}

void ZcFancyTabBar::paintTab(QPainter* painter, int index) const
{
    QStyleOptionTab option;
    initStyleOption(&option, index);
    const QRect rect = option.rect;
    painter->save();

    const bool enabled = option.state & QStyle::State_Enabled;
    // A disabled tab is drawn as neither selected nor hovered.
    const bool selected = enabled && (option.state & QStyle::State_Selected);
    const bool hover = enabled && (option.state & QStyle::State_MouseOver);

    const QColor background(0, 0, 0, 10);
    const QColor light(255, 255, 255, 40);
    const QColor dark(0, 0, 0, 60);

    if (selected) {
        QLinearGradient gradient(rect.topLeft(), QPoint(rect.center().x(), rect.bottom()));
        gradient.setColorAt(0, Qt::white);
        gradient.setColorAt(0.3, Qt::white);
        gradient.setColorAt(0.7, QColor(230, 230, 230, 255));
        painter->fillRect(rect, gradient);
        painter->setPen(QColor(200, 200, 200));
        painter->drawLine(rect.topLeft(), rect.topRight());
        painter->setPen(QColor(150, 160, 200));
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    } else {
        painter->fillRect(rect, background);
        if (hover)
            painter->fillRect(rect, QColor(255, 255, 255, m_hoverTimeLine.currentFrame()));
        painter->setPen(QPen(light, 0));
        painter->drawLine(rect.topLeft(), rect.topRight());
        painter->setPen(QPen(dark, 0));
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    }

    const QString text = option.text;
    const QRect textRect = rect;
    QRect iconRect = rect;
    QFont panelFont = painter->font();
    panelFont.setPointSizeF(panelFontPointSize());
    panelFont.setBold(true);
    painter->setFont(panelFont);

    // This first pass is the shadow, or for the selected tab a copy in the panel foreground
    // colour; the second pass below, one pixel higher, draws the caption over it.
    if (selected)
        painter->setPen(panelForegroundColor());
    else
        painter->setPen(QColor(30, 30, 30, enabled ? 80 : 30));
    painter->drawText(textRect, kTabTextFlags, text);

    QColor textColor;
    if (selected) {
        textColor = QColor(60, 60, 60, 255);
    } else {
        textColor = panelForegroundColor();
        if (!enabled)
            textColor.setAlpha(80);
    }
    painter->setPen(textColor);

    // The caption's height is measured against the whole bar's size and cut from the bottom of the
    // icon area, which also loses 4 pixels at its top, so the pixmap is centred in the space above
    // the text.
    const int textHeight =
        painter->fontMetrics().boundingRect(QRect(0, 0, width(), height()), Qt::TextWordWrap, text).height();
    iconRect.adjust(0, 4, 0, -textHeight);
    const QPixmap pixmap =
        option.icon.pixmap(QSize(64, 64), enabled ? QIcon::Normal : QIcon::Disabled, QIcon::Off);
    style()->drawItemPixmap(painter, iconRect, Qt::AlignCenter, pixmap);

    painter->translate(0, -1);
    painter->drawText(textRect, kTabTextFlags, text);
    painter->restore();
}
