#include "zcaddonspage.h"

#include "zcaddonmanager.h"
#include "zcaddonstreemodel.h"
#include "zcaddonstreeview.h"
#include "zchourpanewidget.h"
#include "zcmainwindowform.h"
#include "zihourpaneaddon.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

ZcAddonsPage::ZcAddonsPage(Ui::ZcMainWindow* form, ZcAddonsTreeView* view, ZcAddonsTreeModel* model,
                           ZcHourpaneWidget* clock, ZcCalendarOptions* calendarOptions, QObject* parent)
    : QObject(parent), ui(form), m_view(view), m_model(model), m_clock(clock), m_calendarOptions(calendarOptions),
      m_slots{{form->showTopAddonLabel, form->showTopAddonCheckBox, form->topAddonComboBox,
               form->topAddonCustomizePushButton},
              {form->showMiddleAddonLabel, form->showMiddleAddonCheckBox, form->middleAddonComboBox,
               form->middleAddonCustomizePushButton},
              {form->showBottomAddonLabel, form->showBottomAddonCheckBox, form->bottomAddonComboBox,
               form->bottomAddonCustomizePushButton}}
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

    bindCalendarOptions();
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

void ZcAddonsPage::bindCalendarOptions()
{
    ZcCalendarOptions* options = m_calendarOptions;
    for (const ZcCalendarOptions::ZeSlot slot : ZcCalendarOptions::allSlots()) {
        const ZsSlotRow& row = m_slots[slot];
        {
            const QSignalBlocker blocker(row.box);
            for (ZiHourpaneAddon* addon : options->addons())
                row.box->addItem(addon->name(), QVariant::fromValue(static_cast<void*>(addon)));
        }
        row.show->setEnabled(row.box->count() > 0);
        row.label->setEnabled(row.box->count() > 0);
        row.customize->setEnabled(false);
        showSlot(slot);
        connect(row.show, &QCheckBox::stateChanged, this, [this, slot](int state) { onShowChanged(slot, state); });
        connect(row.box, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                [this, slot](int index) { onSlotIndexChanged(slot, index); });
    }
    ui->calendarWidthSpinBox->setValue(options->width());
    ui->calendarInvertFontColorCheckBox->setChecked(options->colorsInverted());

    connect(options, &ZcCalendarOptions::widthChanged, this, [this](int width) {
        const QSignalBlocker blocker(ui->calendarWidthSpinBox);
        ui->calendarWidthSpinBox->setValue(width);
    });
    connect(options, &ZcCalendarOptions::colorsInvertedChanged, this, [this](bool inverted) {
        const QSignalBlocker blocker(ui->calendarInvertFontColorCheckBox);
        ui->calendarInvertFontColorCheckBox->setChecked(inverted);
    });
    connect(options, &ZcCalendarOptions::slotChanged, this, &ZcAddonsPage::showSlot);
    connect(options, &ZcCalendarOptions::slotsRefreshed, this, [this] {
        for (const ZcCalendarOptions::ZeSlot slot : ZcCalendarOptions::allSlots())
            enableCustomize(slot);
    });
    connect(ui->calendarWidthSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, [this](int width) {
        m_calendarOptions->setWidth(width);
        emit saveRequested();
    });
    connect(ui->calendarInvertFontColorCheckBox, &QCheckBox::stateChanged, this, [this](int state) {
        m_calendarOptions->setColorsInverted(state == Qt::Checked);
        emit saveRequested();
    });
}

void ZcAddonsPage::showSlot(ZcCalendarOptions::ZeSlot slot)
{
    const ZsSlotRow& row = m_slots[slot];
    ZiHourpaneAddon* addon = m_calendarOptions->slotAddon(slot);
    const bool shown = m_calendarOptions->isSlotShown(slot);
    int index = -1;
    for (int i = 0; i < row.box->count() && addon; ++i) {
        if (row.box->itemData(i, Qt::UserRole).value<void*>() == addon)
            index = i;
    }
    const QSignalBlocker boxBlocker(row.box);
    const QSignalBlocker showBlocker(row.show);
    row.box->setCurrentIndex(index);
    row.box->setEnabled(shown);
    row.show->setChecked(shown);
    if (!addon)
        row.customize->setEnabled(false);
    else if (shown)
        enableCustomize(slot);
}

void ZcAddonsPage::onShowChanged(ZcCalendarOptions::ZeSlot slot, int state)
{
    m_calendarOptions->setSlotShown(slot, state == Qt::Checked);
    emit saveRequested();
}

void ZcAddonsPage::onSlotIndexChanged(ZcCalendarOptions::ZeSlot slot, int index)
{
    const ZsSlotRow& row = m_slots[slot];
    row.customize->setEnabled(false);
    m_calendarOptions->setSlotAddon(
        slot, index == -1 ? nullptr : static_cast<ZiHourpaneAddon*>(row.box->itemData(index, Qt::UserRole).value<void*>()));
    if (m_calendarOptions->shownAddon(slot)) {
        enableCustomize(slot);
        emit saveRequested();
    }
}

void ZcAddonsPage::enableCustomize(ZcCalendarOptions::ZeSlot slot)
{
    ZiHourpaneAddon* addon = m_calendarOptions->shownAddon(slot);
    m_slots[slot].customize->setEnabled(addon && addon->isSettingsExists());
}
