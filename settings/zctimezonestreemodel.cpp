/*
 * Presents the display options' time-zone list as a flat model with two columns, the label and the
 * zone's display name. The model keeps only its translated header; row counts and cells are read
 * live from options on every call, so whoever changes the list must call refresh() to reset the
 * model. The column count always equals the header's size.
 */
#include "zctimezonestreemodel.h"

#include "zchourpaneskininstance.h"

ZcTimezonesTreeModel::ZcTimezonesTreeModel(ZcHourpaneSkinInstance* options, QObject* parent)
    : QAbstractItemModel(parent),
      options(options)
{
    retranslateUi();
}

QVariant ZcTimezonesTreeModel::data(const QModelIndex& index, int role) const
{
    // Rows past timezoneCount and roles other than display give nothing. A line with an empty
    // label shows as blank in both columns.
    if (!index.isValid() || role != Qt::DisplayRole || index.row() >= options->timezoneCount())
        return QVariant();
    const ZsTimezoneEntry& entry = options->timezones().at(index.row());
    if (entry.label.isEmpty())
        return QVariant();
    if (index.column() == 0)
        return entry.label;
    if (index.column() == 1)
        return entry.zone.displayName();
    return QVariant();
}

Qt::ItemFlags ZcTimezonesTreeModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

QVariant ZcTimezonesTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return header.value(section);
    return QVariant();
}

QModelIndex ZcTimezonesTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    // No index exists under a valid parent, for a column outside the header, or for a row whose
    // label is empty. With the two-entry header, column 2 gives an invalid index.
    if (parent.isValid() || column < 0 || column >= header.size() || options->timezoneLabel(row).isEmpty())
        return QModelIndex();
    return createIndex(row, column);
}

QModelIndex ZcTimezonesTreeModel::parent(const QModelIndex&) const
{
    return QModelIndex();
}

int ZcTimezonesTreeModel::rowCount(const QModelIndex& parent) const
{
    // Only the invisible root has children, which keeps the model flat.
    return parent.isValid() ? 0 : options->timezoneCount();
}

int ZcTimezonesTreeModel::columnCount(const QModelIndex&) const
{
    return header.size();
}

QModelIndex ZcTimezonesTreeModel::indexOf(const QString& label) const
{
    // A negative answer from indexOfTimezone becomes row 0; on an empty list that index is still
    // invalid, because index() finds no label there.
    return index(qMax(0, options->indexOfTimezone(label)), 0);
}

void ZcTimezonesTreeModel::refresh()
{
    // An empty reset is enough because the data lives in options: views re-read everything and
    // drop every index they held.
    beginResetModel();
    endResetModel();
}

void ZcTimezonesTreeModel::retranslateUi()
{
    header.clear();
    header << tr("Name") << tr("Timezone");
    // With the two header entries this announces that sections 0 to 1 changed.
    if (columnCount() > 0)
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}
