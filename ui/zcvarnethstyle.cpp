/*
 * A proxy style that draws the widgets of the panel with its own look and leaves everything else
 * to a base style chosen by name. Each draw, metric and hint first asks isOnPanel and, off the
 * panel, forwards to baseStyle(). Tool button panels cross-fade between looks: drawPrimitive calls
 * startTransition, which paints the old and new looks into images and hands a ZcTransition to the
 * shared ZcStyleAnimator. Later paints draw that fade until it ends. Arrow pixmaps and, when
 * enabled, toolbar backgrounds are kept in QPixmapCache under keys built from what shapes them.
 */
#include "zcvarnethstyle.h"

#include "panelcolors.h"
#include "panelstyle.h"
#include "zcstyleanimator.h"
#include "zctransition.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QStatusBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>

namespace {

// Marks an option painted off-screen for a transition.
const QStyle::StateFlag kAnimatingBit = QStyle::State_DownArrow;
// Length of a hover or on/off cross-fade, in milliseconds.
const int kTransitionMs = 130;

QStyle* createBaseStyle(const QString& name)
{
    // An empty name, or one the factory does not know, falls back to the Windows style.
    QStyle* style = name.isEmpty() ? nullptr : QStyleFactory::create(name);
    if (!style)
        style = QStyleFactory::create(QStringLiteral("Windows"));
    return style;
}

// The two standard pixmaps of panel widgets, loaded at first use and kept
// for the rest of the run.
const QPixmap& closeButtonPixmap()
{
    // Function-local statics are built on first call, after the application exists, not at static
    // initialization when no QPixmap can be made yet.
    static const QPixmap pixmap(QStringLiteral(":/core/images/closebutton.png"));
    return pixmap;
}

const QPixmap& extensionPixmap()
{
    static const QPixmap pixmap(QStringLiteral(":/core/images/extension.png"));
    return pixmap;
}

QLinearGradient separatorGradient(const QRect& rect, const QColor& c0, const QColor& c1, const QColor& c2,
                                  const QColor& c3)
{
    // A vertical gradient along the right edge: c0 at the top, c1 at 40%, c2 at 70% and c3 at the
    // bottom. drawComboBox uses it for its separator lines.
    QLinearGradient gradient(rect.topRight(), rect.bottomRight());
    gradient.setColorAt(0, c0);
    gradient.setColorAt(0.4, c1);
    gradient.setColorAt(0.7, c2);
    gradient.setColorAt(1, c3);
    return gradient;
}

}

// State behind d: the four nine-patch images, loaded once in the constructor, and the animator of
// running transitions.
struct ZcVarnethStyleData
{
    QImage pushButtonImage;
    QImage pushButtonPressedImage;
    QImage inputFieldImage;
    QImage inputFieldDisabledImage;
    // Held by value, so every running transition is deleted with the style.
    ZcStyleAnimator animator;
};

ZcVarnethStyle::ZcVarnethStyle(const QString& baseStyleName)
    : QProxyStyle(createBaseStyle(baseStyleName)), d(new ZcVarnethStyleData)
{
    // Loaded once here from resources and reused on every paint.
    d->pushButtonImage.load(QStringLiteral(":/core/images/pushbutton.png"));
    d->pushButtonPressedImage.load(QStringLiteral(":/core/images/pushbutton_pressed.png"));
    d->inputFieldImage.load(QStringLiteral(":/core/images/inputfield.png"));
    d->inputFieldDisabledImage.load(QStringLiteral(":/core/images/inputfield_disabled.png"));
}

ZcVarnethStyle::~ZcVarnethStyle()
{
    delete d;
}

QStyle* ZcVarnethStyle::baseStyle() const
{
    return QProxyStyle::baseStyle();
}

// A non-const pointer from a const method. The const draw calls start and end transitions through
// it.
ZcStyleAnimator* ZcVarnethStyle::animator() const
{
    return &d->animator;
}

void ZcVarnethStyle::polish(QWidget* widget)
{
    // The base polishes first, so the panel settings below override what it set.
    baseStyle()->polish(widget);
    // With an Oxygen base, its event filter is taken off every toolbar, on the panel or not.
    if (baseStyle()->inherits("OxygenStyle") && qobject_cast<QToolBar*>(widget))
        widget->removeEventFilter(baseStyle());
    if (!isOnPanel(widget))
        return;
    // Example: a navigation height of 24 caps line edits and combo boxes at 22, gives toolbars at
    // least 24 and fixes status bars at 26.
    const int height = panelNavigationHeight();
    if (qobject_cast<QToolButton*>(widget)) {
        // WA_Hover makes the widget repaint on enter and leave, so State_MouseOver reaches the
        // draw code and can start a fade.
        widget->setAttribute(Qt::WA_Hover);
    } else if (qobject_cast<QLineEdit*>(widget)) {
        widget->setAttribute(Qt::WA_Hover);
        widget->setMaximumHeight(height - 2);
    } else if (qobject_cast<QLabel*>(widget)) {
        widget->setPalette(panelTextPalette(widget->palette()));
    } else if (qobject_cast<QToolBar*>(widget)) {
        widget->setMinimumHeight(height);
    } else if (qobject_cast<QStatusBar*>(widget)) {
        widget->setFixedHeight(height + 2);
    } else if (qobject_cast<QComboBox*>(widget)) {
        widget->setMaximumHeight(height - 2);
        widget->setAttribute(Qt::WA_Hover);
    }
}

