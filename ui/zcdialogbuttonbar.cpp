/*
 * Builds the common foot of dialogs. addFormLayout gives the dialog an outer vertical layout
 * holding the form layout at stretch 1, so the form takes any spare height. The one-argument
 * constructor then finds that layout through dialog->layout() and appends the separator line and
 * the bar beneath the form. Buttons and spacers go into the bar's horizontal layout in call order.
 */
#include "zcdialogbuttonbar.h"

#include "formhelpers.h"
#include "zclazyiconengine.h"

#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

QVBoxLayout* ZcDialogButtonBar::addFormLayout(QDialog* dialog, int margins)
{
    QVBoxLayout* outer = new QVBoxLayout(dialog);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    QVBoxLayout* form = new QVBoxLayout();
    form->setSpacing(6);
    form->setContentsMargins(margins, margins, margins, margins);
    outer->addLayout(form, 1);
    return form;
}

void ZcDialogButtonBar::setTabChain(const QList<QWidget*>& widgets)
{
    // Links each neighbouring pair, so the first widget tabs to the second and the second to the
    // third; with fewer than two widgets nothing changes.
    for (int i = 1; i < widgets.size(); ++i)
        QWidget::setTabOrder(widgets.at(i - 1), widgets.at(i));
}

// The dialog must already have a box layout, normally from addFormLayout; otherwise the cast gives
// null and the delegated constructor's assertion fails.
ZcDialogButtonBar::ZcDialogButtonBar(QDialog* dialog)
    : ZcDialogButtonBar(dialog, qobject_cast<QBoxLayout*>(dialog->layout()))
{
}

ZcDialogButtonBar::ZcDialogButtonBar(QWidget* dialog, QBoxLayout* outer)
    : QWidget(dialog)
    , m_layout(new QHBoxLayout(this))
{
    Q_ASSERT(outer);
    // The line is added before the bar, so it sits between the form and the buttons; 16777215 is
    // Qt's largest widget size, leaving the line free in width but exactly one pixel tall.
    QFrame* line = new QFrame(dialog);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setMinimumSize(0, 1);
    line->setMaximumSize(16777215, 1);
    outer->addWidget(line);

    setObjectName(QStringLiteral("widget"));
    fillBackground(this, Qt::white, Qt::white);
    m_layout->setObjectName(QStringLiteral("horizontalLayout"));
    m_layout->setSpacing(6);
    m_layout->setContentsMargins(11, 11, 11, 11);
    outer->addWidget(this);
}

QPushButton* ZcDialogButtonBar::addPushButton(const QString& objectName)
{
    QPushButton* button = new QPushButton(this);
    button->setObjectName(objectName);
    m_layout->addWidget(button);
    return button;
}

QToolButton* ZcDialogButtonBar::addIconButton(const QString& objectName, const QString& iconFile)
{
    QToolButton* button = new QToolButton(this);
    button->setObjectName(objectName);
    button->setFixedSize(26, 26);
    button->setIcon(ZcLazyIconEngine::icon(iconFile));
    m_layout->addWidget(button);
    return button;
}

void ZcDialogButtonBar::addStretch(int width)
{
    m_layout->addItem(new QSpacerItem(width, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
}
