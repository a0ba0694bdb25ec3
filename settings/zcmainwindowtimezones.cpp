// ZcMainWindow: the Time-zones page. The lines live in the clock's display
// options; every change resets the page's model, shows on the clock at once
// and is saved. The page acts on the row the user chose, so lines that share
// a label are told apart.

#include "zcmainwindow.h"

#include "zccalendarwidget.h"
#include "zchourpaneskininstance.h"
#include "zchourpanewidget.h"
#include "zcmainwindowform.h"
#include "zctimezonesettingsdialog.h"
#include "zctimezonestreemodel.h"
#include "zctimezonestreeview.h"

#include <QAction>
#include <QItemSelectionModel>

// The model reads the lines from skinInstance. The first call with empty indexes sets the actions
// for the state where no row is chosen.
void ZcMainWindow::initTimezonesPage()
{
    timezonesTreeModel = new ZcTimezonesTreeModel(skinInstance, this);
    ui->trayTimezonesTreeView->setModel(timezonesTreeModel);
    connect(ui->trayTimezonesTreeView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &ZcMainWindow::onCurrentTimezoneSelectionChanged);
    onCurrentTimezoneSelectionChanged(QModelIndex(), QModelIndex());
}

// Gives -1 when no row is current or when the current row's label is empty. Every action that
// edits, removes or moves a line stops on -1.
int ZcMainWindow::currentTimezoneRow() const
{
    const QModelIndex current = ui->trayTimezonesTreeView->currentIndex();
    if (!current.isValid() || skinInstance->timezoneLabel(current.row()).isEmpty())
        return -1;
    return current.row();
}

// Runs after every change to the lines. The model is only refreshed when the page has been built,
// but the clock's width and the saved settings are updated either way.
void ZcMainWindow::timezonesChanged(int currentRow)
{
    if (timezonesTreeModel) {
        timezonesTreeModel->refresh();
        ui->trayTimezonesTreeView->expandAll();
        // A currentRow of -1 gives an invalid index, which leaves no row current.
        ui->trayTimezonesTreeView->setCurrentIndex(timezonesTreeModel->index(currentRow, 0));
        // Called directly so that the actions match the new current row even when no
        // currentChanged signal arrives.
        onCurrentTimezoneSelectionChanged(QModelIndex(), QModelIndex());
    }
    clockWidget->updateSkinWidth();
    if (!settingsLoading)
        saveSettings();
}

// The entry is both input and output, and it is left unchanged when the dialog is cancelled. The
// dialog gets no parent while the window is hidden.
bool ZcMainWindow::editTimezone(QPair<QString, int>* entry)
{
    ZcTimezoneSettingsDialog dialog(*entry, isVisible() ? this : nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *entry = dialog.entry();
    return true;
}

void ZcMainWindow::on_actionTimezoneAdd_triggered(bool)
{
    // A new line starts with an empty label and 0. It is added last and made the current row.
    QPair<QString, int> entry(QString(), 0);
    if (!editTimezone(&entry))
        return;
    skinInstance->addTimezone(entry);
    timezonesChanged(skinInstance->timezoneCount() - 1);
}

void ZcMainWindow::on_actionTimezoneSettings_triggered(bool)
{
    // buildPages() runs first because currentTimezoneRow() reads the page's tree view, and the
    // action can come from the menu.
    buildPages();
    const int row = currentTimezoneRow();
    if (row < 0)
        return;
    QPair<QString, int> entry = skinInstance->timezones().at(row).toPair();
    if (!editTimezone(&entry))
        return;
    // The edited line moves to the end of the list.
    skinInstance->removeTimezoneAt(row);
    skinInstance->addTimezone(entry);
    timezonesChanged(skinInstance->timezoneCount() - 1);
}

void ZcMainWindow::on_actionTimezoneRemove_triggered(bool)
{
    buildPages();
    const int row = currentTimezoneRow();
    if (row < 0)
        return;
    skinInstance->removeTimezoneAt(row);
    // After a removal no row is current, so Remove, Settings and both moves stay disabled until
    // the user picks a line.
    timezonesChanged(-1);
}

void ZcMainWindow::moveCurrentTimezone(int step)
{
    const int row = currentTimezoneRow();
    if (row < 0)
        return;
    // For example, with 4 lines, moving row 3 down gives target 3, and moving row 0 up gives
    // target 0. In both cases the line stays where it is.
    const int target = qBound(0, row + step, skinInstance->timezoneCount() - 1);
    skinInstance->moveTimezone(row, target);
    timezonesChanged(target);
}

void ZcMainWindow::on_actionTimezoneMoveUp_triggered(bool)
{
    buildPages();
    moveCurrentTimezone(-1);
}

void ZcMainWindow::on_actionTimezoneMoveDown_triggered(bool)
{
    buildPages();
    moveCurrentTimezone(1);
}

// Up needs a line above and Down needs a line below. With 3 lines, row 2 enables only Up.
void ZcMainWindow::onCurrentTimezoneSelectionChanged(const QModelIndex&, const QModelIndex&)
{
    const int row = currentTimezoneRow();
    ui->actionTimezoneRemove->setEnabled(row >= 0);
    ui->actionTimezoneSettings->setEnabled(row >= 0);
    ui->actionTimezoneMoveUp->setEnabled(row > 0);
    ui->actionTimezoneMoveDown->setEnabled(row >= 0 && row < skinInstance->timezoneCount() - 1);
}
