#ifndef ZCWRAPROWLAYOUT_H
#define ZCWRAPROWLAYOUT_H

#include <QLayout>
#include <QList>

// A row of items that goes on in a line below where the width runs short.
// Items added with Qt::AlignRight, and those after them, keep to the right
// of their line. Needs only the width of its widest item.
class ZcWrapRowLayout : public QLayout
{
    Q_OBJECT
public:
    explicit ZcWrapRowLayout(QWidget* parent = nullptr);
    ~ZcWrapRowLayout() override;

    void addLayout(QLayout* layout, Qt::Alignment alignment = Qt::Alignment());

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Lays the items out in rect, or only measures; the height used.
    int arrange(const QRect& rect, bool place) const;

    QList<QLayoutItem*> m_items;
};

#endif
