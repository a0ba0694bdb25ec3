#ifndef ZCIMAGEPREVIEWFRAME_H
#define ZCIMAGEPREVIEWFRAME_H

#include <QFrame>
#include <QPixmap>

// A frame showing a picture: unframed, centred at the top at its own size;
// framed, cut to the frame at one of nine anchors and drawn at an opacity.
class ZcImagePreviewFrame : public QFrame
{
    Q_OBJECT
public:
    // Which part of a picture larger than the frame shows when framed.
    enum Anchor {
        TopLeft = 0,
        TopCenter = 1,
        TopRight = 2,
        CenterLeft = 3,
        Center = 4,
        CenterRight = 5,
        BottomLeft = 6,
        BottomCenter = 7,
        BottomRight = 8
    };

    explicit ZcImagePreviewFrame(QWidget* parent = nullptr);

    void setPixmap(const QPixmap& pixmap);
    QPixmap pixmap() const { return m_pixmap; }
    void setFramed(bool framed);
    bool isFramed() const { return m_framed; }
    // 255 (and 0) paint opaque; any other value v at opacity (255 - v) / 255.
    void setOpacityValue(int value);
    int opacityValue() const { return m_opacityValue; }
    // An int so that stored values outside the enum read as TopLeft.
    void setAnchor(int anchor);
    int anchor() const { return m_anchor; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPixmap m_pixmap;
    bool m_framed = false;
    int m_opacityValue = 255;
    int m_anchor = TopLeft;
};

#endif
