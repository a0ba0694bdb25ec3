/*
 * Builds the Time-zones page's widgets in code: a tab without a parent that holds a tool bar of
 * five actions, a flat checkable group box with the splitter check box, a one-pixel rule and the
 * tree view of lines. The view's context-menu signals are wired to the Settings and Remove
 * actions' trigger, so a double click, a menu choice and a tool bar button all end at the same
 * action. setupUi must run before retranslateUi, which writes texts into the objects setupUi made;
 * setupUi calls it once as its last step.
 */
#include "zctimezonespageform.h"

#include "pageformhelpers.h"
#include "zcgroupbox.h"
#include "zctimezonestreeview.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWidget>

using namespace PageForm;

namespace Ui {

void ZcTimezonesPage::setupUi()
{
    timezonesTab = named(new QWidget(), "timezonesTab");
    actionTimezoneAdd = newAction(timezonesTab, "actionTimezoneAdd", ":/Images/AddTimezoneIcon_48.png");
    actionTimezoneRemove = newAction(timezonesTab, "actionTimezoneRemove", ":/Images/RemoveTimezoneIcon_48.png");
    actionTimezoneSettings = newAction(timezonesTab, "actionTimezoneSettings", ":/Images/TimezoneSettingsIcon_48.png");
    actionTimezoneMoveUp = newAction(timezonesTab, "actionTimezoneMoveUp", ":/Images/UpArrowIcon_48.png");
    actionTimezoneMoveDown = newAction(timezonesTab, "actionTimezoneMoveDown", ":/Images/DownArrowIcon_48.png");
    // This outer layout is the one installed on timezonesTab; it is fetched back through layout()
    // further down to put the tool bar in front of everything else.
    QVBoxLayout* page = named(boxLayout<QVBoxLayout>(timezonesTab, 0, 0), "timezonesTabLayout");
    // The inner layout carries the 9-pixel margins and 6-pixel spacing around the group box only;
    // the rule and the tree view go into the outer layout, outside those margins.
    QVBoxLayout* inner = new QVBoxLayout();
    inner->setSpacing(6);
    inner->setContentsMargins(9, 9, 9, 9);

    timezonesSettingsGroupBox = named(new ZcGroupBox(timezonesTab), "timezonesSettingsGroupBox");
    timezonesSettingsGroupBox->setFlat(true);
    timezonesSettingsGroupBox->setCheckable(true);
    timezonesSettingsGroupBox->setChecked(true);
    QVBoxLayout* settings = boxLayout<QVBoxLayout>(timezonesSettingsGroupBox);
    trayShowSplitterCheckBox = checkBox(timezonesSettingsGroupBox, "trayShowSplitterCheckBox");
    settings->addLayout(iconRow(timezonesSettingsGroupBox, ":/Images/SplitterIcon_28.png", trayShowSplitterCheckBox));
    setTitleWeights(timezonesSettingsGroupBox);
    inner->addWidget(timezonesSettingsGroupBox);

    // Equal minimum and maximum heights of 1 pin the horizontal line to exactly one pixel,
    // whatever stretch the layout hands out.
    line_3 = named(new QFrame(timezonesTab), "line_3");
    line_3->setFrameShape(QFrame::HLine);
    line_3->setFrameShadow(QFrame::Plain);
    line_3->setMinimumHeight(1);
    line_3->setMaximumHeight(1);

    trayTimezonesTreeView = named(new ZcTimezonesTreeView(timezonesTab), "trayTimezonesTreeView");
    // Routing the view's requests through the actions' trigger means the page reacts to a single
    // triggered signal for each command, however the user asked for it.
    QObject::connect(trayTimezonesTreeView, &ZcTimezonesTreeView::contextMenuSettings, actionTimezoneSettings,
                     &QAction::trigger);
    QObject::connect(trayTimezonesTreeView, &ZcTimezonesTreeView::contextMenuRemove, actionTimezoneRemove,
                     &QAction::trigger);
    trayTimezonesTreeView->setFrameShape(QFrame::NoFrame);
    trayTimezonesTreeView->setAlternatingRowColors(true);
    // No indentation, no root decoration and no expanding make the flat two-column model look like
    // a plain list rather than a tree.
    trayTimezonesTreeView->setIndentation(0);
    trayTimezonesTreeView->setRootIsDecorated(false);
    trayTimezonesTreeView->setItemsExpandable(false);
    trayTimezonesTreeView->setAllColumnsShowFocus(true);
    trayTimezonesTreeView->setExpandsOnDoubleClick(false);

    page->addLayout(inner);
    page->addWidget(line_3);
    page->addWidget(trayTimezonesTreeView);
    // The cast holds because boxLayout built the tab's layout as a QVBoxLayout. The tool bar is
    // inserted at index 0, above the group box, after the rest has been laid out.
    QBoxLayout* top = static_cast<QBoxLayout*>(timezonesTab->layout());
    top->insertWidget(0, pageToolBar({actionTimezoneAdd, actionTimezoneRemove, nullptr, actionTimezoneSettings, nullptr,
                                     actionTimezoneMoveUp, actionTimezoneMoveDown}));
    retranslateUi();
}

// Every text is looked up under the "ZcMainWindow" translation context, so the translations have
// to be filed there; a different context would leave these texts untranslated.
void ZcTimezonesPage::retranslateUi()
{
    actionTimezoneAdd->setText(QCoreApplication::translate("ZcMainWindow", "Add timezone..."));
    actionTimezoneRemove->setText(QCoreApplication::translate("ZcMainWindow", "Remove timezone"));
    actionTimezoneSettings->setText(QCoreApplication::translate("ZcMainWindow", "Timezone settings..."));
    actionTimezoneMoveUp->setText(QCoreApplication::translate("ZcMainWindow", "Move up"));
    actionTimezoneMoveDown->setText(QCoreApplication::translate("ZcMainWindow", "Move down"));
    timezonesSettingsGroupBox->setTitle(QCoreApplication::translate("ZcMainWindow", "Settings"));
    trayShowSplitterCheckBox->setText(QCoreApplication::translate("ZcMainWindow", "Show splitters"));
}

}
