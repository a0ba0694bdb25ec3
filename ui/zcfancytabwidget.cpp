/*
 * Pairs a ZcFancyTabBar in a fixed-width left column with a stacked layout of pages above a status
 * bar. The tab bar owns the current index: its currentChanged signal runs showWidget, which
 * switches the stack between two notifications. Every add, insert and remove keeps the tab indices
 * and the stack indices parallel. With scrolling pages on, each page added is wrapped in a marked
 * QScrollArea, and widget(), indexOf and the size hints look through that wrapper to the page
 * itself.
 */
#include "zcfancytabwidget.h"

#include "panelcolors.h"
#include "zcfancytabbar.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>
#include <QStatusBar>
#include <QStyle>
#include <QVariant>

ZcFancyTabWidget::ZcFancyTabWidget(QWidget* parent) : QWidget(parent)
{
    m_tabBar = new ZcFancyTabBar(this);
    m_tabBar->setShape(QTabBar::RoundedEast);
    // A column shorter than its tabs scrolls them with its arrows.
    m_tabBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_tabBar->setUsesScrollButtons(true);

    m_tabColumn = new QWidget(this);
    auto* columnLayout = new QVBoxLayout(m_tabColumn);
    columnLayout->setSpacing(0);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    // From top to bottom, the column holds a gap of panelNavigationHeight() pixels, the tab bar
    // taking all spare height, and then the container of extra column widgets.
    columnLayout->addSpacing(panelNavigationHeight());
    columnLayout->addWidget(m_tabBar, 1);
    m_tabColumn->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);

    m_columnContainer = new QWidget(this);
    m_columnContainer->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::MinimumExpanding);
    m_columnContainer->setAutoFillBackground(false);
    auto* containerLayout = new QVBoxLayout(m_columnContainer);
    containerLayout->setSpacing(0);
    containerLayout->setContentsMargins(0, 0, 0, 0);
    // This stretch is the container layout's first item, so widgets added later sit at its bottom,
    // insertColumnWidget positions count it as position 0, and columnWidgetCount includes it.
    containerLayout->addStretch(0);
    columnLayout->addWidget(m_columnContainer, 0);

    m_pageStack = new QStackedLayout;
    m_statusBar = new QStatusBar;
    m_statusBar->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    auto* pageLayout = new QVBoxLayout;
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->setSpacing(0);
    pageLayout->addLayout(m_pageStack);
    pageLayout->addWidget(m_statusBar);

    auto* mainLayout = new QHBoxLayout(this);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    // The one pixel of spacing is where paintEvent draws the column's edge line.
    mainLayout->setSpacing(1);
    mainLayout->addWidget(m_tabColumn);
    mainLayout->addLayout(pageLayout);

    connect(m_tabBar, &QTabBar::currentChanged, this, &ZcFancyTabWidget::showWidget);
}

namespace {
// Marks the scroll areas the widget put around its pages.
const char kPageScroll[] = "zcFancyPageScroll";
}

// The flag is read only when a page is added, so pages added before a change keep their wrapping
// or lack of it.
void ZcFancyTabWidget::setScrollingPages(bool on)
{
    m_scrollingPages = on;
}

