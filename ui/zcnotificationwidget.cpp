/*
 * Builds, sizes, places and paints one notification popup. Each setter recomputes the size through
 * preferredSize, which wraps the text to the width left beside the icon, caps its lines by the
 * work area's height and stores the header and body heights that paintEvent draws with. showEvent
 * starts the slide in; each timeline value moves the popup through place. Once it has appeared,
 * the hide timer starts for a popup that neither mouse-over nor a click hides. smoothHide starts
 * the slide out. The work area is taken at each animation's start into m_area.
 */
#include "zcnotificationwidget.h"

#include "formhelpers.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTextLayout>

namespace {
const int kMinimumWidth = 350;
const int kPointerHeight = 10;
const int kScreenMargin = 10;
const int kMaximumTextLines = 12;

// The text broken into lines of at most `width` pixels, anywhere within a word
// longer than a line; at most `lines` of them, the last elided when the text
// goes on.
QString wrappedText(const QString& text, const QFont& font, int width, int lines)
{
    // Every character is a pixel wide at least: what lies further is not laid out.
    QString shown = text.left(int(qMin<qint64>(text.size(), qint64(width + 1) * lines)));
    // A line separator breaks the line without starting a new paragraph, so the layout keeps one
    // text.
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(shown, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList broken;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width must be set before the line's text length is known.
        line.setLineWidth(width);
        const int end = line.textStart() + line.textLength();
        if (broken.size() + 1 == lines && (end < shown.size() || shown.size() < text.size())) {
            const QString rest = shown.mid(line.textStart()).section(QChar::LineSeparator, 0, 0);
            broken << QFontMetrics(font).elidedText(rest + QChar(0x2026), Qt::ElideRight, width);
            break;
        }
        QString part = shown.mid(line.textStart(), line.textLength());
        // Layout lines keep their trailing spaces and break character; these are dropped before
        // joining.
        while (!part.isEmpty() && (part.back().isSpace() || part.back() == QChar::LineSeparator))
            part.chop(1);
        broken << part;
    }
    layout.endLayout();
    return broken.join(QLatin1Char('\n'));
}
}

// The desktop parent and tool-tip flags make the popup a frameless top-level window, so the given
// parent is ignored.
ZcNotificationWidget::ZcNotificationWidget(QWidget* /*parent*/)
    : QWidget(QApplication::desktop(), Qt::ToolTip | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint),
      m_slide(new ZcSlideFade(this, 1000, 1000)),
      m_hideTimer(this),
      m_color(102, 221, 102, 255),
      m_closePixmap(QStringLiteral(":/Images/CloseButton_16.png")),
      m_closeHoverPixmap(QStringLiteral(":/Images/CloseButtonHover_16.png"))
{
    m_titleFont = font();
    m_titleFont.setBold(true);

    connect(m_slide->timeLine(), &QTimeLine::valueChanged, this, &ZcNotificationWidget::valueChanged);

    m_hideTimer.setSingleShot(true);
    connect(&m_hideTimer, &QTimer::timeout, this, &ZcNotificationWidget::smoothHide);

    // A translucent background keeps the area outside the rounded rectangles and around the
    // pointer see-through.
    setAttribute(Qt::WA_TranslucentBackground);
    // Tracking delivers moves without a pressed button, which hover-hiding and the close-button
    // highlight need.
    setMouseTracking(true);
}

ZcNotificationWidget::~ZcNotificationWidget() = default;

void ZcNotificationWidget::setTitle(const QString& title)
{
    m_title = title;
    resize(preferredSize());
}

void ZcNotificationWidget::setText(const QString& text)
{
    m_text = text;
    resize(preferredSize());
}

void ZcNotificationWidget::setIcon(const QIcon& icon)
{
    m_icon = icon;
    m_iconExtent = icon.isNull() ? 0 : iconExtent(icon);
    resize(preferredSize());
}

