#include "zcaddonspage.h"

#include "zcaddonmanager.h"
#include "zcaddonstreemodel.h"
#include "zcaddonstreeview.h"
#include "zccalendarwidget.h"
#include "zchourpanewidget.h"
#include "zcmainwindowform.h"
#include "zihourpaneaddon.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QSpinBox>

ZcAddonsPage::ZcAddonsPage(Ui::ZcMainWindow* form, ZcAddonsTreeView* view, ZcAddonsTreeModel* model,
                           ZcHourpaneWidget* clock, QObject* parent)
    : QObject(parent), ui(form), m_view(view), m_model(model), m_clock(clock),
      m_slots{{form->showTopAddonCheckBox, form->topAddonComboBox, form->topAddonCustomizePushButton,
               &ZcCalendarWidget::setTopAddon},
              {form->showMiddleAddonCheckBox, form->middleAddonComboBox, form->middleAddonCustomizePushButton,
               &ZcCalendarWidget::setMiddleAddon},
              {form->showBottomAddonCheckBox, form->bottomAddonComboBox, form->bottomAddonCustomizePushButton,
               &ZcCalendarWidget::setBottomAddon}}
{
    connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &ZcAddonsPage::onCurrentAddonSelectionChanged);
    connect(ui->actionAddonActivateCurrent, &QAction::triggered, this, &ZcAddonsPage::activateCurrent);
    connect(ui->actionAddonDeactivateCurrent, &QAction::triggered, this, &ZcAddonsPage::deactivateCurrent);
    connect(ui->actionAddonSettings, &QAction::triggered, this, &ZcAddonsPage::currentSettings);
    connect(ui->actionAddonMoveUp, &QAction::triggered, this, &ZcAddonsPage::moveCurrentUp);
    connect(ui->actionAddonMoveDown, &QAction::triggered, this, &ZcAddonsPage::moveCurrentDown);
    connect(m_view, &ZcAddonsTreeView::addonAcivated, this, &ZcAddonsPage::onAddonSwitched);
    connect(m_view, &ZcAddonsTreeView::addonDeactivated, this, &ZcAddonsPage::onAddonSwitched);

    connect(ui->calendarWidthSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, [this](int width) {
        if (m_calendar)
            m_calendar->setCalendarWidth(width);
        emit saveRequested();
    });
    connect(ui->calendarInvertFontColorCheckBox, &QCheckBox::stateChanged, this, [this](int state) {
        if (m_calendar)
            m_calendar->setInvertColors(state == Qt::Checked);
        emit saveRequested();
    });
    for (const ZeCalendarSlot slot : {TopSlot, MiddleSlot, BottomSlot}) {
        connect(m_slots[slot].show, &QCheckBox::stateChanged, this,
                [this, slot](int state) { onShowChanged(slot, state); });
        connect(m_slots[slot].box, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                [this, slot](int index) { onSlotIndexChanged(slot, index); });
    }
    onCurrentAddonSelectionChanged();
}

ZiHourpaneAddon* ZcAddonsPage::currentAddon() const
{
    const QModelIndex index = m_view->currentIndex();
    return index.isValid() ? static_cast<ZiHourpaneAddon*>(index.internalPointer()) : nullptr;
}

void ZcAddonsPage::onCurrentAddonSelectionChanged(const QModelIndex&, const QModelIndex&)
{
    ZiHourpaneAddon* addon = currentAddon();
    ZcAddonManager* manager = ZcAddonManager::instance();
    const bool active = addon && manager->isActive(addon);
    ui->actionAddonActivateCurrent->setEnabled(addon && !active);
    ui->actionAddonDeactivateCurrent->setEnabled(active);
    ui->actionAddonSettings->setEnabled(addon && addon->isSettingsExists());
    ui->actionAddonMoveUp->setEnabled(addon && manager->canMoveUp(addon));
    ui->actionAddonMoveDown->setEnabled(addon && manager->canMoveDown(addon));
}

void ZcAddonsPage::changed(bool refresh)
{
    if (refresh)
        m_clock->updateSkinWidth();
    emit saveRequested();
}

void ZcAddonsPage::activateCurrent()
{
    ZiHourpaneAddon* addon = currentAddon();
    if (!addon || !ZcAddonManager::instance()->activate(addon))
        return;
    m_view->expandAll();
    onAddonSwitched(addon);
}

void ZcAddonsPage::deactivateCurrent()
{
    ZiHourpaneAddon* addon = currentAddon();
    if (!addon || !ZcAddonManager::instance()->deactivate(addon))
        return;
    m_view->expandAll();
    onAddonSwitched(addon);
}

void ZcAddonsPage::onAddonSwitched(ZiHourpaneAddon*)
{
    onCurrentAddonSelectionChanged();
    changed(true);
}

void ZcAddonsPage::currentSettings()
{
    ZiHourpaneAddon* addon = currentAddon();
    if (addon && addon->isSettingsExists())
        emit saveRequested();
}

void ZcAddonsPage::moveCurrentUp()
{
    moveCurrent(true);
}

void ZcAddonsPage::moveCurrentDown()
{
    moveCurrent(false);
}

void ZcAddonsPage::moveCurrent(bool up)
{
    ZiHourpaneAddon* addon = currentAddon();
    if (!addon)
        return;
    if (up)
        ZcAddonManager::instance()->moveUp(addon);
    else
        ZcAddonManager::instance()->moveDown(addon);
    m_view->expandAll();
    m_view->setCurrentIndex(m_model->indexOf(addon));
    onCurrentAddonSelectionChanged();
    changed(false);
}

void ZcAddonsPage::onShowChanged(ZeCalendarSlot slot, int state)
{
    const ZsSlotRow& row = m_slots[slot];
    row.box->setEnabled(state == Qt::Checked);
    if (state == Qt::Checked)
        onSlotIndexChanged(slot, row.box->currentIndex());
    else if (m_calendar)
        (m_calendar->*row.set)(nullptr);
    emit saveRequested();
}

void ZcAddonsPage::onSlotIndexChanged(ZeCalendarSlot slot, int index)
{
    const ZsSlotRow& row = m_slots[slot];
    row.customize->setEnabled(false);
    ZiHourpaneAddon* addon = slotAddon(slot, index);
    if (!addon)
        return;
    if (m_calendar)
        (m_calendar->*row.set)(addon->createInstance());
    row.customize->setEnabled(addon->isSettingsExists());
    emit saveRequested();
}

ZiHourpaneAddon* ZcAddonsPage::slotAddon(ZeCalendarSlot slot, int index) const
{
    const ZsSlotRow& row = m_slots[slot];
    if (index == -1 || !row.show->isChecked())
        return nullptr;
    return static_cast<ZiHourpaneAddon*>(row.box->itemData(index, Qt::UserRole).value<void*>());
}

void ZcAddonsPage::setCalendar(ZcCalendarWidget* calendar)
{
    m_calendar = calendar;
    calendar->setCalendarWidth(ui->calendarWidthSpinBox->value());
    calendar->setInvertColors(ui->calendarInvertFontColorCheckBox->isChecked());
    for (const ZeCalendarSlot slot : {TopSlot, MiddleSlot, BottomSlot}) {
        if (ZiHourpaneAddon* addon = slotAddon(slot, m_slots[slot].box->currentIndex()))
            (calendar->*m_slots[slot].set)(addon->createInstance());
    }
}

void ZcAddonsPage::refreshCalendarSlots()
{
    for (const ZeCalendarSlot slot : {TopSlot, MiddleSlot, BottomSlot})
        onSlotIndexChanged(slot, m_slots[slot].box->currentIndex());
}