QWidget* ZcFancyTabWidget::stackItem(QWidget* page)
{
    if (!m_scrollingPages)
        return page;
    auto* area = new QScrollArea;
    area->setProperty(kPageScroll, true);
    area->setObjectName(page->objectName() + QStringLiteral("ScrollArea"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    // The page's controls keep the tab chain; the area follows the focus.
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidget(page);
    page->installEventFilter(this);
    return area;
}

bool ZcFancyTabWidget::eventFilter(QObject* watched, QEvent* event)
{
    // A page's needs changed (a language, a font): its area lays it out anew
    // at once.
    if (event->type() == QEvent::LayoutRequest) {
        // The filter is installed only on pages, so the cast holds; a wrapped page's parent is the
        // area's viewport, and the viewport's parent is the scroll area itself.
        auto* page = static_cast<QWidget*>(watched);
        QWidget* viewport = page->parentWidget();
        if (page->layout() && viewport && viewport->parentWidget()) {
            page->layout()->activate();
            QEvent request(QEvent::LayoutRequest);
            QCoreApplication::sendEvent(viewport->parentWidget(), &request);
            // The window's least width follows.
            updateGeometry();
        }
    }
    return QWidget::eventFilter(watched, event);
}

QSize ZcFancyTabWidget::sizeHint() const
{
    QSize hint = QWidget::sizeHint();
    if (!m_scrollingPages)
        return hint;
    // Room for the tabs and for the largest page unscrolled.
    QSize pages(0, 0);
    // Example: a 68-pixel column, 1 pixel of spacing and a widest page of 400 give at least 469
    // pixels across; the height is the taller of the column and the tallest page plus the status
    // bar.
    for (int index = 0; index < m_pageStack->count(); ++index)
        pages = pages.expandedTo(widget(index)->minimumSizeHint());
    const QSize column = m_tabColumn->sizeHint();
    const QMargins margins = layout()->contentsMargins();
    return hint.expandedTo(QSize(column.width() + layout()->spacing() + pages.width(),
                                 qMax(column.height(), pages.height() + m_statusBar->sizeHint().height()))
                           + QSize(margins.left() + margins.right(), margins.top() + margins.bottom()));
}

QSize ZcFancyTabWidget::minimumSizeHint() const
{
    QSize least = QWidget::minimumSizeHint();
    if (!m_scrollingPages)
        return least;
    // Room for the tabs and for the widest page beside a vertical scroll bar:
    // pages never scroll sideways.
    int pages = 0;
    for (int index = 0; index < m_pageStack->count(); ++index) {
        int frame = 0;
        // A plain page adds no frame. For an area, add twice its frame width plus a vertical
        // scroll bar: a page with a 300-pixel minimum in an unframed area beside a 17-pixel bar
        // needs 317.
        if (const auto* area = qobject_cast<const QScrollArea*>(m_pageStack->widget(index)))
            frame = 2 * area->frameWidth() + area->verticalScrollBar()->sizeHint().width();
        pages = qMax(pages, widget(index)->minimumSizeHint().width() + frame);
    }
    const QMargins margins = layout()->contentsMargins();
    least.setWidth(qMax(least.width(), m_tabColumn->sizeHint().width() + layout()->spacing() + pages + margins.left()
                                           + margins.right()));
    return least;
}

QWidget* ZcFancyTabWidget::pageOf(QWidget* item)
{
    auto* area = qobject_cast<QScrollArea*>(item);
    // Only areas this widget made carry the property, so a page that is itself a QScrollArea is
    // returned unchanged.
    return area && area->property(kPageScroll).toBool() ? area->widget() : item;
}

int ZcFancyTabWidget::addTab(QWidget* page, const QIcon& icon, const QString& label)
{
    const int index = m_pageStack->count();
    // The page goes into the stack before the tab bar learns of the tab, because inserting the
    // first tab makes the bar emit currentChanged, and showWidget must then find the page at that
    // index.
    m_pageStack->insertWidget(index, stackItem(page));
    m_tabBar->insertTab(index, icon, label);
    return index;
}

int ZcFancyTabWidget::addTab(QWidget* page, const QString& label)
{
    return addTab(page, QIcon(), label);
}

int ZcFancyTabWidget::insertTab(int index, QWidget* page, const QIcon& icon, const QString& label)
{
    // QStackedLayout and QTabBar both append on an out-of-range index, so the two stay aligned;
    // the bar's index, the one actually used, is returned.
    m_pageStack->insertWidget(index, stackItem(page));
    return m_tabBar->insertTab(index, icon, label);
}

int ZcFancyTabWidget::insertTab(int index, QWidget* page, const QString& label)
{
    return insertTab(index, page, QIcon(), label);
}

void ZcFancyTabWidget::removeTab(int index)
{
    if (QWidget* item = m_pageStack->widget(index)) {
        m_pageStack->removeWidget(item);
        // A wrapped page is taken out of its scroll area, which leaves it to the caller, and loses
        // the filter; only the area is deleted. A plain page is just removed from the stack.
        if (pageOf(item) != item) {
            static_cast<QScrollArea*>(item)->takeWidget()->removeEventFilter(this);
            item->deleteLater();
        }
    }
    // The tab goes after the stack item; the bar may then emit currentChanged, which shows the
    // page now at that index.
    m_tabBar->removeTab(index);
}

int ZcFancyTabWidget::currentIndex() const
{
    return m_tabBar->currentIndex();
}

int ZcFancyTabWidget::count() const
{
    return m_tabBar->count();
}

void ZcFancyTabWidget::setTabText(int index, const QString& text)
{
    m_tabBar->setTabText(index, text);
}

void ZcFancyTabWidget::setTabToolTip(int index, const QString& tip)
{
    m_tabBar->setTabToolTip(index, tip);
}

void ZcFancyTabWidget::setTabEnabled(int index, bool enabled)
{
    m_tabBar->setTabEnabled(index, enabled);
}

int ZcFancyTabWidget::indexOf(QWidget* page) const
{
    for (int index = 0; page && index < m_pageStack->count(); ++index) {
        if (widget(index) == page)
            return index;
    }
    return -1;
}

QWidget* ZcFancyTabWidget::widget(int index) const
{
    QWidget* item = m_pageStack->widget(index);
    return item ? pageOf(item) : nullptr;
}

void ZcFancyTabWidget::setBackgroundBrush(const QBrush& brush)
{
    // Only the Mid role of the tab bar's and the column container's palettes changes; the pages
    // keep theirs.
    QPalette palette = m_tabBar->palette();
    palette.setBrush(QPalette::Mid, brush);
    m_tabBar->setPalette(palette);
    palette = m_columnContainer->palette();
    palette.setBrush(QPalette::Mid, brush);
    m_columnContainer->setPalette(palette);
}

void ZcFancyTabWidget::addColumnWidget(QWidget* widget)
{
    m_columnContainer->layout()->addWidget(widget);
}

void ZcFancyTabWidget::insertColumnWidget(int position, QWidget* widget)
{
    static_cast<QVBoxLayout*>(m_columnContainer->layout())->insertWidget(position, widget, 0);
}

int ZcFancyTabWidget::columnWidgetCount() const
{
    return m_columnContainer->layout()->count();
}

void ZcFancyTabWidget::setCurrentIndex(int index)
{
    m_tabBar->setCurrentIndex(index);
}

void ZcFancyTabWidget::showWidget(int index)
{
    // currentAboutToShow comes before the stack switches and currentChanged comes after, so a
    // listener can prepare the page before it appears.
    emit currentAboutToShow(index);
    m_pageStack->setCurrentIndex(index);
    emit currentChanged(index);
}

void ZcFancyTabWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // One pixel is added to the column's width so the gradient also covers the spacing pixel where
    // the edge line is drawn; visualRect mirrors the rectangle in right-to-left layouts.
    const QRect column = style()->visualRect(layoutDirection(), geometry(), m_tabColumn->rect().adjusted(0, 0, 1, 0));
    paintVerticalPanelGradient(&painter, column, column);
    painter.setPen(panelEdgeColor());
    painter.drawLine(column.topRight(), column.bottomRight());
}