void ZcVarnethStyle::unpolish(QWidget* widget)
{
    baseStyle()->unpolish(widget);
    // Hover is cleared only for tab bars, toolbars and combo boxes. Tool buttons and line edits
    // keep the hover that polish set.
    if (isOnPanel(widget)
        && (qobject_cast<QTabBar*>(widget) || qobject_cast<QToolBar*>(widget) || qobject_cast<QComboBox*>(widget))) {
        widget->setAttribute(Qt::WA_Hover, false);
    }
}

int ZcVarnethStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    // The base's value is fetched first and returned for every case not overridden below.
    const int result = baseStyle()->pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_SplitterWidth:
        // A widget with the minisplitter property gets 1-pixel splitter handles, and
        // sizeFromContents matches this with 1x1.
        if (widget && widget->property("minisplitter").toBool())
            return 1;
        break;
    case PM_ToolBarIconSize:
        if (isOnPanel(widget))
            return 16;
        break;
    case PM_MenuPanelWidth:
    case PM_MenuBarHMargin:
    case PM_MenuBarVMargin:
    case PM_ToolBarFrameWidth:
        if (isOnPanel(widget))
            return 1;
        break;
    case PM_ButtonShiftHorizontal:
    case PM_ButtonShiftVertical:
    case PM_MenuBarPanelWidth:
    case PM_ToolBarItemMargin:
    case PM_ToolBarItemSpacing:
        if (isOnPanel(widget))
            return 0;
        break;
    case PM_DefaultFrameWidth:
        // Only line edits on the panel get a 1-pixel frame. Other widgets keep the base's width.
        if (qobject_cast<const QLineEdit*>(widget) && isOnPanel(widget))
            return 1;
        break;
    default:
        break;
    }
    return result;
}

QSize ZcVarnethStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                       const QWidget* widget) const
{
    const QSize result = baseStyle()->sizeFromContents(type, option, size, widget);
    if (type == CT_Splitter && widget && widget->property("minisplitter").toBool())
        return QSize(1, 1);
    // Example: a base width of 100 becomes 114, room for the 12-pixel arrow area that drawComboBox
    // places at the edge.
    if (type == CT_ComboBox && isOnPanel(widget))
        return result + QSize(14, 0);
    return result;
}

int ZcVarnethStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                              QStyleHintReturn* returnData) const
{
    const int result = baseStyle()->styleHint(hint, option, widget, returnData);
    // Disabled text on the panel is drawn flat, without the etched copy.
    if (hint == SH_EtchDisabledText && isOnPanel(widget))
        return 0;
    // A widget with the AlternateEmpty property has alternating row colors painted below its last
    // row too.
    if (hint == SH_ItemView_PaintAlternatingRowColorsForEmptyArea && widget
        && widget->property("AlternateEmpty").toBool()) {
        return 1;
    }
    return result;
}

QPixmap ZcVarnethStyle::standardPixmap(StandardPixmap pixmap, const QStyleOption* option,
                                       const QWidget* widget) const
{
    // Only a widget off the panel goes to the base. A null widget skips this test and gets the
    // panel pixmaps below.
    if (widget && !isOnPanel(widget))
        return baseStyle()->standardPixmap(pixmap, option, widget);
    if (pixmap == SP_TitleBarCloseButton)
        return closeButtonPixmap();
    if (pixmap == SP_ToolBarHorizontalExtensionButton)
        return extensionPixmap();
    return baseStyle()->standardPixmap(pixmap, option, widget);
}

QIcon ZcVarnethStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    // The two panel pixmaps become icons through standardPixmap, so the same on-panel choice
    // applies to them.
    if (icon == SP_TitleBarCloseButton || icon == SP_ToolBarHorizontalExtensionButton)
        return QIcon(standardPixmap(icon, option, widget));
    return baseStyle()->standardIcon(icon, option, widget);
}

// Primitives.

void ZcVarnethStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const
{
    if (!isOnPanel(widget)) {
        baseStyle()->drawPrimitive(element, option, painter, widget);
        return;
    }
    // The bit marks a paint into a transition image. Such a paint starts no new transition and
    // draws the plain look instead of the running fade.
    const bool animating = option->state & kAnimatingBit;
    const QRect rect = option->rect;
    // Each tool button panel paint records the widget's state first. When that starts a fade,
    // drawToolButtonPanel below already finds and paints it.
    if (widget && element == PE_PanelButtonTool && !animating)
        startTransition(element, option, widget);

    switch (element) {
    // Status bar items get no frame at all.
    case PE_FrameStatusBarItem:
        break;
    case PE_PanelButtonTool:
        drawToolButtonPanel(option, painter, widget, animating);
        break;
    case PE_PanelLineEdit: {
        painter->save();
        const bool enabled = option->state & State_Enabled;
        // The enabled or disabled field image is drawn over the whole rect.
        drawNinePatchImage(enabled ? d->inputFieldImage : d->inputFieldDisabledImage, painter, option->rect, 2, 2,
                           2, 2);
        if (option->state & (State_HasFocus | State_MouseOver)) {
            QColor color = panelBaseColor();
            // Focus gives a stronger outline, alpha 100, than hover alone, alpha 50.
            color.setAlpha(option->state & State_HasFocus ? 100 : 50);
            painter->setPen(QPen(color, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            painter->drawRect(option->rect.adjusted(1, 1, -2, -2));
        }
        painter->restore();
        break;
    }
    case PE_IndicatorArrowUp:
    case PE_IndicatorArrowDown:
    case PE_IndicatorArrowLeft:
    case PE_IndicatorArrowRight:
        drawArrow(element, option, painter);
        break;
    case PE_IndicatorToolBarHandle: {
        const bool horizontal = option->state & State_Horizontal;
        painter->save();
        QPainterPath path;
        // Dots every 6 pixels, starting 6 in and stopping before height minus 8. Example: a
        // horizontal handle of height 30 at y 0 gets dots at y 6, 12 and 18.
        int x = rect.x() + (horizontal ? 2 : 6);
        int y = rect.y() + (horizontal ? 6 : 2);
        if (horizontal) {
            for (; y < rect.height() - 8; y += 6) {
                path.moveTo(x, y);
                path.addRect(x, y, 2, 2);
            }
        } else {
            for (; x < rect.width() - 8; x += 6) {
                path.moveTo(x, y);
                path.addRect(x, y, 2, 2);
            }
        }
        painter->setPen(Qt::NoPen);
        QColor dark = panelEdgeColor();
        dark.setAlphaF(0.4);
        QColor light = panelBaseColor();
        light.setAlphaF(0.4);
        painter->fillPath(path, light);
        painter->save();
        // The same dots are filled light at offset 0, dark at 1, light at 3 and dark at 4, giving
        // two rows of dots, each with a shadow.
        painter->translate(1, 1);
        painter->fillPath(path, dark);
        painter->restore();
        painter->translate(3, 3);
        painter->fillPath(path, light);
        painter->translate(1, 1);
        painter->fillPath(path, dark);
        painter->restore();
        break;
    }
    case PE_IndicatorToolBarSeparator: {
        QColor edge = panelEdgeColor();
        edge.setAlpha(100);
        painter->setPen(edge);
        const int margin = 6;
        if (option->state & State_Horizontal) {
            const int offset = rect.width() / 2;
            painter->drawLine(rect.bottomLeft().x() + offset, rect.bottomLeft().y() - margin,
                              rect.topLeft().x() + offset, rect.topLeft().y() + margin);
        } else {
            const int offset = rect.height() / 2;
            // A vertical toolbar's separator uses a darkened window color instead of the edge
            // color set above.
            painter->setPen(option->palette.window().color().darker(110));
            painter->drawLine(rect.topLeft().x() + margin, rect.topLeft().y() + offset,
                              rect.topRight().x() - margin, rect.topRight().y() + offset);
        }
        break;
    }
    case PE_PanelStatusBar: {
        painter->save();
        // The gradient runs from the top-left to the middle of the bottom edge.
        QLinearGradient gradient(rect.topLeft(), QPoint(rect.center().x(), rect.bottom()));
        gradient.setColorAt(0, panelDarkColor().darker(164));
        gradient.setColorAt(1, panelBaseColor().darker(130));
        painter->fillRect(rect, gradient);
        // A faint white line just under a darker top line.
        painter->setPen(QColor(255, 255, 255, 60));
        painter->drawLine(rect.topLeft() + QPoint(0, 1), rect.topRight() + QPoint(0, 1));
        painter->setPen(panelEdgeColor().darker(110));
        painter->drawLine(rect.topLeft(), rect.topRight());
        painter->restore();
        break;
    }
    default:
        baseStyle()->drawPrimitive(element, option, painter, widget);
        break;
    }
}

// Records the state painted last and, when hover or on changed since, starts
// a cross-fade from the old look to the new one. A resized widget drops its
// transition and starts none.
void ZcVarnethStyle::startTransition(PrimitiveElement element, const QStyleOption* option,
                                     const QWidget* widget) const
{
    // The last painted state and rect are kept as dynamic properties on the widget itself.
    // const_cast is needed because the widget comes in as const.
    auto* target = const_cast<QWidget*>(widget);
    const int oldState = target->property("_q_stylestate").toInt();
    const QRect oldRect = target->property("_q_stylerect").toRect();
    const QRect newRect = target->rect();
    target->setProperty("_q_stylestate", int(option->state));
    target->setProperty("_q_stylerect", newRect);

    // XOR keeps the bits that differ. Example: old state Enabled, new Enabled|MouseOver gives
    // MouseOver, so a fade starts. A change only in HasFocus starts none.
    const int changed = int(option->state) ^ oldState;
    bool doTransition = (changed & State_On) || (changed & State_MouseOver);
    if (oldRect != newRect) {
        doTransition = false;
        // With the animation gone, drawToolButtonPanel paints the plain look at the new size.
        d->animator.removeAnimation(widget);
    }
    // A widget's first paint reads an invalid oldRect, which differs from the rect of any widget
    // of non-zero size, so it starts no fade.
    if (!doTransition || option->rect.isEmpty())
        return;

    // Both looks are painted at the image's origin.
    const QPoint origin = option->rect.topLeft();
    QImage startImage(option->rect.size(), QImage::Format_ARGB32_Premultiplied);
    QImage endImage(option->rect.size(), QImage::Format_ARGB32_Premultiplied);
    ZcAnimation* running = d->animator.animationFor(widget);
    // A new QImage holds undefined pixels, so both images are cleared to transparent before
    // painting.
    startImage.fill(0);
    auto* transition = new ZcTransition;
    transition->setTargetWidget(target);
    {
        QPainter startPainter(&startImage);
        startPainter.translate(-origin);
        QStyleOption old = *option;
        // The start look uses the state from the last paint, marked animating so this nested
        // drawPrimitive neither starts another transition nor draws a running one.
        old.state = State(oldState) | kAnimatingBit;
        // A fade still running is captured where it stands, so a quick hover in and out fades from
        // the half-blended look instead of jumping. That animation is then deleted.
        if (running) {
            running->paintStep(&startPainter, &old);
            d->animator.removeAnimation(widget);
        } else {
            drawPrimitive(element, &old, &startPainter, widget);
        }
    }
    transition->setFromImage(startImage);
    // The animator takes ownership here. The end image, duration and start time are set in the
    // same call, before any tick or later paint reads them.
    d->animator.addAnimation(transition);
    endImage.fill(0);
    {
        QPainter endPainter(&endImage);
        endPainter.translate(-origin);
        QStyleOption now = *option;
        now.state |= kAnimatingBit;
        drawPrimitive(element, &now, &endPainter, widget);
    }
    transition->setToImage(endImage);
    transition->setDuration(kTransitionMs);
    // The start time is set after both images are painted, so the painting time is not counted
    // against the 130 ms.
    transition->setStartTime(QTime::currentTime());
}

void ZcVarnethStyle::drawToolButtonPanel(const QStyleOption* option, QPainter* painter, const QWidget* widget,
                                         bool animating) const
{
    // On a normal paint a running fade replaces the drawn panel. On an animating paint the plain
    // look is drawn so it can be captured.
    ZcAnimation* animation = d->animator.animationFor(widget);
    if (!animating && animation) {
        animation->paintStep(painter, option);
        return;
    }
    const QRect rect = option->rect;
    // Sunken or on gives a dark fill with top, left and right lines. Enabled hover gives a light
    // fill. Otherwise nothing is drawn and the background shows through.
    const bool pressed = option->state & (State_Sunken | State_On);
    painter->setPen(QColor(0, 0, 0, 30));
    if (pressed) {
        painter->fillRect(rect, QColor(0, 0, 0, 40));
        painter->drawLine(rect.topLeft() + QPoint(1, 0), rect.topRight() - QPoint(1, 0));
        painter->drawLine(rect.topLeft(), rect.bottomLeft());
        painter->drawLine(rect.topRight(), rect.bottomRight());
    } else if ((option->state & State_Enabled) && (option->state & State_MouseOver)) {
        painter->fillRect(rect, QColor(255, 255, 255, 37));
    }
}

void ZcVarnethStyle::drawArrow(PrimitiveElement element, const QStyleOption* option, QPainter* painter) const
{
    const QRect rect = option->rect;
    // A rect of 1 pixel or less on either side draws nothing.
    if (rect.width() <= 1 || rect.height() <= 1)
        return;
    const int size = qMin(rect.height(), rect.width());
    // The key holds the style class, state, element, size and palette, so a change in any of them
    // makes a new pixmap.
    const QString key = QString::asprintf("%s-%s-%d-%d-%d-%lld", "$qt_ia", metaObject()->className(),
                                          int(option->state), int(element), size,
                                          static_cast<long long>(option->palette.cacheKey()));
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        const int border = size / 5;
        // Example: size 15 gives border 3, sq 14 and half 7. A down arrow is then the triangle
        // (3,7), (7,11), (11,7).
        const int sq = 2 * (size / 2);
        const int half = sq / 2;
        QImage image(sq, sq, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter imagePainter(&image);
        imagePainter.setRenderHint(QPainter::Antialiasing, true);
        imagePainter.translate(0.5, 0.5);
        QPolygon triangle;
        switch (element) {
        case PE_IndicatorArrowUp:
            triangle << QPoint(border, half) << QPoint(half, border) << QPoint(sq - border, half);
            break;
        case PE_IndicatorArrowDown:
            triangle << QPoint(border, half) << QPoint(half, sq - border) << QPoint(sq - border, half);
            break;
        case PE_IndicatorArrowRight:
            triangle << QPoint(sq - border, half) << QPoint(half, border) << QPoint(half, sq - border);
            break;
        default:
            // The default case draws the left arrow.
            triangle << QPoint(border, half) << QPoint(half, border) << QPoint(half, sq - border);
            break;
        }
        int shiftX = 0;
        int shiftY = 0;
        if (option->state & State_Sunken) {
            // A sunken arrow shifts by the button shift metrics, asked without a widget.
            shiftX = pixelMetric(PM_ButtonShiftHorizontal);
            shiftY = pixelMetric(PM_ButtonShiftVertical);
        }
        const QRect bounds = triangle.boundingRect();
        // Centres the triangle's bounds one pixel up and left of the image centre. Example above:
        // bounds centre (7,9) gives dx -1 and dy -3.
        const int dx = half - bounds.center().x() - 1;
        const int dy = half - bounds.center().y() - 1;
        imagePainter.translate(dx + shiftX, dy + shiftY);
        // A disabled arrow is one flat mid-palette shape. An enabled one is a dark shadow 1 pixel
        // down under a near-white arrow.
        if (!(option->state & State_Enabled)) {
            const QColor mid = option->palette.mid().color();
            imagePainter.setBrush(mid);
            imagePainter.setPen(mid);
            imagePainter.drawPolygon(triangle);
        } else {
            imagePainter.translate(0, 1);
            imagePainter.setPen(QColor(0, 0, 0, 100));
            imagePainter.setBrush(QColor(0, 0, 0, 100));
            imagePainter.drawPolygon(triangle);
            imagePainter.translate(0, -1);
            imagePainter.setPen(QColor(255, 255, 255, 210));
            imagePainter.setBrush(QColor(255, 255, 255, 210));
            imagePainter.drawPolygon(triangle);
        }
        imagePainter.end();
        pixmap = QPixmap::fromImage(image);
        // The pixmap cache is bounded: at its limit it drops the oldest.
        QPixmapCache::insert(key, pixmap);
    }
    // Centred by size, not by the pixmap's sq. With an odd size such as 15, the 14-pixel pixmap
    // leaves an extra pixel at the right and bottom.
    painter->drawPixmap(rect.x() + (rect.width() - size) / 2, rect.y() + (rect.height() - size) / 2, pixmap);
}

// Controls.

void ZcVarnethStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    if (!isOnPanel(widget)) {
        baseStyle()->drawControl(element, option, painter, widget);
        return;
    }
    switch (element) {
    case CE_MenuBarItem:
        drawMenuBarItem(option, painter, widget);
        break;
    case CE_MenuBarEmptyArea:
        // The empty part of the menu bar gets the same gradient as its items, with an edge line at
        // the bottom.
        paintMenuPanelGradient(painter, option->rect, option->rect);
        painter->save();
        painter->setPen(panelEdgeColor());
        painter->drawLine(option->rect.bottomLeft(), option->rect.bottomRight());
        painter->restore();
        break;
    case CE_SizeGrip: {
        painter->save();
        QColor color = Qt::white;
        color.setAlphaF(0.1);
        int x, y, w, h;
        option->rect.getRect(&x, &y, &w, &h);
        // sw is the shorter side. The translate moves the square grip area to the right or bottom
        // end of a non-square rect.
        const int sw = qMin(h, w);
        if (h > w)
            painter->translate(0, h - w);
        else
            painter->translate(w - h, 0);
        painter->setPen(color);
        const int s = 4;
        // Right-to-left draws the four faint diagonals mirrored, 4 pixels apart.
        if (option->direction == Qt::RightToLeft) {
            int sx = x + sw;
            int sy = y;
            for (int i = 0; i < 4; ++i) {
                painter->drawLine(x, sy, sx, sw);
                sx -= s;
                sy += s;
            }
        } else {
            int sx = x;
            int sy = y;
            for (int i = 0; i < 4; ++i) {
                painter->drawLine(sx, sw, sw, sy);
                sx += s;
                sy += s;
            }
        }
        painter->restore();
        break;
    }
    case CE_ComboBoxLabel:
        drawComboBoxLabel(option, painter, widget);
        break;
    case CE_ToolBar:
        drawToolBar(option, painter, widget);
        break;
    default:
        baseStyle()->drawControl(element, option, painter, widget);
        break;
    }
}

void ZcVarnethStyle::drawMenuBarItem(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    painter->save();
    if (const auto* menuItem = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
        QColor outline = panelEdgeColor().lighter(120);
        // Highlighted only while the item is both selected and sunken.
        const bool active = (option->state & State_Selected) && (option->state & State_Sunken);
        const bool disabled = !(option->state & State_Enabled);
        paintMenuPanelGradient(painter, option->rect, option->rect);
        QStyleOptionMenuItem item = *menuItem;
        item.palette.setBrush(QPalette::ButtonText, disabled ? Qt::gray : Qt::black);
        // The item is drawn by QCommonStyle, not the base style, with black or gray text over the
        // gradient.
        QCommonStyle::drawControl(CE_MenuBarItem, &item, painter, widget);
        if (active) {
            const QRect r = option->rect;
            QLinearGradient gradient(r.topLeft(), r.bottomLeft());
            gradient.setColorAt(0, panelBaseColor().lighter(120));
            gradient.setColorAt(1, panelBaseColor().lighter(130));
            painter->fillRect(r.adjusted(1, 1, -1, 0), gradient);
            painter->setPen(QPen(outline, 0));
            painter->drawLine(QPoint(r.left(), r.top() + 1), QPoint(r.left(), r.bottom()));
            painter->drawLine(QPoint(r.right(), r.top() + 1), QPoint(r.right(), r.bottom()));
            painter->drawLine(QPoint(r.left() + 1, r.top()), QPoint(r.right() - 1, r.top()));
            outline.setAlpha(60);
            painter->setPen(QPen(outline, 0));
            painter->drawPoint(r.topLeft());
            painter->drawPoint(r.topRight());

            // The text is drawn again over the highlight: a faint shadow 1 pixel down, then white,
            // or gray when disabled.
            QPalette pal = option->palette;
            int flags = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextDontClip | Qt::TextSingleLine;
            if (!styleHint(SH_UnderlineShortcut, option, widget))
                flags |= Qt::TextHideMnemonic;
            pal.setBrush(QPalette::Text, disabled ? QColor(Qt::gray) : QColor(0, 0, 0, 60));
            drawItemText(painter, item.rect.translated(0, 1), flags, pal, !disabled, menuItem->text, QPalette::Text);
            pal.setBrush(QPalette::Text, disabled ? Qt::gray : Qt::white);
            drawItemText(painter, item.rect, flags, pal, !disabled, menuItem->text, QPalette::Text);
        }
    }
    painter->restore();
}

void ZcVarnethStyle::drawComboBoxLabel(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (!combo)
        return;
    QRect editRect = subControlRect(CC_ComboBox, combo, SC_ComboBoxEditField, widget);
    QPalette pal = option->palette;
    const bool enabled = option->state & State_Enabled;
    if (!combo->currentIcon.isNull()) {
        const QPixmap pixmap = combo->currentIcon.pixmap(combo->iconSize, enabled ? QIcon::Normal : QIcon::Disabled);
        QRect iconRect(editRect);
        iconRect.setWidth(combo->iconSize.width() + 4);
        iconRect = alignedRect(combo->direction, Qt::AlignLeft | Qt::AlignVCenter, iconRect.size(), editRect);
        if (combo->editable)
            painter->fillRect(iconRect, pal.brush(QPalette::Base));
        drawItemPixmap(painter, iconRect, Qt::AlignCenter, pixmap);
        if (combo->direction == Qt::RightToLeft)
            editRect.translate(-4 - combo->iconSize.width(), 0);
        else
            editRect.translate(combo->iconSize.width() + 4, 0);
        // With an icon, the text area moves past the icon and a 4-pixel gap, then loses 13 pixels
        // at the right.
        editRect.adjust(0, 0, -13, 0);
    }
    // A translucent black shadow 1 pixel down, then the text in the panel foreground color.
    pal.setBrush(QPalette::All, QPalette::ButtonText, QColor(0, 0, 0, 70));
    // Elided at the right to the width left for the text.
    const QString text = option->fontMetrics.elidedText(combo->currentText, Qt::ElideRight, editRect.width());
    const int alignment = visualAlignment(combo->direction, Qt::AlignLeft | Qt::AlignVCenter);
    drawItemText(painter, editRect.translated(0, 1), alignment, pal, enabled, text, QPalette::ButtonText);
    pal.setBrush(QPalette::All, QPalette::ButtonText, panelForegroundColor());
    drawItemText(painter, editRect, alignment, pal, enabled, text, QPalette::ButtonText);
}

void ZcVarnethStyle::drawToolBar(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    const QRect rect = option->rect;
    // The key holds the size and the base color.
    const QString key = QString::asprintf("mh_toolbar %d %d %d", rect.width(), rect.height(),
                                          int(panelBaseColor().rgb()));
    QPainter* target = painter;
    QRect r = rect;
    QPixmap pixmap;
    QPainter* pixmapPainter = nullptr;
    // With caching on and no pixmap under the key, drawing goes into a new pixmap at its origin
    // and is stored afterwards. Otherwise it goes straight to painter.
    if (panelPixmapCacheEnabled() && !QPixmapCache::find(key, &pixmap)) {
        pixmap = QPixmap(rect.size());
        pixmapPainter = new QPainter(&pixmap);
        target = pixmapPainter;
        r = QRect(0, 0, rect.width(), rect.height());
    }
    const bool horizontal = option->state & State_Horizontal;
    // span is the window's rectangle in the toolbar's coordinates. Example: a toolbar 40 pixels
    // down its window gets a span top of -40.
    const QPoint offset = widget->window()->mapToGlobal(rect.topLeft()) - widget->mapToGlobal(rect.topLeft());
    const QRect span(offset, widget->window()->size());
    if (horizontal)
        paintHorizontalPanelGradient(target, span, r);
    else
        paintVerticalPanelGradient(target, span, r);

    target->setPen(panelEdgeColor());
    if (horizontal) {
        const QColor lighter(255, 255, 255, 40);
        // A topBorder bar gets a dark top line with a light one under it. Any other bar gets a
        // dark bottom line and a light top line.
        if (widget->property("topBorder").toBool()) {
            target->drawLine(r.topLeft(), r.topRight());
            target->setPen(lighter);
            target->drawLine(r.topLeft() + QPoint(0, 1), r.topRight() + QPoint(0, 1));
        } else {
            target->drawLine(r.bottomLeft(), r.bottomRight());
            target->setPen(lighter);
            target->drawLine(r.topLeft(), r.topRight());
        }
    } else {
        target->drawLine(r.topLeft(), r.bottomLeft());
        target->drawLine(r.topRight(), r.bottomRight());
    }
    // The finished pixmap is drawn at the toolbar's place and cached under key.
    if (pixmapPainter) {
        painter->drawPixmap(rect.topLeft(), pixmap);
        pixmapPainter->end();
        delete pixmapPainter;
        QPixmapCache::insert(key, pixmap);
    }
}

// Complex controls.

void ZcVarnethStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                        QPainter* painter, const QWidget* widget) const
{
    if (!isOnPanel(widget)) {
        baseStyle()->drawComplexControl(control, option, painter, widget);
        return;
    }
    switch (control) {
    case CC_ToolButton:
        drawToolButton(option, painter, widget);
        break;
    case CC_ComboBox:
        drawComboBox(option, painter, widget);
        break;
    default:
        baseStyle()->drawComplexControl(control, option, painter, widget);
        break;
    }
}

