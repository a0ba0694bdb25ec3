/*
 * Builds the separator line and the white button bar and appends both to the outer layout, line
 * first so it sits above the bar.
 */
#include "zcdialogbuttonbar.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPalette>
#include <QVBoxLayout>

ZcDialogButtonBar::ZcDialogButtonBar(QVBoxLayout* outer, QWidget* parent)
    : QWidget(parent)
    , m_layout(new QHBoxLayout(this))
{
    QFrame* line = new QFrame(parent);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setMinimumSize(0, 1);
    // 16777215 is Qt's largest widget size, so the line stays one pixel high but free in width.
    line->setMaximumSize(16777215, 1);
    outer->addWidget(line);

    setObjectName(QStringLiteral("widget"));
    QPalette palette = this->palette();
    // White in every colour group, so the bar stays white when the dialog is inactive or disabled;
    // auto-fill makes the widget paint it.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, Qt::white);
        palette.setColor(group, QPalette::Window, Qt::white);
    }
    setPalette(palette);
    setAutoFillBackground(true);
    m_layout->setSpacing(6);
    m_layout->setContentsMargins(11, 11, 11, 11);
    outer->addWidget(this);
}
