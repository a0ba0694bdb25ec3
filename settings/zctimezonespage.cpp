/*
 * A settings page that lists the clock's time zones in a tree and edits them through
 * ZcClockOptions. build makes the form, loads the splitter option and fold state, attaches the
 * model and wires the actions. Edits go to the options, whose timezonesChanged signal runs
 * showTimezones to refresh the model and restore the current row. The actions' enabled state
 * follows the current row, which currentTimezoneRow reports as -1 unless it points at a labelled
 * entry.
 */
#include "zctimezonespage.h"

#include "zcclockoptions.h"
#include "zcgroupbox.h"
#include "zchourpaneskininstance.h"
#include "zclazyiconengine.h"
#include "zcnotificationqueue.h"
#include "zctimezonespageform.h"
#include "zctimezonesettingsdialog.h"
#include "zctimezonestreemodel.h"
#include "zctimezonestreeview.h"

#include <QAction>
#include <QCheckBox>
#include <QColor>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QSignalBlocker>

ZcTimezonesPage::ZcTimezonesPage(ZcClockOptions* options, QObject* parent)
    : ZaSettingsPage(parent), ui(new Ui::ZcTimezonesPage), m_options(options)
{
}

ZcTimezonesPage::~ZcTimezonesPage()
{
    delete ui;
}

QIcon ZcTimezonesPage::icon() const
{
    return ZcLazyIconEngine::icon(QStringLiteral(":/Images/TimezoneIcon_48.png"));
}

QString ZcTimezonesPage::title() const
{
    return QCoreApplication::translate("ZcMainWindow", "Timezones");
}

QWidget* ZcTimezonesPage::build()
{
    ui->setupUi();
    ui->trayShowSplitterCheckBox->setChecked(m_options->option(ZcClockOptions::ShowSplitter));
    ui->timezonesSettingsGroupBox->setCollapsed(m_options->isTimezonesCollapsed());
    m_model = new ZcTimezonesTreeModel(m_options->skinInstance(), this);
    ui->trayTimezonesTreeView->setModel(m_model);
    ui->trayTimezonesTreeView->expandAll();
    // Sets the actions' enabled state for the view's starting state before any signal is
    // connected.
    onCurrentTimezoneSelectionChanged();

    connect(ui->trayTimezonesTreeView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &ZcTimezonesPage::onCurrentTimezoneSelectionChanged);
    connect(ui->trayShowSplitterCheckBox, &QCheckBox::toggled, this,
            [this](bool on) { m_options->setOption(ZcClockOptions::ShowSplitter, on); });
    connect(m_options, &ZcClockOptions::optionChanged, this, [this](ZcClockOptions::ZeOption option, bool on) {
        if (option != ZcClockOptions::ShowSplitter)
            return;
        // Blocking the box's signals stops setChecked from firing toggled, which would write the
        // same value back to the options.
        const QSignalBlocker blocker(ui->trayShowSplitterCheckBox);
        ui->trayShowSplitterCheckBox->setChecked(on);
    });
    // A fold is kept for the next save.
    connect(ui->timezonesSettingsGroupBox, &ZcGroupBox::toggled, this,
            [this](bool open) { m_options->setTimezonesCollapsed(!open); });
    connect(m_options, &ZcClockOptions::timezonesChanged, this, &ZcTimezonesPage::showTimezones);
    connect(ui->actionTimezoneAdd, &QAction::triggered, this, &ZcTimezonesPage::on_actionTimezoneAdd_triggered);
    connect(ui->actionTimezoneSettings, &QAction::triggered, this,
            &ZcTimezonesPage::on_actionTimezoneSettings_triggered);
    connect(ui->actionTimezoneRemove, &QAction::triggered, this, &ZcTimezonesPage::on_actionTimezoneRemove_triggered);
    connect(ui->actionTimezoneMoveUp, &QAction::triggered, this, &ZcTimezonesPage::on_actionTimezoneMoveUp_triggered);
    connect(ui->actionTimezoneMoveDown, &QAction::triggered, this,
            &ZcTimezonesPage::on_actionTimezoneMoveDown_triggered);
    return ui->timezonesTab;
}