void ZcVarnethStyle::drawToolButton(const QStyleOptionComplex* option, QPainter* painter,
                                    const QWidget* widget) const
{
    const auto* toolButton = qstyleoption_cast<const QStyleOptionToolButton*>(option);
    if (!toolButton)
        return;
    // A button whose type property is dockbutton gets the fading tool panel. Other buttons get the
    // push button images.
    const QString typeName = widget ? widget->property("type").toString() : QString();
    const QRect button = subControlRect(CC_ToolButton, option, SC_ToolButton, widget);
    const QRect menuArea = subControlRect(CC_ToolButton, option, SC_ToolButtonMenu, widget);

    State bflags = option->state;
    // An auto-raise button not under the mouse draws without its raised look.
    if ((bflags & State_AutoRaise) && !(bflags & State_MouseOver))
        bflags &= ~State_Raised;
    // Both parts start from the button's state: a split button shows pressed
    // as a whole.
    const State mflags = bflags;

    QStyleOption tool(0, QStyleOption::SO_Default);
    tool.palette = option->palette;

    if (option->subControls & SC_ToolButton) {
        if (typeName == QLatin1String("dockbutton")) {
            tool.rect = button;
            tool.state = bflags;
            drawPrimitive(PE_PanelButtonTool, &tool, painter, widget);
        } else if (bflags & (State_Sunken | State_On)) {
            drawNinePatchImage(d->pushButtonPressedImage, painter, option->rect, 2, 2, 2, 2);
        } else if ((bflags & State_Enabled) && (bflags & State_MouseOver)) {
            drawNinePatchImage(d->pushButtonImage, painter, option->rect, 2, 2, 2, 2);
            painter->fillRect(button.adjusted(1, 1, -1, -1), QColor(255, 255, 255, 50));
        }
    }

    // A dotted outline for focus and a solid one for hover alone, both inset by 2.
    if (option->state & (State_HasFocus | State_MouseOver)) {
        const QPen kept = painter->pen();
        QColor color = panelForegroundColor();
        color.setAlpha(120);
        painter->setPen(QPen(color, 1, option->state & State_HasFocus ? Qt::DotLine : Qt::SolidLine));
        painter->drawRect(option->rect.adjusted(2, 2, -2, -2));
        painter->setPen(kept);
    }

    QStyleOptionToolButton label = *toolButton;
    label.palette = panelTextPalette(option->palette);
    // The label is inset by the frame width, 1 on the panel only for line edits, else the base's
    // value.
    const int fw = pixelMetric(PM_DefaultFrameWidth, option, widget);
    label.rect = button.adjusted(fw, fw, -fw, -fw);
    drawControl(CE_ToolButtonLabel, &label, painter, widget);

    if (option->subControls & SC_ToolButtonMenu) {
        tool.state = mflags;
        tool.rect = menuArea.adjusted(1, 1, -1, -1);
        // The menu part gets a gray dividing line and, when sunken or hovered, a dark or light
        // fill.
        if (mflags & (State_Sunken | State_On | State_Raised)) {
            painter->setPen(Qt::gray);
            painter->drawLine(tool.rect.topLeft(), tool.rect.bottomLeft());
            if (mflags & State_Sunken)
                painter->fillRect(tool.rect.adjusted(0, -1, 1, 1), QColor(0, 0, 0, 50));
            else if (mflags & State_MouseOver)
                painter->fillRect(tool.rect.adjusted(0, -1, 1, 1), QColor(255, 255, 255, 50));
        }
        tool.rect = tool.rect.adjusted(2, 2, -2, -2);
        drawPrimitive(PE_IndicatorArrowDown, &tool, painter, widget);
    } else if (toolButton->features & QStyleOptionToolButton::HasMenu) {
        const QRect ir = option->rect.adjusted(1, 1, -1, -1);
        QStyleOptionToolButton arrow = *toolButton;
        arrow.palette = panelTextPalette(option->palette);
        // A button with a menu but no menu part gets a 6x6 arrow near its lower right corner.
        arrow.rect = QRect(ir.right() - 6 - 1, ir.height() - 6 - 2, 6, 6);
        drawPrimitive(PE_IndicatorArrowDown, &arrow, painter, widget);
    }
}

