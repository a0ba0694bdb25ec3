#ifndef ZCTIMEZONESPAGEFORM_H
#define ZCTIMEZONESPAGEFORM_H

class QAction;
class QCheckBox;
class QFrame;
class QWidget;
class ZcGroupBox;
class ZcTimezonesTreeView;

namespace Ui {

// The Time-zones page: its tool bar of actions, the splitter option and the list of lines.
// One pointer per object, named like the object; the page's widget owns them.
class ZcTimezonesPage
{
public:
    QAction* actionTimezoneAdd = nullptr;
    QAction* actionTimezoneRemove = nullptr;
    QAction* actionTimezoneSettings = nullptr;
    QAction* actionTimezoneMoveUp = nullptr;
    QAction* actionTimezoneMoveDown = nullptr;

    QWidget* timezonesTab = nullptr;
    ZcGroupBox* timezonesSettingsGroupBox = nullptr;
    QCheckBox* trayShowSplitterCheckBox = nullptr;
    QFrame* line_3 = nullptr;
    ZcTimezonesTreeView* trayTimezonesTreeView = nullptr;

    // Makes the page's widget (without a parent) and its controls.
    void setupUi();
    void retranslateUi();
};

}

#endif
