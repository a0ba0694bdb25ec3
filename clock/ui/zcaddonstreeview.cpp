/*
 * Shows the add-ons table and turns presses into host actions. A left press inside the 16 x 16
 * square at a check box cell's top-left asks the host to activate or deactivate that add-on and
 * emits the matching signal. A right press first makes the row current, then sets the menu's texts
 * and enabled states from the host; the menu's slots act on the current row. Column widths are
 * refitted whenever the model's captions change, so a translation that lengthens a caption widens
 * its column.
 */
#include "zcaddonstreeview.h"

#include "zcaddonmanager.h"
#include "zcaddonstreemodel.h"
#include "zihourpaneaddon.h"

#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QStyle>

ZcAddonsTreeView::ZcAddonsTreeView(QWidget* parent) : QTreeView(parent)
{
    // Actions start with empty text; retranslateUi, called next, sets it, and a language change
    // sets it again.
    m_settingsAction = m_contextMenu.addAction(QString());
    m_activateAction = m_contextMenu.addAction(QString());
    m_contextMenu.addSeparator();
    m_moveUpAction = m_contextMenu.addAction(QString());
    m_moveDownAction = m_contextMenu.addAction(QString());
    retranslateUi();
    connect(m_settingsAction, &QAction::triggered, this, &ZcAddonsTreeView::onContextMenuSettings);
    connect(m_activateAction, &QAction::triggered, this, &ZcAddonsTreeView::onContextMenuActivate);
    connect(m_moveUpAction, &QAction::triggered, this, &ZcAddonsTreeView::onContextMenuMoveUp);
    connect(m_moveDownAction, &QAction::triggered, this, &ZcAddonsTreeView::onContextMenuMoveDown);
}

ZcAddonsTreeView::~ZcAddonsTreeView() = default;

void ZcAddonsTreeView::retranslateUi()
{
    m_settingsAction->setText(tr("Settings..."));
    m_activateAction->setText(tr("Activate"));
    m_moveUpAction->setText(tr("Move up"));
    m_moveDownAction->setText(tr("Move down"));
}

void ZcAddonsTreeView::setModel(QAbstractItemModel* model)
{
    // Dropping the old model's connection keeps a model set twice from calling fitColumns twice
    // per caption change, and a replaced model from triggering it at all.
    if (this->model())
        disconnect(this->model(), &QAbstractItemModel::headerDataChanged, this, &ZcAddonsTreeView::fitColumns);
    QTreeView::setModel(model);
    if (model)
        connect(model, &QAbstractItemModel::headerDataChanged, this, &ZcAddonsTreeView::fitColumns);
    fitColumns();
}

void ZcAddonsTreeView::setActiveColumnWidth(int width)
{
    m_activeColumnWidth = width;
    fitColumns();
}

// The header draws a caption between two margins and cuts what does not fit;
// each column but the last, which stretches, keeps its designed width unless
// its caption needs more.
void ZcAddonsTreeView::fitColumns()
{
    if (!model())
        return;
    const int margin = header()->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header());
    // The last column is left to stretch; with no columns, last is -1 and nothing is sized.
    const int last = model()->columnCount() - 1;
    for (int column = 0; column < last; ++column) {
        // With a designed width of 40, a caption 60 pixels wide and a margin of 4, the column gets
        // max(40, 60 + 8) = 68.
        const int designed = column == 0 && m_activeColumnWidth > 0 ? m_activeColumnWidth
                                                                     : header()->defaultSectionSize();
        const QString caption = model()->headerData(column, Qt::Horizontal).toString();
        setColumnWidth(column, qMax(designed, header()->fontMetrics().horizontalAdvance(caption) + 2 * margin));
    }
}

ZcAddonManager* ZcAddonsTreeView::addonManager() const
{
    // A model of another class has no host of its own, so the process-wide one is used.
    if (const auto* addons = qobject_cast<const ZcAddonsTreeModel*>(model()))
        return addons->addonManager();
    return ZcAddonManager::instance();
}

ZiHourpaneAddon* ZcAddonsTreeView::currentAddon() const
{
    return ZcAddonsTreeModel::addonAt(currentIndex());
}

void ZcAddonsTreeView::toggle(ZiHourpaneAddon* addon)
{
    ZcAddonManager* manager = addonManager();
    if (manager->isActive(addon)) {
        manager->deactivate(addon);
        expandAll();
        emit addonDeactivated(addon);
    } else {
        manager->activate(addon);
        expandAll();
        emit addonAcivated(addon);
    }
}

void ZcAddonsTreeView::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    ZiHourpaneAddon* addon = ZcAddonsTreeModel::addonAt(index);
    if (event->button() == Qt::LeftButton) {
        if (index.isValid() && index.column() == 0) {
            // Only the top-left 16 x 16 square of the cell toggles: for a cell at (0, 20) that is
            // x 0..15, y 20..35; a press elsewhere in the cell only selects.
            const QRect box(visualRect(index).topLeft(), QSize(16, 16));
            if (box.contains(event->pos()) && addon)
                toggle(addon);
        }
    } else if (event->button() == Qt::RightButton && index.isValid()) {
        // The menu's slots work on currentIndex(), so the pressed row must become current before
        // the menu opens.
        setCurrentIndex(index);
        if (addon) {
            ZcAddonManager* manager = addonManager();
            m_activateAction->setText(manager->isActive(addon) ? tr("Deactivate") : tr("Activate"));
            m_settingsAction->setEnabled(addon->isSettingsExists());
            m_moveUpAction->setEnabled(manager->canMoveUp(addon));
            m_moveDownAction->setEnabled(manager->canMoveDown(addon));
            // popup() returns at once; the chosen action reaches its slot later, through the
            // connections made in the constructor.
            m_contextMenu.popup(event->globalPos());
        }
    }
    // The base handler runs for every press, so selection follows left and right presses alike.
    QTreeView::mousePressEvent(event);
}

void ZcAddonsTreeView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The menu texts are renewed here; the captions come from the model's own retranslateUi,
        // which refits the columns through headerDataChanged.
        retranslateUi();
        return;
    }
    QTreeView::changeEvent(event);
}

// Settings, Move up and Move down take the current add-on and go no further:
// the Add-ons page's own buttons do those.
void ZcAddonsTreeView::onContextMenuSettings(bool)
{
    currentAddon();
}

void ZcAddonsTreeView::onContextMenuActivate(bool)
{
    // Goes through the same toggle as a click in the check box, so the same signals are emitted.
    if (ZiHourpaneAddon* addon = currentAddon())
        toggle(addon);
}

void ZcAddonsTreeView::onContextMenuMoveUp(bool)
{
    currentAddon();
}

void ZcAddonsTreeView::onContextMenuMoveDown(bool)
{
    currentAddon();
}
