/*
 * Builds the Add-ons page's widgets in code: an empty page, five actions owned by it, a tool bar
 * of those actions and the add-on tree view, then the texts.
 */
#include "zcaddonspageform.h"

#include "pageformhelpers.h"
#include "zcaddonstreeview.h"

#include <QAction>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QToolBar>
#include <QWidget>

using namespace PageForm;

namespace Ui {

void ZcAddonsPage::setupUi()
{
    addonsTab = emptyPage("addonsTab");
    actionAddonActivateCurrent = newAction(addonsTab, "actionAddonActivateCurrent", ":/Images/ActivateAddonIcon_48.png");
    actionAddonDeactivateCurrent =
        newAction(addonsTab, "actionAddonDeactivateCurrent", ":/Images/DeactivateAddonIcon_48.png");
    actionAddonSettings = newAction(addonsTab, "actionAddonSettings", ":/Images/AddonSettingsIcon_48.png");
    actionAddonMoveUp = newAction(addonsTab, "actionAddonMoveUp", ":/Images/UpArrowIcon_48.png");
    actionAddonMoveDown = newAction(addonsTab, "actionAddonMoveDown", ":/Images/DownArrowIcon_48.png");
    // emptyPage gives the page a QVBoxLayout, so the cast to QBoxLayout holds; inserting at 0 and
    // 1 puts the tool bar above the list.
    QBoxLayout* page = static_cast<QBoxLayout*>(addonsTab->layout());
    // The nulls become separators that group the switch, settings and order actions; stretch 0 and
    // top alignment keep the bar at its own height.
    page->insertWidget(0,
                       pageToolBar({actionAddonActivateCurrent, actionAddonDeactivateCurrent, nullptr,
                                    actionAddonSettings, nullptr, actionAddonMoveUp, actionAddonMoveDown}),
                       0, Qt::AlignTop);
    trayAddonsTreeView = new ZcAddonsTreeView();
    trayAddonsTreeView->setRootIsDecorated(false);
    // With no root decoration and no indentation the tree looks like a flat list, and double-click
    // does not expand or collapse rows.
    trayAddonsTreeView->setIndentation(0);
    trayAddonsTreeView->setAllColumnsShowFocus(true);
    trayAddonsTreeView->setExpandsOnDoubleClick(false);
    trayAddonsTreeView->setAlternatingRowColors(true);
    page->insertWidget(1, trayAddonsTreeView);
    retranslateUi();
}

void ZcAddonsPage::retranslateUi()
{
    actionAddonActivateCurrent->setText(QCoreApplication::translate("ZcMainWindow", "Activate"));
    actionAddonActivateCurrent->setToolTip(QCoreApplication::translate("ZcMainWindow", "Activate selected add-on"));
    actionAddonDeactivateCurrent->setText(QCoreApplication::translate("ZcMainWindow", "Deactivate"));
    actionAddonDeactivateCurrent->setToolTip(QCoreApplication::translate("ZcMainWindow", "Deactivate selected add-on"));
    actionAddonSettings->setText(QCoreApplication::translate("ZcMainWindow", "Add-on settings..."));
    actionAddonSettings->setToolTip(QCoreApplication::translate("ZcMainWindow", "Add-on settings"));
    actionAddonMoveUp->setText(QCoreApplication::translate("ZcMainWindow", "Move up"));
    actionAddonMoveDown->setText(QCoreApplication::translate("ZcMainWindow", "Move down"));
}

}
