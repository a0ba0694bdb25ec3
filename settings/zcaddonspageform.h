#ifndef ZCADDONSPAGEFORM_H
#define ZCADDONSPAGEFORM_H

class QAction;
class QWidget;
class ZcAddonsTreeView;

namespace Ui {

// The Add-ons page: its tool bar of actions and the list of add-ons.
// One pointer per object, named like the object; the page's widget owns them.
class ZcAddonsPage
{
public:
    QAction* actionAddonActivateCurrent = nullptr;
    QAction* actionAddonDeactivateCurrent = nullptr;
    QAction* actionAddonSettings = nullptr;
    QAction* actionAddonMoveUp = nullptr;
    QAction* actionAddonMoveDown = nullptr;

    QWidget* addonsTab = nullptr;
    ZcAddonsTreeView* trayAddonsTreeView = nullptr;

    // Makes the page's widget (without a parent) and its controls.
    void setupUi();
    void retranslateUi();
};

}

#endif