void ZcVarnethStyle::drawComboBox(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const
{
    const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (!combo)
        return;
    const QRect rect = option->rect;
    painter->save();
    // A combo with neither text nor icon draws its panel and arrow as disabled.
    const bool empty = combo->currentText.isEmpty() && combo->currentIcon.isNull();
    const bool reverse = option->direction == Qt::RightToLeft;

    // A light line on the right edge and a dark one just inside it, or on the left edge for
    // right-to-left.
    QLinearGradient light = separatorGradient(rect, QColor(255, 255, 255, 20), QColor(255, 255, 255, 60),
                                              QColor(255, 255, 255, 50), QColor(255, 255, 255, 40));
    painter->setPen(QPen(QBrush(light), 0));
    painter->drawLine(rect.topRight(), rect.bottomRight());
    QLinearGradient dark = separatorGradient(rect, QColor(0, 0, 0, 30), QColor(0, 0, 0, 70), QColor(0, 0, 0, 70),
                                             QColor(0, 0, 0, 40));
    painter->setPen(QPen(QBrush(dark), 0));
    if (reverse)
        painter->drawLine(rect.topLeft(), rect.bottomLeft());
    else
        painter->drawLine(rect.topRight() - QPoint(1, 0), rect.bottomRight() - QPoint(1, 0));

    QStyleOption button = *option;
    if (empty)
        button.state &= ~(State_Enabled | State_Sunken);
    painter->save();
    // Clipped 2 pixels short of the right so the panel leaves the separator lines showing.
    painter->setClipRect(button.rect.adjusted(0, 0, -2, 0));
    // Going through drawPrimitive lets a combo fade on hover like a tool button.
    drawPrimitive(PE_PanelButtonTool, &button, painter, widget);
    painter->restore();

    const int left = reverse ? rect.left() : rect.right() - 12;
    const int right = reverse ? rect.left() + 12 : rect.right();
    // Example: left to right with rect.right() 99: left 87, right 99, mid 93, x 87. The 9x9 arrow
    // rect starts 3 above the vertical centre.
    QRect arrowRect((left + right) / 2 + (reverse ? 6 : -6), rect.center().y() - 3, 9, 9);
    if (option->state & State_On) {
        arrowRect.translate(baseStyle()->pixelMetric(PM_ButtonShiftHorizontal, option, widget),
                            baseStyle()->pixelMetric(PM_ButtonShiftVertical, option, widget));
    }
    QStyleOptionComboBox arrow = *combo;
    arrow.rect = arrowRect;
    if (empty)
        arrow.state &= ~(State_Enabled | State_Sunken);
    // A popup-style combo shows an up arrow 3 pixels higher and a down arrow 3 pixels lower.
    // Otherwise only the down arrow is drawn.
    if (styleHint(SH_ComboBox_Popup, option, widget)) {
        arrow.rect.translate(0, -3);
        drawPrimitive(PE_IndicatorArrowUp, &arrow, painter, widget);
        arrow.rect.translate(0, 6);
        drawPrimitive(PE_IndicatorArrowDown, &arrow, painter, widget);
    } else {
        drawPrimitive(PE_IndicatorArrowDown, &arrow, painter, widget);
    }
    painter->restore();
}
