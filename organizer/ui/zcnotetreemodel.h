#ifndef ZCNOTETREEMODEL_H
#define ZCNOTETREEMODEL_H

#include <QAbstractItemModel>
#include <QIcon>
#include <QList>
#include <QVariant>

class QTreeView;
struct ZsNoteEntry;

// The entries of one list of the note manager as a flat table: date and time,
// title, excerpt, tags. Rows are read from the manager whenever the view asks.
class ZcNoteTreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit ZcNoteTreeModel(QObject* parent = nullptr);

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    int entrySet() const { return m_entrySet; }
    void setEntrySet(int set);
    void setView(QTreeView* view);
    void retranslate();
    QModelIndex indexOfEntry(const ZsNoteEntry* entry) const;
    // The entry of an index's row as the manager holds it now; null when gone.
    ZsNoteEntry* entry(const QModelIndex& index) const;

    // The height rule of wrapped text in a column `width` pixels wide.
    static QSize rowSizeHint(const QString& text, int width, const QFontMetrics& metrics);

private:
    QList<QVariant> headers;
    int m_entrySet = 3;
    QTreeView* m_view = nullptr;
    QIcon m_noteIcon;
    QIcon m_diaryIcon;
};

#endif
