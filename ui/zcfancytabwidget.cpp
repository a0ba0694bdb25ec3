#include "zcfancytabwidget.h"

#include "panelcolors.h"
#include "zcfancytabbar.h"

#include <QBoxLayout>
#include <QPainter>
#include <QStackedLayout>
#include <QStatusBar>
#include <QStyle>

ZcFancyTabWidget::ZcFancyTabWidget(QWidget* parent) : QWidget(parent)
{
    m_tabBar = new ZcFancyTabBar(this);
    m_tabBar->setShape(QTabBar::RoundedEast);
    m_tabBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    m_tabBar->setUsesScrollButtons(false);

    m_tabColumn = new QWidget(this);
    auto* columnLayout = new QVBoxLayout(m_tabColumn);
    columnLayout->setSpacing(0);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->addSpacing(panelNavigationHeight());
    columnLayout->addWidget(m_tabBar, 1);
    m_tabColumn->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);

    m_columnContainer = new QWidget(this);
    m_columnContainer->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::MinimumExpanding);
    m_columnContainer->setAutoFillBackground(false);
    auto* containerLayout = new QVBoxLayout(m_columnContainer);
    containerLayout->setSpacing(0);
    containerLayout->setContentsMargins(0, 0, 0, 0);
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
    mainLayout->setSpacing(1);
    mainLayout->addWidget(m_tabColumn);
    mainLayout->addLayout(pageLayout);

    connect(m_tabBar, &QTabBar::currentChanged, this, &ZcFancyTabWidget::showWidget);
}

int ZcFancyTabWidget::addTab(QWidget* page, const QIcon& icon, const QString& label)
{
    const int index = m_pageStack->count();
    m_pageStack->insertWidget(index, page);
    m_tabBar->insertTab(index, icon, label);
    return index;
}

int ZcFancyTabWidget::addTab(QWidget* page, const QString& label)
{
    return addTab(page, QIcon(), label);
}

int ZcFancyTabWidget::insertTab(int index, QWidget* page, const QIcon& icon, const QString& label)
{
    m_pageStack->insertWidget(index, page);
    return m_tabBar->insertTab(index, icon, label);
}

int ZcFancyTabWidget::insertTab(int index, QWidget* page, const QString& label)
{
    return insertTab(index, page, QIcon(), label);
}

void ZcFancyTabWidget::removeTab(int index)
{
    if (QWidget* page = m_pageStack->widget(index))
        m_pageStack->removeWidget(page);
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
    return m_pageStack->indexOf(page);
}

QWidget* ZcFancyTabWidget::widget(int index) const
{
    return m_pageStack->widget(index);
}

void ZcFancyTabWidget::setBackgroundBrush(const QBrush& brush)
{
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
    emit currentAboutToShow(index);
    m_pageStack->setCurrentIndex(index);
    emit currentChanged(index);
}

void ZcFancyTabWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect column = style()->visualRect(layoutDirection(), geometry(), m_tabColumn->rect().adjusted(0, 0, 1, 0));
    paintVerticalPanelGradient(&painter, column, column);
    painter.setPen(panelEdgeColor());
    painter.drawLine(column.topRight(), column.bottomRight());
}