int ZcNotificationWidget::iconExtent(const QIcon& icon)
{
    // Starting at 1 gives an icon that lists no sizes a one-pixel extent rather than none.
    int extent = 1;
    const QList<QSize> sizes = icon.availableSizes(QIcon::Normal, QIcon::Off);
    for (const QSize& size : sizes)
        extent = qMax(extent, size.width());
    return extent;
}

QSize ZcNotificationWidget::preferredSize()
{
    const QFontMetrics titleMetrics(m_titleFont);
    const QFontMetrics textMetrics(font());

    // At most as wide and as high as the work area holds it.
    const QRect area = workArea();
    int width = kMinimumWidth;
    if (!m_title.isEmpty())
        width = qMax(kMinimumWidth, titleMetrics.horizontalAdvance(m_title) + m_closePixmap.width() + 20);
    // The cap never goes below the minimum: on a work area 300 wide, qMax(350, 280) keeps the
    // width at 350.
    if (area.isValid())
        width = qMin(width, qMax(kMinimumWidth, area.width() - 2 * kScreenMargin));

    m_headerHeight = qMax(m_closePixmap.height(), titleMetrics.height() + 8);

    const bool hasIcon = !m_icon.isNull();
    const int extent = m_iconExtent;
    // The text area is the width less 8 pixels each side, the icon and a 4-pixel gap: 350 wide
    // with a 32-pixel icon leaves 298.
    const int textAreaWidth = width - 16 - extent - (hasIcon ? 4 : 0);
    int maximumLines = kMaximumTextLines;
    if (area.isValid()) {
        // Room left for text after margins, header, paddings and pointer: with an area 1040 high,
        // a 24-pixel header and 16-pixel lines, 966 / 16 = 60 lines, bounded to 12.
        const int room = area.height() - 2 * kScreenMargin - m_headerHeight - 8 - 12 - kPointerHeight;
        maximumLines = qBound(1, room / textMetrics.height(), kMaximumTextLines);
    }
    // An icon as wide as the popup leaves no text area: count one line.
    m_shownText = textAreaWidth > 0 ? wrappedText(m_text, font(), textAreaWidth, maximumLines) : QString();
    // An empty text still counts as one line of height.
    const int lines = qMax(1, int(m_shownText.count(QLatin1Char('\n'))) + 1);
    const int textHeight = lines * textMetrics.height();

    m_bodyHeight = (hasIcon ? qMax(textHeight, extent) : textHeight) + 8;
    return QSize(width, m_headerHeight + m_bodyHeight + 12 + kPointerHeight);
}

QRect ZcNotificationWidget::workArea()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen the rectangle is invalid, which sizing and fitsAt treat as no limit.
    return screen ? screenWorkArea(screen) : QRect();
}

void ZcNotificationWidget::smoothHide()
{
    // Repeated moves over a hiding popup do not restart its slide out.
    if (m_slide->isHiding())
        return;
    m_area = workArea();
    m_slide->disappear();
}

bool ZcNotificationWidget::fitsAt(int offset) const
{
    const QRect area = m_area.isValid() ? m_area : workArea();
    // With an area 1040 high, a popup 120 high fits at offset 900: 900 + 120 + 20 = 1040.
    return !area.isValid() || offset + height() + 2 * kScreenMargin <= area.height();
}

void ZcNotificationWidget::place(qreal shown)
{
    if (!m_area.isValid())
        m_area = workArea();
    const int right = m_area.left() + m_area.width() - 1;
    const int bottom = m_area.top() + m_area.height() - 1;
    // Both edges come from the captured area, so a work area that changes mid-animation does not
    // make the popup jump.
    const int x = right - width() - kScreenMargin;
    // The popup rises by its height times the share shown: bottom 1039, height 120, offset 0 gives
    // y 909 at rest and 969 half shown.
    const int y = int(bottom - height() * shown - kScreenMargin - m_stackOffset);
    move(x, y);
}

void ZcNotificationWidget::valueChanged(qreal value)
{
    place(m_slide->share(value));
    // Popups hidden by mouse-over or a click stay until the user acts; others get the timed hide.
    if (m_slide->finishStep(value) == ZcSlideFade::Appeared && !m_hideOnMouseOver && !m_hideOnClick)
        m_hideTimer.start(m_hideDelay);
    repaint();
}

void ZcNotificationWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A show during the slide in does not restart it.
    if (m_slide->isAppearing())
        return;
    // The window starts fully transparent.
    setWindowOpacity(0);
    m_area = workArea();
    // Start below the work area rather than wherever the window last was.
    place(0);
    m_slide->appear();
}

void ZcNotificationWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (m_hideOnMouseOver)
        smoothHide();
    // The same rectangle paintEvent draws the close pixmap in: right-aligned 4 pixels in and
    // centred on the header.
    const QRect closeRect(width() - m_closePixmap.width() - 4, (m_headerHeight - m_closePixmap.height()) / 2 + 4,
                          m_closePixmap.width(), m_closePixmap.height());
    const bool hovered = closeRect.contains(event->pos());
    if (hovered != m_closeHovered) {
        m_closeHovered = hovered;
        repaint();
    }
}

void ZcNotificationWidget::mousePressEvent(QMouseEvent* /*event*/)
{
    // A press anywhere hides a popup set to hide on click; otherwise only a press on the hovered
    // close button does.
    if (m_closeHovered || m_hideOnClick)
        smoothHide();
}

void ZcNotificationWidget::paintEvent(QPaintEvent* /*event*/)
{
    const int w = width();
    const int h = height();
    const int closeWidth = m_closePixmap.width();

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setPen(m_color);
    painter.setBrush(QBrush(m_color, Qt::SolidPattern));

    // The coloured balloon stops above the pointer strip at the bottom.
    painter.drawRoundedRect(QRect(0, 0, w, h - kPointerHeight), 4, 4, Qt::AbsoluteSize);

    painter.setBrush(QColor(255, 255, 255, 180));
    // The half-transparent title band leaves room for the close button on its right.
    painter.drawRoundedRect(QRect(4, 4, w - 12 - closeWidth, m_headerHeight), 4, 4, Qt::AbsoluteSize);

    painter.setBrush(QColor(255, 255, 255, 255));
    painter.drawRoundedRect(QRect(4, m_headerHeight + 8, w - 8, m_bodyHeight), 4, 4, Qt::AbsoluteSize);

    painter.save();
    painter.setFont(m_titleFont);
    const QRect titleRect(9, 5, w - 20 - closeWidth, m_headerHeight);
    // A light copy is drawn first, then the black title one pixel up and left, so the title has a
    // light shadow.
    painter.setPen(QColor(255, 255, 255, 128));
    const QString title = painter.fontMetrics().elidedText(m_title, Qt::ElideRight, titleRect.width());
    painter.drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter, title);
    painter.setPen(Qt::black);
    painter.drawText(titleRect.translated(-1, -1), Qt::AlignLeft | Qt::AlignVCenter, title);
    painter.restore();

    QRect textRect(8, m_headerHeight + 8, w - 16, m_bodyHeight);
    if (!m_icon.isNull()) {
        const int extent = m_iconExtent;
        painter.drawPixmap(8, m_headerHeight + 12, m_icon.pixmap(QSize(extent, extent), QIcon::Normal, QIcon::Off));
        // With an icon, the text starts after it and a 4-pixel gap.
        textRect = QRect(extent + 12, m_headerHeight + 8, w - extent - 20, m_bodyHeight);
    }
    painter.save();
    painter.setPen(Qt::black);
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, m_shownText);
    painter.restore();

    const QPixmap& close = m_closeHovered ? m_closeHoverPixmap : m_closePixmap;
    painter.drawPixmap(w - 4 - close.width(), (m_headerHeight - close.height()) / 2 + 4, close);

    // A triangle 20 pixels wide, centred under the balloon, fills the pointer strip.
    const QPoint pointer[3] = {QPoint(w / 2 - 10, h - kPointerHeight), QPoint(w / 2 + 10, h - kPointerHeight),
                               QPoint(w / 2, h)};
    painter.setBrush(m_color);
    painter.drawPolygon(pointer, 3);
}
