/*
 * Lets the user switch add-ons on and off and reorder them through a tree view over the add-on
 * manager's list. build() makes the form, attaches the model and wires each tool-bar action to a
 * handler. Every handler acts on the view's current row, then re-enables the actions from the new
 * state and saves through changed(). Switching an add-on also makes the clock recompute its skin
 * width.
 */
#include "zcaddonspage.h"

#include "zcaddonmanager.h"
#include "zcaddonspageform.h"
#include "zcaddonstreemodel.h"
#include "zcaddonstreeview.h"
#include "zchourpanewidget.h"
#include "zclazyiconengine.h"
#include "zcsettingsdocument.h"
#include "zihourpaneaddon.h"

#include <QAction>
#include <QCoreApplication>
#include <QItemSelectionModel>

ZcAddonsPage::ZcAddonsPage(ZcHourpaneWidget* clock, ZcSettingsDocument* settings, QObject* parent)
    : ZaSettingsPage(parent), ui(new Ui::ZcAddonsPage), m_clock(clock), m_settings(settings)
{
}

ZcAddonsPage::~ZcAddonsPage()
{
    delete ui;
}

QIcon ZcAddonsPage::icon() const
{
    return ZcLazyIconEngine::icon(QStringLiteral(":/Images/AddonsIcon_48.png"));
}

QString ZcAddonsPage::title() const
{
    return QCoreApplication::translate("ZcMainWindow", "Add-ons");
}

QWidget* ZcAddonsPage::build()
{
    ui->setupUi();
    // The model is parented to the page, not to the widget, so it lives as long as the page
    // object.
    m_model = new ZcAddonsTreeModel(this);
    ZcAddonsTreeView* view = ui->trayAddonsTreeView;
    view->setModel(m_model);
    view->setActiveColumnWidth(50);
    view->setIconSize(QSize(16, 16));
    // Every branch starts open; the handlers below open them again after each change.
    view->expandAll();

    connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &ZcAddonsPage::onCurrentAddonSelectionChanged);
    connect(ui->actionAddonActivateCurrent, &QAction::triggered, this, &ZcAddonsPage::activateCurrent);
    connect(ui->actionAddonDeactivateCurrent, &QAction::triggered, this, &ZcAddonsPage::deactivateCurrent);
    connect(ui->actionAddonSettings, &QAction::triggered, this, &ZcAddonsPage::currentSettings);
    connect(ui->actionAddonMoveUp, &QAction::triggered, this, &ZcAddonsPage::moveCurrentUp);
    connect(ui->actionAddonMoveDown, &QAction::triggered, this, &ZcAddonsPage::moveCurrentDown);
    connect(view, &ZcAddonsTreeView::addonAcivated, this, &ZcAddonsPage::onAddonSwitched);
    connect(view, &ZcAddonsTreeView::addonDeactivated, this, &ZcAddonsPage::onAddonSwitched);
    // With no current row yet, this disables every action before the page shows.
    onCurrentAddonSelectionChanged();
    return ui->addonsTab;
}

void ZcAddonsPage::retranslate()
{
    ui->retranslateUi();
    m_model->retranslateUi();
}

ZiHourpaneAddon* ZcAddonsPage::currentAddon() const
{
    const QModelIndex index = ui->trayAddonsTreeView->currentIndex();
    // The model keeps each add-on's pointer as the index's internal pointer; an invalid index
    // means there is no current row.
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

// The add-on host holds the order and tells nobody: the page has it saved.
void ZcAddonsPage::changed(bool refresh)
{
    if (refresh)
        m_clock->updateSkinWidth();
    m_settings->saveSettings();
}

void ZcAddonsPage::activateCurrent()
{
    ZiHourpaneAddon* addon = currentAddon();
    // Stops silently when nothing is selected or the manager refuses, so a failed switch saves
    // nothing.
    if (!addon || !ZcAddonManager::instance()->activate(addon))
        return;
    ui->trayAddonsTreeView->expandAll();
    onAddonSwitched(addon);
}

void ZcAddonsPage::deactivateCurrent()
{
    ZiHourpaneAddon* addon = currentAddon();
    if (!addon || !ZcAddonManager::instance()->deactivate(addon))
        return;
    ui->trayAddonsTreeView->expandAll();
    onAddonSwitched(addon);
}

void ZcAddonsPage::onAddonSwitched(ZiHourpaneAddon*)
{
    // Reached both from the tool bar and from the view's own switch signals, so either path
    // refreshes the actions and saves.
    onCurrentAddonSelectionChanged();
    changed(true);
}

void ZcAddonsPage::currentSettings()
{
    ZiHourpaneAddon* addon = currentAddon();
    if (addon && addon->isSettingsExists())
        changed(false);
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
    ui->trayAddonsTreeView->expandAll();
    // The move changes the add-on's row, so the current index is taken again from the model to
    // keep the moved add-on selected.
    ui->trayAddonsTreeView->setCurrentIndex(m_model->indexOf(addon));
    onCurrentAddonSelectionChanged();
    changed(false);
}
