/*
 * Builds a 3 x 3 grid of checkable tool buttons in an exclusive button group, with ids 1 to 9
 * running row by row, and keeps the current id in m_anchor. A click reaches anchorClicked through
 * the group's idClicked signal. setAnchor sets the group and m_anchor directly.
 */
#include "zcanchorwidget.h"

#include "zcbuttongroup.h"
#include "zclazyiconengine.h"

#include <QGridLayout>
#include <QToolButton>

ZcAnchorWidget::ZcAnchorWidget(QWidget* parent)
    : QWidget(parent)
{
    setupUi();
}

ZcAnchorWidget::~ZcAnchorWidget() = default;

void ZcAnchorWidget::setupUi()
{
    setObjectName(QStringLiteral("ZcAnchorWidget"));
    resize(94, 84);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(11, 11, 11, 11);

    static const char* const names[9] = {
        "topLeftToolButton", "topCenterToolButton", "topRightToolButton",
        "middleLeftToolButton", "middleCenterToolButton", "middleRightToolButton",
        "bottomLeftToolButton", "bottomCenterToolButton", "bottomRightToolButton"};
    static const char* const icons[9] = {
        ":/Images/AnchorLeftUpIcon_16.png", ":/Images/AnchorCenterUpIcon_16.png", ":/Images/AnchorRightUpIcon_16.png",
        ":/Images/AnchorLeftCenterIcon_16.png", ":/Images/AnchorCenterCenterIcon_16.png",
        ":/Images/AnchorRightCenterIcon_16.png", ":/Images/AnchorLeftDownIcon_16.png",
        ":/Images/AnchorCenterDownIcon_16.png", ":/Images/AnchorRightDownIcon_16.png"};

    m_group = new ZcButtonGroup(this);
    m_group->setExclusive(true);
    // Button i sits at row i / 3 and column i % 3, with id i + 1; for example, i = 5 gives row 1,
    // column 2 and id 6, the middle right button.
    for (int i = 0; i < 9; ++i) {
        QToolButton* b = new QToolButton(this);
        b->setObjectName(QLatin1String(names[i]));
        b->setIcon(ZcLazyIconEngine::icon(QLatin1String(icons[i])));
        b->setCheckable(true);
        gridLayout->addWidget(b, i / 3, i % 3);
        m_group->addButton(b, i + 1);
        m_buttons[i] = b;
    }
    // The first button starts checked so that it agrees with the initial m_anchor of 1.
    m_buttons[0]->setChecked(true);
    connect(m_group, &QButtonGroup::idClicked, this, &ZcAnchorWidget::anchorClicked);
    QMetaObject::connectSlotsByName(this);
}

QToolButton* ZcAnchorWidget::button(int type) const
{
    return type >= 1 && type <= 9 ? m_buttons[type - 1] : nullptr;
}

void ZcAnchorWidget::setAnchor(int type)
{
    m_group->setCheckedById(type);
    m_anchor = type;
}

void ZcAnchorWidget::anchorClicked(int type)
{
    // anchorEdited(old, new) is emitted only when the group's checked id differs from the stored
    // m_anchor, so clicking the current anchor emits nothing.
    const int checked = m_group->checkedId();
    if (checked != m_anchor)
        emit anchorEdited(m_anchor, checked);
    m_anchor = type;
}
