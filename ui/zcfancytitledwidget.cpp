/*
 * Builds a panel from a tool bar carrying a bold, indented label, stacked with no margins or
 * spacing above a plain empty widget that fills the content area.
 */
#include "zcfancytitledwidget.h"

#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

ZcFancyTitledWidget::ZcFancyTitledWidget(QWidget* parent) : QWidget(parent, Qt::WindowFlags())
{
    m_toolBar = new QToolBar(this);
    m_toolBar->setContentsMargins(0, 0, 0, 0);

    // The label starts without a parent; adding it to the tool bar reparents it.
    auto* title = new QLabel(tr("Untitled"));
    title->setContentsMargins(10, 0, 0, 0);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    m_toolBar->addWidget(title);

    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setLayout(layout);
    layout->addWidget(m_toolBar, 0);
    layout->addWidget(new QWidget, 0);
}

ZcFancyTitledWidget::~ZcFancyTitledWidget() = default;
