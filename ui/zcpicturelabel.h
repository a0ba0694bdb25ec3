#ifndef ZCPICTURELABEL_H
#define ZCPICTURELABEL_H

#include <QLabel>

// A label showing a picture file that reads the picture when the label is
// first shown or painted: the pages of windows built at start decode their
// pictures when they show, not before the clock's first frame. Of a fixed
// size; once read, it is a QLabel with that pixmap.
class ZcPictureLabel : public QLabel
{
public:
    ZcPictureLabel(const QString& fileName, const QSize& size, QWidget* parent = nullptr);

    bool isLoaded() const { return m_loaded; }

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void load();

    QString m_fileName;
    bool m_loaded = false;
};

#endif
