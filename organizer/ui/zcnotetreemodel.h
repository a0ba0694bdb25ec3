#ifndef ZCNOTETREEMODEL_H
#define ZCNOTETREEMODEL_H

#include "zaflatlistmodel.h"

#include <QFont>
#include <QHash>
#include <QIcon>
#include <QStringList>
#include <QVector>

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
    // The same rule for a text `advance` pixels long in lines `lineHeight` high.
    static QSize rowSizeHint(int advance, int width, int lineHeight);

protected:
    void* rowRecord(int row) const override;
    int recordCount() const override;

private:
    // A row's texts as they were measured in the view's font: the lengths
    // of the title, the excerpt and the joined tags.
    struct ZsMeasuredRow
    {
        const ZsNoteEntry* entry = nullptr;
        QString title;
        QString excerpt;
        QStringList tags;
        int advances[3];
        // Whether the entry still reads as measured.
        bool holds(const ZsNoteEntry* other) const;
    };

    static QString columnText(const ZsNoteEntry* entry, int column);
    // Takes the view's font and its line height; a new font forgets every length.
    void followViewFont() const;
    // The row measured in the view's font. A row first asked for, or changed
    // since, measures every such row of the list, side by side.
    const ZsMeasuredRow& measuredRow(int row, const ZsNoteEntry* entry) const;
    void measureRows() const;

    int m_entrySet = 3;
    mutable QFont m_measuredFont;
    mutable int m_lineHeight = 0;
    mutable QVector<ZsMeasuredRow> m_measured;
    // Lengths by text in that font, kept for the rows measured next.
    mutable QHash<QString, int> m_advances;
    QTreeView* m_view = nullptr;
    QIcon m_noteIcon;
    QIcon m_diaryIcon;
};

#endif