void ZcTimezonesPage::retranslate()
{
    ui->retranslateUi();
    m_model->retranslateUi();
}

int ZcTimezonesPage::currentTimezoneRow() const
{
    const QModelIndex current = ui->trayTimezonesTreeView->currentIndex();
    // Rows past the end of the options' list, and entries with empty labels, count as no choice
    // and return -1, which turns the row actions off.
    if (!current.isValid() || current.row() >= m_options->timezones().size()
        || m_options->timezones().at(current.row()).label.isEmpty())
        return -1;
    return current.row();
}

void ZcTimezonesPage::showTimezones(int currentRow)
{
    m_model->refresh();
    ui->trayTimezonesTreeView->expandAll();
    // Restores the row the options name as current, then updates the actions to match.
    ui->trayTimezonesTreeView->setCurrentIndex(m_model->index(currentRow, 0));
    onCurrentTimezoneSelectionChanged();
}

bool ZcTimezonesPage::editTimezone(QPair<QString, int>* entry)
{
    ZcTimezoneSettingsDialog dialog(*entry, dialogParent());
    // A rejected dialog leaves the entry unchanged.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *entry = dialog.entry();
    return true;
}

void ZcTimezonesPage::on_actionTimezoneAdd_triggered(bool)
{
    // Every road to a new line comes here: a full list is told before anything is typed.
    if (m_options->isTimezonesFull()) {
        tellTimezonesFull();
        return;
    }
    // The empty label opens the dialog in its Add mode.
    QPair<QString, int> entry(QString(), 0);
    // addTimezone can still refuse the entry after the dialog, and that refusal is reported as a
    // full list.
    if (editTimezone(&entry) && !m_options->addTimezone(entry))
        tellTimezonesFull();
}

void ZcTimezonesPage::tellTimezonesFull()
{
    ZcNotificationQueue::instance()->post(
        tr("Can't add"),
        tr("The clock shows at most %1 time zones. Remove one to add another.")
            .arg(ZcHourpaneSkinInstance::MaximumTimezones),
        QIcon(), QColor(204, 102, 102), false, false);
}

void ZcTimezonesPage::on_actionTimezoneSettings_triggered(bool)
{
    widget();
    const int row = currentTimezoneRow();
    // Nothing happens unless a labelled row is current.
    if (row < 0)
        return;
    QPair<QString, int> entry = m_options->timezones().at(row).toPair();
    if (editTimezone(&entry))
        m_options->replaceTimezone(row, entry);
}

void ZcTimezonesPage::on_actionTimezoneRemove_triggered(bool)
{
    widget();
    m_options->removeTimezone(currentTimezoneRow());
}

void ZcTimezonesPage::on_actionTimezoneMoveUp_triggered(bool)
{
    widget();
    const int row = currentTimezoneRow();
    m_options->moveTimezone(row, row - 1);
}

void ZcTimezonesPage::on_actionTimezoneMoveDown_triggered(bool)
{
    widget();
    const int row = currentTimezoneRow();
    m_options->moveTimezone(row, row + 1);
}

void ZcTimezonesPage::onCurrentTimezoneSelectionChanged(const QModelIndex&, const QModelIndex&)
{
    const int row = currentTimezoneRow();
    ui->actionTimezoneRemove->setEnabled(row >= 0);
    ui->actionTimezoneSettings->setEnabled(row >= 0);
    // Example: with 3 entries, row 0 enables Move Down only, row 2 enables Move Up only, and row 1
    // enables both.
    ui->actionTimezoneMoveUp->setEnabled(row > 0);
    ui->actionTimezoneMoveDown->setEnabled(row >= 0 && row < m_options->timezones().size() - 1);
}
