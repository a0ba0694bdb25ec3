#ifndef ZCNOTETREEMODEL_H
#define ZCNOTETREEMODEL_H

#include "zaflatlistmodel.h"

#include <QIcon>

class QFontMetrics;
class QTreeView;
struct ZsNoteEntry;

// The entries of one list of the note manager: date and time, title,
// excerpt, tags.
class ZcNoteTreeModel : public ZaFlatListModel
{
    Q_OBJECT

public:
    explicit ZcNoteTreeModel(QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    int entrySet() const { return m_entrySet; }
    void setEntrySet(int set);
    void setView(QTreeView* view);
    void retranslate();
    QModelIndex indexOfEntry(const ZsNoteEntry* entry) const;
    // The entry of an index's row as the manager holds it now; null when gone.
    ZsNoteEntry* entry(const QModelIndex& index) const;

    // The height rule of wrapped text in a column `width` pixels wide.
    static QSize rowSizeHint(const QString& text, int width, const QFontMetrics& metrics);

protected:
    void* rowRecord(int row) const override;
    int recordCount() const override;

private:
    int m_entrySet = 3;
    QTreeView* m_view = nullptr;
    QIcon m_noteIcon;
    QIcon m_diaryIcon;
};

#endif
