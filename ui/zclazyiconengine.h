#ifndef ZCLAZYICONENGINE_H
#define ZCLAZYICONENGINE_H

#include <QIcon>
#include <QIconEngine>

// An icon of a picture file that reads the picture only when the icon is
// first drawn or measured: windows built at start decode the pictures of
// their buttons, menus and tabs when they show, not before the clock's first
// frame. Drawn, measured and listed as QIcon(fileName) would be.
class ZcLazyIconEngine : public QIconEngine
{
public:
    explicit ZcLazyIconEngine(const QString& fileName);

    // The icon of the picture at fileName, read on first use.
    static QIcon icon(const QString& fileName);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override;
    void addFile(const QString& fileName, const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QString key() const override;
    QIconEngine* clone() const override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) const override;
    QString iconName() const override;
    void virtual_hook(int id, void* data) override;

private:
    QIcon& loaded() const;

    QString m_fileName;
    mutable QIcon m_icon;
    mutable bool m_loaded = false;
};

#endif
