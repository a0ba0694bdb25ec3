#ifndef ZCNOTETREEMODEL_H
#define ZCNOTETREEMODEL_H

#include "zaflatlistmodel.h"

#include <QFont>
#include <QHash>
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
    // The same rule for a text `advance` pixels long.
    static QSize rowSizeHint(int advance, int width, const QFontMetrics& metrics);

protected:
    void* rowRecord(int row) const override;
    int recordCount() const override;

private:
    QString columnText(const ZsNoteEntry* entry, int column) const;
    // The text's length in the view's font. Each text is measured once per
    // font: the first ask measures every text of the list, side by side.
    int advance(const QString& text) const;
    void measureList() const;

    int m_entrySet = 3;
    mutable QFont m_measuredFont;
    mutable QHash<QString, int> m_advances;
    QTreeView* m_view = nullptr;
    QIcon m_noteIcon;
    QIcon m_diaryIcon;
};

#endif
